#pragma once
// Sub-records of the save record kept by the jobs, idle income, secretary and promote models. Field
// names are save keys and stay in their stored order.

#include <optional>
#include <string>
#include <vector>

#include "core/save/SaveJson.h"

// A copy of one pay row (DropCfg) held by a job card.
struct WorkDropCfgData {
    int dropId = 0;
    int subId = 0;
    std::vector<int> dropType;
    std::vector<int> value1;
    std::vector<int> value2;
    int weight = 0;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("dropId", r.dropId);
        v("subId", r.subId);
        v("dropType", r.dropType);
        v("value1", r.value1);
        v("value2", r.value2);
        v("weight", r.weight);
    }
};

// One cost of a job card: consumeType (1 coin, 2 attribute, 3 item), what it names, how much.
struct ConsumeData {
    int consumeType = 0;
    int itemId = 0;
    int consumeNumber = 0;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("consumeType", r.consumeType);
        v("itemId", r.itemId);
        v("consumeNumber", r.consumeNumber);
    }
};

// A job card: the job's level values and the pay row drawn for it. Saved whole while its run is
// under way, so a started run keeps its pay, duration and costs.
struct WorkNodeData {
    int Id = 0;
    std::string WorkName;
    std::vector<WorkDropCfgData> RewardList;     // the drawn pay row
    std::vector<WorkDropCfgData> AddRewardList;  // always empty
    float UseTime = 0;                           // seconds
    std::vector<ConsumeData> ConsumeNode;        // mood, then spirit
    int LockLimit = 0;
    bool isUnlock = false;
    bool isNextUnlock = false;
    int AddRewardLimit = 0;
    int SkipWordReminder = 0;
    int VideoMultiple = 0;
    int IncreaseProficiency = 0;
    std::vector<WorkDropCfgData> BaseRewardList;  // the level-1 row of the same sub-row
    float BaseUseTime = 0;
    std::string SpineName;
    std::string WorkIcon;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("Id", r.Id);
        v("WorkName", r.WorkName);
        v("RewardList", r.RewardList);
        v("AddRewardList", r.AddRewardList);
        v("UseTime", r.UseTime);
        v("ConsumeNode", r.ConsumeNode);
        v("LockLimit", r.LockLimit);
        v("isUnlock", r.isUnlock);
        v("isNextUnlock", r.isNextUnlock);
        v("AddRewardLimit", r.AddRewardLimit);
        v("SkipWordReminder", r.SkipWordReminder);
        v("VideoMultiple", r.VideoMultiple);
        v("IncreaseProficiency", r.IncreaseProficiency);
        v("BaseRewardList", r.BaseRewardList);
        v("BaseUseTime", r.BaseUseTime);
        v("SpineName", r.SpineName);
        v("WorkIcon", r.WorkIcon);
    }
};

// The one running job and every job's proficiency and finished runs (parallel key and value lists).
struct WorkingData {
    bool passSecretaryTalk = false;  // the secretary's end-of-run line was posted for this run
    bool IsWorking = false;
    float TimeLeft = 0;        // seconds of the running job left, never below 0
    std::string LastSaveTime;  // clock stamp of the last time-left update
    float TakeReward = 0;      // pay earned so far in this run
    std::vector<int> workLevelExpIndex;
    std::vector<int> WorkLevelExpValue;
    std::vector<int> WorkCountIndex;
    std::vector<int> WorkCountValue;
    std::optional<::WorkNodeData> WorkNodeData;  // the running job's card; none when idle
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("passSecretaryTalk", r.passSecretaryTalk);
        v("IsWorking", r.IsWorking);
        v("TimeLeft", r.TimeLeft);
        v("LastSaveTime", r.LastSaveTime);
        v("TakeReward", r.TakeReward);
        v("workLevelExpIndex", r.workLevelExpIndex);
        v("WorkLevelExpValue", r.WorkLevelExpValue);
        v("WorkCountIndex", r.WorkCountIndex);
        v("WorkCountValue", r.WorkCountValue);
        v("WorkNodeData", r.WorkNodeData);
    }
};

// The idle income of one job.
struct WorkHangUpData {
    std::string lastGetRewardTime;  // clock stamp of the last grant of sections (or of the unlock)
    std::string lastRefreshTime;    // clock stamp of the last update of timing
    int reward = 0;                 // money accrued and not collected
    int maxReward = 0;              // the cap of reward
    float timing = 0;               // seconds accrued since the last collect, at most maxTime
    float lastGetRewardTimeing = 0;
    float maxTime = 0;              // seconds of accrual before the cap
    bool isStopGetReward = false;   // the cap was reached: no sections until a collect
    int limitID = 0;
    bool isUnlock = false;  // once true it stays true
    int workID = 0;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("lastGetRewardTime", r.lastGetRewardTime);
        v("lastRefreshTime", r.lastRefreshTime);
        v("reward", r.reward);
        v("maxReward", r.maxReward);
        v("timing", r.timing);
        v("lastGetRewardTimeing", r.lastGetRewardTimeing);
        v("maxTime", r.maxTime);
        v("isStopGetReward", r.isStopGetReward);
        v("limitID", r.limitID);
        v("isUnlock", r.isUnlock);
        v("workID", r.workID);
    }
};

// The secretary: the hire, its countdowns and what it saved and earned since the last hire.
struct SecretaryData {
    bool isFirstGame = true;  // never hired yet
    int ADCount = 0;          // rewarded videos watched, of any placement
    bool isOpen = false;      // hired now
    float timeLeft = 0;       // hire seconds left
    std::string lastUpdateTime;
    float workingSubTime = 0;
    float curWorkingSubTime = 0;
    float upgradeSubTime = 0;
    float curUpgradeSubTime = 0;
    int takeHangupReward = 0;
    int workingMultiplyNum = 0;
    float getHangupRewardTimeLeft = 0;
    float workSpeedUpTimeLeft = 0;
    float upgradeSpeedUpTimeLeft = 0;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("isFirstGame", r.isFirstGame);
        v("ADCount", r.ADCount);
        v("isOpen", r.isOpen);
        v("timeLeft", r.timeLeft);
        v("lastUpdateTime", r.lastUpdateTime);
        v("workingSubTime", r.workingSubTime);
        v("curWorkingSubTime", r.curWorkingSubTime);
        v("upgradeSubTime", r.upgradeSubTime);
        v("curUpgradeSubTime", r.curUpgradeSubTime);
        v("takeHangupReward", r.takeHangupReward);
        v("workingMultiplyNum", r.workingMultiplyNum);
        v("getHangupRewardTimeLeft", r.getHangupRewardTimeLeft);
        v("workSpeedUpTimeLeft", r.workSpeedUpTimeLeft);
        v("upgradeSpeedUpTimeLeft", r.upgradeSpeedUpTimeLeft);
    }
};

struct UpgradeInfo {
    int nowUpgradeId = 0;          // PromoteCfg id of the last started course
    int upgradingRemainTime = 0;   // seconds left of the running promote; 0 when none
    double startUpdateTime = 0;    // network-clock stamp of the last start; 0 or below: never started
    bool isUpdating = false;       // a promote runs or its reward is not taken yet
    int maxTime = 0;               // full duration of the last started course
    int upgradeSpeedUpRemainTime = 0;  // the speed-up budget
    bool passSecretaryTalk = false;    // the secretary announced the end of this promote
    double lastCountTime = 0;      // clock stamp of the last second the countdown counted; 0: none
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("nowUpgradeId", r.nowUpgradeId);
        v("upgradingRemainTime", r.upgradingRemainTime);
        v("startUpdateTime", r.startUpdateTime);
        v("isUpdating", r.isUpdating);
        v("maxTime", r.maxTime);
        v("upgradeSpeedUpRemainTime", r.upgradeSpeedUpRemainTime);
        v("passSecretaryTalk", r.passSecretaryTalk);
        v("lastCountTime", r.lastCountTime);
    }
};
