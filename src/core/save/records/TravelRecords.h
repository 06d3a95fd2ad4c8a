#pragma once
// Sub-records of the save record kept by the travel, memories and partner-reward models. Each starts
// with the fields read outside its owner; the owning model adds the rest.

#include <vector>

#include "core/save/SaveJson.h"

struct TravelCellData {
    bool isStart = false;
    float useTime = 0;  // seconds left
    int mapID = 0;
    std::vector<int> teamID = {};  // the travelling role ids
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("isStart", r.isStart);
        v("useTime", r.useTime);
        v("mapID", r.mapID);
        v("teamID", r.teamID);
    }
};

struct NewTravelData {
    bool isTraveling = false;
    int mapID = 0;
    std::vector<int> teamID = {};  // the travelling role ids
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("isTraveling", r.isTraveling);
        v("mapID", r.mapID);
        v("teamID", r.teamID);
    }
};

struct MemoryInfo {
    template <class Self, class V>
    static void Fields(Self&, V&&) {}
};

// The partner rewards (RoleRewardProxy): per role (index role id - 1) the network second its bank
// started filling (0: not started) and its multiples; the network second of the last claim.
struct RoleRewardInfo {
    std::vector<double> roleUnlockStartTime;
    std::vector<int> roleRewardMult;
    double theLastRewardTime = 0;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("roleUnlockStartTime", r.roleUnlockStartTime);
        v("roleRewardMult", r.roleRewardMult);
        v("theLastRewardTime", r.theLastRewardTime);
    }
};
