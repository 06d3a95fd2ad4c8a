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
    double startUpdateTime = 0;  // network-clock stamp of the running training; 0 or below: none
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("startUpdateTime", r.startUpdateTime);
    }
};
