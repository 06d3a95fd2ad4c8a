#pragma once
// Sub-records of the save record kept by the player-state models (attribute sheet, house,
// inventory, currencies). Field names are save keys; enumeration fields are stored as integers.

#include <string>
#include <vector>

#include "core/save/SaveJson.h"

struct RoleAttInfo {
    int Type = 0;  // AttType
    int Value = 0;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("Type", r.Type);
        v("Value", r.Value);
    }
};

struct RoleAttCDInfo {
    int AType = 0;        // AttType
    double LastTime = 0;  // network-clock seconds of the last regeneration step
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("AType", r.AType);
        v("LastTime", r.LastTime);
    }
};

struct RoleDecorateInfo {
    int RoleId = 0;
    int DecorateId = 0;  // item id of the worn outfit
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("RoleId", r.RoleId);
        v("DecorateId", r.DecorateId);
    }
};

struct FloorInfo {
    int ID = 0;
    int LockState = 0;  // LockEnum
    double UnlockStartTime = 0;
    std::vector<int> PGReward;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("ID", r.ID);
        v("LockState", r.LockState);
        v("UnlockStartTime", r.UnlockStartTime);
        v("PGReward", r.PGReward);
    }
};

struct RoomInfo {
    int ID = 0;
    int LockState = 0;  // LockEnum
    double UnlockStartTime = 0;
    int WallDecorateId = 0;
    int DoorDecorateId = 0;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("ID", r.ID);
        v("LockState", r.LockState);
        v("UnlockStartTime", r.UnlockStartTime);
        v("WallDecorateId", r.WallDecorateId);
        v("DoorDecorateId", r.DoorDecorateId);
    }
};

struct PartInfo {
    int ID = 0;
    int Lv = 0;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("ID", r.ID);
        v("Lv", r.Lv);
    }
};

struct HouseInfo {
    std::vector<RoomInfo> RoomList;
    std::vector<FloorInfo> FloorList;
    std::vector<PartInfo> PartList;
    std::vector<int> EventFirst;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("RoomList", r.RoomList);
        v("FloorList", r.FloorList);
        v("PartList", r.PartList);
        v("EventFirst", r.EventFirst);
    }
};

struct ItemInfo {
    int Id = 0;
    int Num = 0;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("Id", r.Id);
        v("Num", r.Num);
    }
};

struct CurrencyInfo {
    int GoldFreeTimes = 0;
    int GoldLimitTimes = 0;
    int DiamondFreeTimes = 0;
    int DiamondLimitTimes = 0;
    int SpiritLimitTimes = 0;
    int MoodLimitTimes = 0;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("GoldFreeTimes", r.GoldFreeTimes);
        v("GoldLimitTimes", r.GoldLimitTimes);
        v("DiamondFreeTimes", r.DiamondFreeTimes);
        v("DiamondLimitTimes", r.DiamondLimitTimes);
        v("SpiritLimitTimes", r.SpiritLimitTimes);
        v("MoodLimitTimes", r.MoodLimitTimes);
    }
};

// A reward claimed and not yet paid: booked by the claim in the same save that marks the claim
// taken, removed in the same save that grants it. Entries are (Kind DropType, Id, Num), position by
// position; the last FavorCount entries are favour attributes (shown as favour cells).
struct OwedReward {
    int Key = 0;  // unique among the owed entries
    std::string Title;
    std::string Desc;
    std::string Time;
    std::vector<int> Kind;
    std::vector<int> Id;
    std::vector<int> Num;
    int FavorCount = 0;
    int VideoMultiple = 2;
    std::string AdType;
    std::string AdSceneId;
    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("Key", r.Key);
        v("Title", r.Title);
        v("Desc", r.Desc);
        v("Time", r.Time);
        v("Kind", r.Kind);
        v("Id", r.Id);
        v("Num", r.Num);
        v("FavorCount", r.FavorCount);
        v("VideoMultiple", r.VideoMultiple);
        v("AdType", r.AdType);
        v("AdSceneId", r.AdSceneId);
    }
};
