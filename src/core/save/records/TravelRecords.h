#pragma once
// Sub-records of the save record kept by the travel, memories and partner-reward models. Each starts
// with the fields read outside its owner; the owning model adds the rest.

#include <string>
#include <vector>

#include "core/save/SaveJson.h"
#include "core/save/records/ProgressRecords.h"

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

// One ornament of a route trip: value [0] its TravelOrnaments id, [1] its road coordinate.
struct travelItemIDArr {
    std::vector<int> value = {0, 0};
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("value", r.value);
    }
};

// One souvenir shop: value0 to value2 its three goods, each [kind, item id, amount, price, weight,
// budget, bought 0, bought 1, bought 2]; only value0 holds the budget and the bought marks.
// value3 to value11 are kept as created.
struct souvenirItemDataListKey {
    std::vector<int> value0 = {0, 0}, value1 = {0, 0}, value2 = {0, 0}, value3 = {0, 0}, value4 = {0, 0},
                     value5 = {0, 0}, value6 = {0, 0}, value7 = {0, 0}, value8 = {0, 0}, value9 = {0, 0},
                     value10 = {0, 0}, value11 = {0, 0};
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("value0", r.value0);
        v("value1", r.value1);
        v("value2", r.value2);
        v("value3", r.value3);
        v("value4", r.value4);
        v("value5", r.value5);
        v("value6", r.value6);
        v("value7", r.value7);
        v("value8", r.value8);
        v("value9", r.value9);
        v("value10", r.value10);
        v("value11", r.value11);
    }
};
using SouvenirShopData = souvenirItemDataListKey;

// The route trip (UserData::newTravelData), owned by NewTravelDataProxy and checked when the record
// loads. The two key and value list pairs are list-like maps keyed by ornament id.
struct NewTravelData {
    bool isTraveling = false;
    int mapID = 0;  // kept after the trip ends
    std::string mapNameImage;
    std::string mapBackgroundImage;
    std::vector<travelItemIDArr> travelItemID = {};  // by road coordinate, lowest first
    std::vector<int> teamID = {};  // the travelling role ids, role 1 first
    std::vector<int> itemEventDataListKey = {};
    std::vector<RandomEventData> itemEventDataListValue = {};
    std::vector<int> souvenirItemDataListKey = {};
    std::vector<SouvenirShopData> souvenirItemDataListValue = {};
    int roadCoordinate = -1;  // where the party stands; -1 at the start of the road
    int standOnItemID = -1;
    int reward = 0;  // DropCfg drop id (sub id 1)
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("isTraveling", r.isTraveling);
        v("mapID", r.mapID);
        v("mapNameImage", r.mapNameImage);
        v("mapBackgroundImage", r.mapBackgroundImage);
        v("travelItemID", r.travelItemID);
        v("teamID", r.teamID);
        v("itemEventDataListKey", r.itemEventDataListKey);
        v("itemEventDataListValue", r.itemEventDataListValue);
        v("souvenirItemDataListKey", r.souvenirItemDataListKey);
        v("souvenirItemDataListValue", r.souvenirItemDataListValue);
        v("roadCoordinate", r.roadCoordinate);
        v("standOnItemID", r.standOnItemID);
        v("reward", r.reward);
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
