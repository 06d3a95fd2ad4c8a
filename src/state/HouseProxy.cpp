/*
 * Binds the house records of the save and builds the lookups that the other house rules work
 * through. Init fills empty record lists from the tables, then indexes rooms, floors and parts in
 * that order, because floors and parts write into the room summaries. The floor, room and part
 * maps hold pointers into the record vectors, so those vectors must not grow or be replaced
 * without a new Init. Reset drops the pointers together with the pending first grant.
 */
#include "state/HouseProxy.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"

namespace {

bool Free(int openLimit, int openTime, int consumeId) {
    return openLimit == 0 && openTime == 0 && consumeId == 0;
}

}  // namespace

void HouseProxy::Init() {
    _house = &PlayerPrefsManager::userData.house;
    // The answer is taken before FillRooms changes it, because the end of Init needs it to decide
    // on the first grant.
    bool newRooms = _house->RoomList.empty();
    if (newRooms) FillRooms();
    // The room summaries must exist before the floor loop sets their FloorId and the part loop
    // adds levels to them.
    BuildRoomMsgs();
    if (_house->FloorList.empty()) FillFloors();

    NextUnlockFloor = 0;
    _floorDic.clear();
    for (FloorInfo& f : _house->FloorList) {
        _floorDic[f.ID] = &f;
        // With floors 1 and 2 open and 3 locked this ends at 3; the comparison keeps the highest
        // result whatever the order of the list.
        if (f.LockState == ToInt(LockEnum::Open) && f.ID >= NextUnlockFloor) NextUnlockFloor = f.ID + 1;
        if (const auto* row = CfgManager::GetCfg<BuildFloorCfg>(f.ID, false))
            for (int roomId : row->Room)
                if (auto it = _roomMsgDic.find(roomId); it != _roomMsgDic.end()) it->second.FloorId = f.ID;
    }

    bool newParts = _house->PartList.empty();
    if (newParts) FillParts();
    _partDic.clear();
    for (PartInfo& p : _house->PartList) {
        _partDic[p.ID] = &p;
        const auto* row = CfgManager::GetCfg<BuildPartsCfg>(p.ID, false);
        RoomMsg* msg = row ? GetRoomMsg(row->type) : nullptr;
        // A part without a table row or without its room stays reachable through GetPartInfo, but
        // enters no room list and counts in no total.
        if (!msg) {
            engine::Log::Error("not match roomID roomId = " + std::to_string(row ? row->type : 0) +
                               ", partId = " + std::to_string(p.ID));
            continue;
        }
        msg->PartList.push_back(p.ID);
        msg->TotalMaxLv += row->MaxLv;
        msg->TotalCurLv += p.Lv;
    }
    // Parts with equal Sort keep their table order.
    for (auto& [id, msg] : _roomMsgDic)
        std::stable_sort(msg.PartList.begin(), msg.PartList.end(), [](int a, int b) {
            // The rows are read without a null test because the loop above lists a part under a
            // room only after finding its row.
            return CfgManager::GetCfg<BuildPartsCfg>(a, false)->Sort <
                   CfgManager::GetCfg<BuildPartsCfg>(b, false)->Sort;
        });

    BuildInteractions();
    _dresTeamDic.clear();
    for (const DecorationCfg* row : CfgManager::GetCfgList<DecorationCfg>())
        _dresTeamDic[row->DecorationId].push_back(row);

    if (newRooms) {
        // A grant still waiting from an earlier Init is cancelled, so the initial house is not
        // granted twice.
        ScheduleHelper::UnSchedule(_grantTimer);
        _grantTimer = ScheduleHelper::ScheduleOnce(GrantInitialHouse, 0);
    }
}

void HouseProxy::FillRooms() {
    for (const BuildRoomCfg* row : CfgManager::GetCfgList<BuildRoomCfg>()) {
        RoomInfo r;
        r.ID = row->Id;
        // All three columns must be 0 for a room to start open; a limit, a waiting time or a cost
        // keeps it locked.
        r.LockState =
            ToInt(Free(row->OpenLimit, row->OpenTime, row->ConsumeId) ? LockEnum::Open : LockEnum::Lock);
        r.WallDecorateId = row->InitialWall;
        r.DoorDecorateId = row->InitialDoor;
        _house->RoomList.push_back(r);
    }
    PlayerPrefsManager::Save();
}

void HouseProxy::FillFloors() {
    for (const BuildFloorCfg* row : CfgManager::GetCfgList<BuildFloorCfg>()) {
        FloorInfo f;
        f.ID = row->Id;
        f.LockState = ToInt(row->OpenLimit == 0 ? LockEnum::Open : LockEnum::Lock);
        _house->FloorList.push_back(f);
    }
    PlayerPrefsManager::Save();
}

void HouseProxy::FillParts() {
    for (const BuildPartsCfg* row : CfgManager::GetCfgList<BuildPartsCfg>()) {
        PartInfo p;
        p.ID = row->Id;
        // The level is written directly, without UpgradePart, so the bundle of a free part is
        // still owed and GrantInitialHouse adds it.
        p.Lv = row->OpenLimit == 0 && row->ConsumeId == 0 ? 1 : 0;
        _house->PartList.push_back(p);
    }
    PlayerPrefsManager::Save();
}

void HouseProxy::BuildRoomMsgs() {
    _roomMsgDic.clear();
    _roomDic.clear();
    for (RoomInfo& r : _house->RoomList) {
        // The address of the list element is stored, so FillRooms has to finish its push_back
        // calls before this runs.
        _roomDic[r.ID] = &r;
        // Floor, part list and both totals start empty, which keeps a repeated Init from adding
        // the levels twice.
        _roomMsgDic[r.ID] = RoomMsg{r.ID, 0, {}, 0, 0};
    }
}

void HouseProxy::BuildInteractions() {
    _interactDic.clear();
    for (const SenceInteractionCfg* row : CfgManager::GetCfgList<SenceInteractionCfg>()) {
        // The limit is evaluated once, while Init runs, and the result is stored with the row.
        // With no checkLimit hook set, a nonzero limit gives Lock.
        bool open = Limit(row->OpenLimit);
        _interactDic[row->RoleId].emplace_back(row, open ? LockEnum::Open : LockEnum::Lock);
    }
}

// The run that made the room records: one piece of every initial skin, and the bundles that the
// new records stand for (the worn skins, the free parts already at level 1) go onto the role
// sheet, which exists once every model's Init has returned. Later changes of skin or level then
// remove only what was given.
void HouseProxy::GrantInitialHouse() {
    // The timer has fired, so its id is cleared first and a later UnSchedule does not use a spent
    // id.
    _grantTimer = 0;
    if (!_house) return;
    auto skinBundle = [](int itemId) {
        const auto* item = itemId > 0 ? CfgManager::GetCfg<ItemCfg>(itemId, false) : nullptr;
        // A skin's bundle id is the first entry of itemValue1, applied at level 1.
        // ChangeRoomDecorate takes bundles off by the same rule, so the two must stay alike.
        if (item && !item->itemValue1.empty() && sink.changeAttByAttId)
            sink.changeAttByAttId(item->itemValue1[0], 1, true);
    };
    for (const RoomInfo& r : _house->RoomList) {
        for (int itemId : {r.WallDecorateId, r.DoorDecorateId}) {
            if (itemId <= 0) continue;
            if (sink.addItem) sink.addItem(itemId, 1);
            skinBundle(itemId);
        }
    }
    for (const PartInfo& p : _house->PartList) {
        const auto* row = CfgManager::GetCfg<BuildPartsCfg>(p.ID, false);
        if (row && p.Lv > 0) ChangePartRoleAtt(row->AttId, p.Lv, true);
    }
    PlayerPrefsManager::Save();
}

// Gives the live save record, so edits through the pointer change the save data. The result is
// null for an unknown id or after Reset.
FloorInfo* HouseProxy::GetFloorInfo(int floorId) {
    auto it = _floorDic.find(floorId);
    return it == _floorDic.end() ? nullptr : it->second;
}

RoomInfo* HouseProxy::GetRoomInfo(int roomId) {
    auto it = _roomDic.find(roomId);
    return it == _roomDic.end() ? nullptr : it->second;
}

PartInfo* HouseProxy::GetPartInfo(int partId) {
    auto it = _partDic.find(partId);
    return it == _partDic.end() ? nullptr : it->second;
}

// The summary is derived data owned by the map; pointers to it end at the next Init or Reset.
RoomMsg* HouseProxy::GetRoomMsg(int roomId) {
    auto it = _roomMsgDic.find(roomId);
    return it == _roomMsgDic.end() ? nullptr : &it->second;
}

RoomInfo* HouseProxy::GetRoomInfoByPartId(int partId) {
    if (!_house) return nullptr;
    for (RoomInfo& r : _house->RoomList) {
        // Membership comes from the summaries, so a part that Init could not match to a room
        // yields null.
        const RoomMsg* msg = GetRoomMsg(r.ID);
        if (msg && std::find(msg->PartList.begin(), msg->PartList.end(), partId) != msg->PartList.end())
            return &r;
    }
    return nullptr;
}

int HouseProxy::FloorCount() {
    return _house ? static_cast<int>(_house->FloorList.size()) : 0;
}

int HouseProxy::GetRoomPartsUnlockNum(int roomId) {
    const RoomMsg* msg = GetRoomMsg(roomId);
    if (!msg) return 0;
    int n = 0;
    // Counts built parts and not their levels: levels 3, 0 and 1 give 2.
    for (int partId : msg->PartList)
        if (const PartInfo* p = GetPartInfo(partId); p && p->Lv > 0) ++n;
    return n;
}

std::vector<SenceInteractionMsg>* HouseProxy::GetInteractionMsg(int roleId) {
    auto it = _interactDic.find(roleId);
    if (it == _interactDic.end()) {
        engine::Log::Error("can not find SenceInteractionMsg by roleId! roleId = " + std::to_string(roleId));
        return nullptr;
    }
    return &it->second;
}

bool HouseProxy::IsEventFirst(int id) {
    // EventFirst lists the ids already played, so an id that is absent is still to come. Without a
    // bound house every id counts as first.
    if (!_house) return true;
    const auto& done = _house->EventFirst;
    return std::find(done.begin(), done.end(), id) == done.end();
}

void HouseProxy::EventDone(int id) {
    // The test also keeps duplicates out of the saved list and avoids a needless save.
    if (!_house || !IsEventFirst(id)) return;
    _house->EventFirst.push_back(id);
    PlayerPrefsManager::Save();
}

const std::vector<const DecorationCfg*>* HouseProxy::GetDresCfgTeam(int dresId) {
    auto it = _dresTeamDic.find(dresId);
    return it == _dresTeamDic.end() ? nullptr : &it->second;
}

void HouseProxy::Reset() {
    // The grant is cancelled before the house is unbound, so it cannot run later against a newly
    // bound one.
    ScheduleHelper::UnSchedule(_grantTimer);
    _grantTimer = 0;
    _house = nullptr;
    NextUnlockFloor = 0;
    _floorDic.clear();
    _roomDic.clear();
    _partDic.clear();
    _roomMsgDic.clear();
    _interactDic.clear();
    _dresTeamDic.clear();
    _clockBehind.clear();
    // Hooks set by a caller are lost here and must be set again after a Reset.
    sink = HouseSink::Defaults();
}
