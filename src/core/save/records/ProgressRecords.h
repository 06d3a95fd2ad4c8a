#pragma once
// Sub-records of the save record kept by the task, random-event and travel-event models; the owning
// models add their fields.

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

struct RandomEventData {
    template <class Self, class V>
    static void Fields(Self&, V&&) {}
};

struct TravelEventData {
    template <class Self, class V>
    static void Fields(Self&, V&&) {}
};
