#pragma once
// Sub-records of the save record kept by the task, random-event and travel-event models; the owning
// models add their fields.

#include <string>
#include <vector>

#include "core/save/SaveJson.h"

// One task record: the task it holds, its counter and its state (TaskState: 0 running, 1 met,
// 2 claimed). ChainId is 1 to 3 for a main-chain record, 0 for every other.
struct TaskData {
    int ChainId = 0;
    int Id = 0;
    int Count = 0;
    int State = 0;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("ChainId", r.ChainId);
        v("Id", r.Id);
        v("Count", r.Count);
        v("State", r.State);
    }
};

// The task lists: the current main chapter (0 until the first starts) with its three chain records,
// the claimed box indexes and the claimed main tasks; today's daily tasks; the achievement records;
// the activity tasks, rebuilt daily.
struct TaskInfo {
    int MainChapterId = 0;
    std::vector<TaskData> MainList;
    std::vector<int> BoxReceived;
    std::vector<TaskData> DayList;
    std::vector<TaskData> AchievementList;
    std::vector<TaskData> LotteryList;
    int MainFinishCount = 0;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("MainChapterId", r.MainChapterId);
        v("MainList", r.MainList);
        v("BoxReceived", r.BoxReceived);
        v("DayList", r.DayList);
        v("AchievementList", r.AchievementList);
        v("LotteryList", r.LotteryList);
        v("MainFinishCount", r.MainFinishCount);
    }
};

// One offered random event (RandomEventProxy): the table row's values, the offering call's kind and
// trigger, and the seconds it has left when timed. The enums are stored by value.
struct RandomEventData {
    int type = 0;            // RandomEventsType: 0 one-time, 1 repeatable
    int sceneType = 0;       // ScenesType 1 to 4: the list it lives in
    int eventType = 0;       // RandomEvent: the kind of the offering call
    int conditionsType = 0;  // RandomEventsConditionsType 1 to 9
    int ID = 0;
    int name = 0;  // text id
    int triggerID = 0;
    int param1 = 0;
    int param2 = 0;
    int dialogue = 0;
    int options = 0;
    float orignalTime = 0;
    float timeLeft = 0;
    bool haveTime = false;
    int roleID = -1;
    int Group = -1;
    std::string linkType;
    int newMinigameType = 0;
    bool isNewTravel = false;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("type", r.type);
        v("sceneType", r.sceneType);
        v("eventType", r.eventType);
        v("conditionsType", r.conditionsType);
        v("ID", r.ID);
        v("name", r.name);
        v("triggerID", r.triggerID);
        v("param1", r.param1);
        v("param2", r.param2);
        v("dialogue", r.dialogue);
        v("options", r.options);
        v("orignalTime", r.orignalTime);
        v("timeLeft", r.timeLeft);
        v("haveTime", r.haveTime);
        v("roleID", r.roleID);
        v("Group", r.Group);
        v("linkType", r.linkType);
        v("newMinigameType", r.newMinigameType);
        v("isNewTravel", r.isNewTravel);
    }
};

// The random events completed on one travel map: event ids and how often each was completed.
struct TravelEventData {
    std::vector<int> randomEventDataIndex;
    std::vector<int> randomEventDataValue;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("randomEventDataIndex", r.randomEventDataIndex);
        v("randomEventDataValue", r.randomEventDataValue);
    }
};
