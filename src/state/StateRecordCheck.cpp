#include "state/StateRecordCheck.h"

#include <algorithm>
#include <climits>

#include "config/CfgManager.h"
#include "core/save/SaveCheck.h"
#include "core/save/UserData.h"
#include "state/LockEnum.h"

namespace {

// An id is known when its table has the row; a table that is not loaded knows every id (so a
// small content set keeps what it does not describe).
template <class Cfg>
bool Known(int id) {
    return CfgManager::GetCfgList<Cfg>().empty() || CfgManager::GetCfg<Cfg>(id, false) != nullptr;
}

constexpr auto IdOf = [](const auto& e) {
    if constexpr (requires { e.ID; }) {
        return e.ID;
    } else {
        return e.Id;
    }
};

constexpr auto KeepFirst = [](auto&, const auto&) {};

void CheckPurse(UserData& u, SaveCheck& c) {
    c.AtLeast("money", u.money, 0.0);
    c.AtLeast("diamond", u.diamond, 0.0);
    c.AtLeast("vitality", u.vitality, 0);
    c.AtLeast("gameCostTime", u.gameCostTime, 0);
    c.AtLeast("LotteryGiveNum", u.LotteryGiveNum, 0);
    c.AtLeast("HouseworkDayLimit", u.HouseworkDayLimit, 0);
    c.AtLeast("GuideWorkTimes", u.GuideWorkTimes, 0);
    c.AtLeast("advertisingTime", u.advertisingTime, 0);
    c.AtLeast("clickAdvertisingTime", u.clickAdvertisingTime, 0);
    c.AtLeast("totalCommentTime", u.totalCommentTime, 0);
    CurrencyInfo& k = u.Currency;
    for (auto [key, v] : {std::pair{"Currency.GoldFreeTimes", &k.GoldFreeTimes},
                          {"Currency.GoldLimitTimes", &k.GoldLimitTimes},
                          {"Currency.DiamondFreeTimes", &k.DiamondFreeTimes},
                          {"Currency.DiamondLimitTimes", &k.DiamondLimitTimes},
                          {"Currency.SpiritLimitTimes", &k.SpiritLimitTimes},
                          {"Currency.MoodLimitTimes", &k.MoodLimitTimes}})
        c.AtLeast(key, *v, 0);
    // The activity service's number for this player (its registration's answer), not a character.
    c.AtLeast("roleId", u.roleId, 0);
}

// One entry per known item, held at least once; an item listed twice keeps the sum of both.
void CheckItems(UserData& u, SaveCheck& c) {
    c.KnownIds("itemList", u.itemList, IdOf, &Known<ItemCfg>);
    c.UniqueIds("itemList", u.itemList, IdOf, [](ItemInfo& first, const ItemInfo& later) {
        first.Num = static_cast<int>(std::clamp(static_cast<long long>(first.Num) + later.Num,
                                                static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
    });
    c.Drop("itemList", u.itemList, [](const ItemInfo& i) { return i.Num < 1; }, "a count below 1");
}

void CheckRoles(UserData& u, SaveCheck& c) {
    c.UniqueIds("roleAttDic", u.roleAttDic, [](const RoleAttInfo& a) { return a.Type; }, KeepFirst);
    c.Each("roleAttDic", u.roleAttDic, [&](RoleAttInfo& a, const std::string& key) { c.AtLeast(key + ".Value", a.Value, 0); });
    c.UniqueIds("roleCDDic", u.roleCDDic, [](const RoleAttCDInfo& a) { return a.AType; }, KeepFirst);
    c.Each("roleCDDic", u.roleCDDic, [&](RoleAttCDInfo& a, const std::string& key) { c.Stamp(key + ".LastTime", a.LastTime, 0.0); });
    c.KnownIds("roleDecorateList", u.roleDecorateList, [](const RoleDecorateInfo& d) { return d.RoleId; }, &Known<RoleCfg>);
    c.UniqueIds("roleDecorateList", u.roleDecorateList, [](const RoleDecorateInfo& d) { return d.RoleId; }, KeepFirst);
}

// A lock state out of range is taken as locked; an unlock countdown whose start is no time of the
// clock would never end, so it ends at the next tick (the unlock was paid for when it started).
template <class E>
void CheckLock(SaveCheck& c, const std::string& key, E& e) {
    c.Enum(key + ".LockState", e.LockState, ToInt(LockEnum::Lock), ToInt(LockEnum::Open), ToInt(LockEnum::Lock));
    if (e.LockState == ToInt(LockEnum::UnlockCD)) {
        c.Within(key + ".UnlockStartTime", e.UnlockStartTime, SaveCheck::kFirstStamp, SaveCheck::kLastStamp);
    } else {
        c.Stamp(key + ".UnlockStartTime", e.UnlockStartTime, 0.0);
    }
}

bool Listed(const auto& list, int id) {
    return std::any_of(list.begin(), list.end(), [id](const auto& e) { return e.ID == id; });
}

void CheckHouse(UserData& u, SaveCheck& c) {
    HouseInfo& h = u.house;
    bool stored = !h.RoomList.empty();  // an empty house is a new one: the house model fills it
    c.KnownIds("house.RoomList", h.RoomList, IdOf, &Known<BuildRoomCfg>);
    c.UniqueIds("house.RoomList", h.RoomList, IdOf, KeepFirst);
    c.Each("house.RoomList", h.RoomList, [&](RoomInfo& r, const std::string& key) { CheckLock(c, key, r); });
    c.KnownIds("house.FloorList", h.FloorList, IdOf, &Known<BuildFloorCfg>);
    c.UniqueIds("house.FloorList", h.FloorList, IdOf, KeepFirst);
    c.Each("house.FloorList", h.FloorList, [&](FloorInfo& f, const std::string& key) { CheckLock(c, key, f); });
    c.KnownIds("house.PartList", h.PartList, IdOf, &Known<BuildPartsCfg>);
    c.UniqueIds("house.PartList", h.PartList, IdOf, KeepFirst);
    c.Each("house.PartList", h.PartList, [&](PartInfo& p, const std::string& key) {
        const BuildPartsCfg* row = CfgManager::GetCfg<BuildPartsCfg>(p.ID, false);
        c.Within(key + ".Lv", p.Lv, 0, row ? std::max(0, row->MaxLv) : INT_MAX);
    });
    if (!stored) return;
    // The rooms of the tables that the stored house lacks are added back as a new house has them.
    for (const BuildRoomCfg* row : CfgManager::GetCfgList<BuildRoomCfg>()) {
        if (Listed(h.RoomList, row->Id)) continue;
        RoomInfo r;
        r.ID = row->Id;
        bool free = row->OpenLimit == 0 && row->OpenTime == 0 && row->ConsumeId == 0;
        r.LockState = ToInt(free ? LockEnum::Open : LockEnum::Lock);
        r.WallDecorateId = row->InitialWall;
        r.DoorDecorateId = row->InitialDoor;
        h.RoomList.push_back(r);
        c.Added("house.RoomList", row->Id);
    }
    for (const BuildFloorCfg* row : CfgManager::GetCfgList<BuildFloorCfg>()) {
        if (h.FloorList.empty() || Listed(h.FloorList, row->Id)) continue;
        FloorInfo f;
        f.ID = row->Id;
        f.LockState = ToInt(row->OpenLimit == 0 ? LockEnum::Open : LockEnum::Lock);
        h.FloorList.push_back(f);
        c.Added("house.FloorList", row->Id);
    }
    for (const BuildPartsCfg* row : CfgManager::GetCfgList<BuildPartsCfg>()) {
        if (h.PartList.empty() || Listed(h.PartList, row->Id)) continue;
        h.PartList.push_back({row->Id, row->OpenLimit == 0 && row->ConsumeId == 0 ? 1 : 0});
        c.Added("house.PartList", row->Id);
    }
}

}  // namespace

void StateRecordCheck::Register() {
    SaveCheck::Add("state", [](UserData& u, SaveCheck& c) {
        CheckPurse(u, c);
        CheckItems(u, c);
        CheckRoles(u, c);
        CheckHouse(u, c);
    });
}
