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

// The memories album (MemoryProxy): game g at index g - 1 of gameUnlockState, its grade L (0 B,
// 1 A, 2 S) at (g - 1) * 3 + L of the two grade lists; wall w at w - 1 of phtoWallRewardGot, house
// h at h - 1 of collectionRewardGot; the photo and piece item ids whose first-click reward was
// taken. The four lists marked "kept" are stored and never filled.
struct MemoryInfo {
    std::vector<bool> gameUnlockState;
    std::vector<bool> gameScoreUnlockState;
    std::vector<bool> gameScoreRewardGot;
    std::vector<bool> photoWallUnlockState;  // kept
    std::vector<bool> photoWallRedClick;     // kept
    std::vector<bool> phtoWallRewardGot;
    std::vector<bool> allCollectionsUnlockState;  // kept
    std::vector<bool> collectionRewardGot;
    std::vector<int> itemFirstClick;
    std::vector<int> allUnlockItemList;  // kept
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("gameUnlockState", r.gameUnlockState);
        v("gameScoreUnlockState", r.gameScoreUnlockState);
        v("gameScoreRewardGot", r.gameScoreRewardGot);
        v("photoWallUnlockState", r.photoWallUnlockState);
        v("photoWallRedClick", r.photoWallRedClick);
        v("phtoWallRewardGot", r.phtoWallRewardGot);
        v("allCollectionsUnlockState", r.allCollectionsUnlockState);
        v("collectionRewardGot", r.collectionRewardGot);
        v("itemFirstClick", r.itemFirstClick);
        v("allUnlockItemList", r.allUnlockItemList);
    }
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
