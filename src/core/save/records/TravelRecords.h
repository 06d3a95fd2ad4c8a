#pragma once
// Sub-records of the save record kept by the travel, memories and partner-reward models. Each starts
// with the fields read outside its owner; the owning model adds the rest.

#include <string>
#include <vector>

#include "core/save/SaveJson.h"

// One elapsed-time span of a timed trip's wait at a stop: from x to y seconds after the start.
struct TravelWaitSpan {
    float x = 0;
    float y = 0;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("x", r.x);
        v("y", r.y);
    }
};

// A timed travel offer (UserData::travelCellData) or the timed trip (UserData::travelingData).
// TravelCellDataProxy owns it and checks it when the record loads.
struct TravelCellData {
    bool isStart = false;
    bool isShowInfo = false;
    float timeLeft = 0;          // seconds until the offer expires
    float originalTimeLeft = 0;  // the offer's lifetime at creation
    int initiator = 0;           // role id of who proposes the trip
    int mapID = 0;
    int mapName = 0;  // language id
    std::string mapImageName;
    std::string mapBackground;
    float useTime = 0;  // seconds left
    float targetUseTime = -1;
    float speedMultiply = 1;  // seconds taken off per tick
    float originalTime = 0;   // the whole duration
    float mapUseTime = -1;    // seconds of movement left; -1 until the trip window lays out the stops
    float allWaitTime = 0;
    std::vector<int> passItemID = {};  // ornaments passed, in order
    std::vector<TravelWaitSpan> waitTimeSpace = {};
    std::vector<int> waitTime = {};              // wait of each stop point of the map
    std::vector<int> endterStopPointIndex = {};  // stop point of each wait span
    int waitSpaceIndex = -1;                     // the span the party stands in, -1 moving
    int lastWaitSpaceIndex = -1;                 // the last span whose arrival was handled
    float subWaitTime = 0;
    int transportationID = 0;  // the car level the trip needs
    int consume = 0;
    int accompanyLimit = 0;
    int reward = 0;  // DropCfg drop id; 0 none
    std::vector<int> teamID = {};  // the travelling role ids: 1, the initiator, companions
    std::vector<int> travelItemID = {};  // the ornaments, by road coordinate
    int rewardDes = 0;
    int travelInfo = 0;
    int travelTitle = 0;
    int discount = 0;
    int discountInfo = 0;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("isStart", r.isStart);
        v("isShowInfo", r.isShowInfo);
        v("timeLeft", r.timeLeft);
        v("originalTimeLeft", r.originalTimeLeft);
        v("initiator", r.initiator);
        v("mapID", r.mapID);
        v("mapName", r.mapName);
        v("mapImageName", r.mapImageName);
        v("mapBackground", r.mapBackground);
        v("useTime", r.useTime);
        v("targetUseTime", r.targetUseTime);
        v("speedMultiply", r.speedMultiply);
        v("originalTime", r.originalTime);
        v("mapUseTime", r.mapUseTime);
        v("allWaitTime", r.allWaitTime);
        v("passItemID", r.passItemID);
        v("waitTimeSpace", r.waitTimeSpace);
        v("waitTime", r.waitTime);
        v("endterStopPointIndex", r.endterStopPointIndex);
        v("waitSpaceIndex", r.waitSpaceIndex);
        v("lastWaitSpaceIndex", r.lastWaitSpaceIndex);
        v("subWaitTime", r.subWaitTime);
        v("transportationID", r.transportationID);
        v("consume", r.consume);
        v("accompanyLimit", r.accompanyLimit);
        v("reward", r.reward);
        v("teamID", r.teamID);
        v("travelItemID", r.travelItemID);
        v("rewardDes", r.rewardDes);
        v("travelInfo", r.travelInfo);
        v("travelTitle", r.travelTitle);
        v("discount", r.discount);
        v("discountInfo", r.discountInfo);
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
