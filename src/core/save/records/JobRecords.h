#pragma once
// Sub-records of the save record kept by the jobs, idle income, secretary and promote models.
// Each starts with the fields the core and the bars read; the owning model adds the rest.

#include "core/save/SaveJson.h"

struct WorkingData {
    float TimeLeft = 0;  // seconds of the running job left
    bool IsWorking = false;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("TimeLeft", r.TimeLeft);
        v("IsWorking", r.IsWorking);
    }
};

struct WorkHangUpData {
    int workID = 0;
    bool isUnlock = false;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("workID", r.workID);
        v("isUnlock", r.isUnlock);
    }
};

struct SecretaryData {
    int ADCount = 0;  // rewarded videos watched
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("ADCount", r.ADCount);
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
