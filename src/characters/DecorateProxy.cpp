/*
 * Keeps the dress-up state and works out from it which outfits and skins are new, mixable, spare
 * or worn. Init indexes the config rows by role and by room, and the lookups and red points read
 * those maps. ChangeRoleWear and ChangeRoomWear stage choices, IsRoleWear and IsRoomWear show them
 * as if already worn, and CheckChange schedules Commit, which hands them to RoleProxy and
 * HouseProxy. The state is static, so it lasts until Reset clears it.
 */
#include "characters/DecorateProxy.h"

#include <algorithm>
#include <string>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "state/CommonProxy.h"
#include "state/HouseProxy.h"
#include "state/ItemProxy.h"
#include "state/ItemType.h"
#include "state/LockEnum.h"
#include "state/RoleProxy.h"

namespace {

// One fixed key for the delayed commit, so CheckChange can replace a pending one and Reset can
// cancel it.
const CallbackKey kCommitKey{nullptr, "DecorateProxy::Commit"};
// The feature-wide red points scan role ids 1 to 6 and floor ids 1 to 5; a higher id is not
// counted there.
constexpr int kRoleCount = 6;
constexpr int kFloorCount = 5;

// Puts `row` under `key` unless the key is taken (the first row stays, the clash is logged).
void Index(std::map<int, const DresUpCfg*>& dic, const DresUpCfg* row, const std::string& what) {
    // emplace leaves an existing entry alone and returns it, so the log can name both the kept row
    // and the rejected one.
    auto [it, added] = dic.emplace(row->Condition1, row);
    if (!added)
        engine::Log::Error("DresUpCfg " + what + " has same Condition1! id1 = " + std::to_string(it->second->Id) +
                           ", id2 = " + std::to_string(row->Id));
}

const DresUpCfg* Find(const std::map<int, const DresUpCfg*>& dic, int key, const std::string& text) {
    auto it = dic.find(key);
    if (it != dic.end()) return it->second;
    engine::Log::Error(text + std::to_string(key));
    return nullptr;
}

// The decoration's fragment id and the count a mix needs; none for an id that is no decoration.
bool Recipe(int decorateId, int& fragmentId, int& need) {
    const ItemCfg* cfg = CfgManager::GetCfg<ItemCfg>(decorateId, false);
    if (!cfg || cfg->itemValue.size() < 2) return false;
    fragmentId = cfg->itemValue[0];
    need = cfg->itemValue[1];
    return true;
}

}  // namespace

// The maps hold pointers to the config's rows, not copies, so they are good only while those rows
// live. Staged choices and the gate latch are left as they are.
void DecorateProxy::Init() {
    _actLimitId = CfgManager::GetDisorderlyValue(DisorderlyType::DresUpLimit, 0).value_or(0);
    _newGetList.clear();
    _roleDresUpCfgDic.clear();
    _roomWallDresUpCfgDic.clear();
    _roomDoorDresUpCfgDic.clear();
    for (const DresUpCfg* row : CfgManager::GetCfgList<DresUpCfg>()) {
        if (row->Type == static_cast<int>(DresUpType::Role)) {
            Index(_roleDresUpCfgDic, row, "role");
        } else if (row->Type == static_cast<int>(DresUpType::House)) {
            // House rows split by Condition2, because a room can have one row of each kind under
            // the same room id. Other values are indexed nowhere.
            if (row->Condition2 == static_cast<int>(DresUpRoomType::Door)) Index(_roomDoorDresUpCfgDic, row, "House door");
            else if (row->Condition2 == static_cast<int>(DresUpRoomType::WallFloor))
                Index(_roomWallDresUpCfgDic, row, "House wall");
        }
    }
}

// Once the limit check has passed it is not asked again until Reset. The list is cleaned only on
// that first pass; cleaning it on later calls would wipe marks the player has not looked at yet.
bool DecorateProxy::CheckActive() {
    if (_isActive) return true;
    _isActive = CommonProxy::CheckLimit(_actLimitId);
    if (_isActive) CleanNewGet();  // what came before the feature opened is not new
    return _isActive;
}

bool DecorateProxy::IsNewGet(int id) {
    return std::find(_newGetList.begin(), _newGetList.end(), id) != _newGetList.end();
}

void DecorateProxy::AddNewGet(int id) {
    if (!IsNewGet(id)) _newGetList.push_back(id);
}

void DecorateProxy::RemoveNewGet(int id) {
    std::erase(_newGetList, id);
}

const DresUpCfg* DecorateProxy::GetRoleDresUpCfg(int roleId) {
    return Find(_roleDresUpCfgDic, roleId, "Can not find DresUpCfg by roleId = ");
}
const DresUpCfg* DecorateProxy::GetRoomWallDresUpcfg(int roomId) {
    return Find(_roomWallDresUpCfgDic, roomId, "Can not find wall DresUpCfg by roomId = ");
}
const DresUpCfg* DecorateProxy::GetRoomDoorDresUpcfg(int roomId) {
    return Find(_roomDoorDresUpCfgDic, roomId, "Can not find door DresUpCfg by roomId = ");
}

// True as soon as one unowned decoration of the row has enough fragments. With a recipe of 5
// fragments, holding 5 gives true, while holding 4 moves on to the next id. Id 0 is an empty slot,
// and owned decorations are skipped even when their fragments would suffice.
bool DecorateProxy::IsCanMix(const DresUpCfg& row) {
    for (int id : row.ItemId) {
        int fragment = 0, need = 0;
        if (id == 0 || ItemProxy::GetItemNum(id) > 0 || !Recipe(id, fragment, need)) continue;
        if (ItemProxy::GetItemNum(fragment) >= need) return true;
    }
    return false;
}

bool DecorateProxy::IsRowRed(const DresUpCfg* row) {
    if (!row) return false;
    if (IsCanMix(*row)) return true;
    return std::any_of(row->ItemId.begin(), row->ItemId.end(), [](int id) { return id != 0 && IsNewGet(id); });
}

// Tests the row alone; the feature gate and the role's unlock state are checked by the overload
// without arguments.
bool DecorateProxy::IsRoleRedPoint(int roleId) {
    return IsRowRed(GetRoleDresUpCfg(roleId));
}

bool DecorateProxy::IsRoleRedPoint() {
    if (!_isActive) return false;
    for (int role = 1; role <= kRoleCount; ++role) {
        if (RoleProxy::IsNpcUnlock(role) && IsRoleRedPoint(role)) return true;
    }
    return false;
}

bool DecorateProxy::IsRoomRedPoint(int roomId) {
    // This lookup logs an error when the wall row is missing, while the door is searched in its
    // map directly, so a room without a door row stays silent.
    const DresUpCfg* wall = GetRoomWallDresUpcfg(roomId);
    if (!wall) return false;
    if (IsRowRed(wall)) return true;
    // A room with wall skins but no door row has no door to be red.
    auto door = _roomDoorDresUpCfgDic.find(roomId);
    return door != _roomDoorDresUpCfgDic.end() && IsRowRed(door->second);
}

// A floor that is unknown, not open or without a config row is not red. Otherwise one red room is
// enough.
bool DecorateProxy::IsFloorRedPoint(int floorId) {
    const FloorInfo* floor = HouseProxy::GetFloorInfo(floorId);
    if (!floor || floor->LockState != static_cast<int>(LockEnum::Open)) return false;
    const BuildFloorCfg* cfg = CfgManager::GetCfg<BuildFloorCfg>(floorId, false);
    if (!cfg) return false;
    return std::any_of(cfg->Room.begin(), cfg->Room.end(), [](int room) { return IsRoomRedPoint(room); });
}

bool DecorateProxy::IsFloorRedPoint() {
    if (!_isActive) return false;
    for (int floor = 1; floor <= kFloorCount; ++floor) {
        if (IsFloorRedPoint(floor)) return true;
    }
    return false;
}

bool DecorateProxy::IsFragmentRedPoint() {
    return _isActive && !SpareIds().empty();
}

// Holding 2 of a decoration and 3 of its fragment yields both ids; holding 1 and no fragments
// yields neither. Fragments of an unowned decoration are left out, as they are still needed to mix
// it. Decorations sharing a fragment list it once.
std::vector<int> DecorateProxy::SpareIds() {
    std::vector<int> out;
    auto add = [&out](int id) {
        if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    };
    for (int id : ItemProxy::GetIdListByType(ItemType::Decoration)) {
        int held = ItemProxy::GetItemNum(id);
        int fragment = 0, need = 0;
        if (held > 1) add(id);
        if (held > 0 && Recipe(id, fragment, need) && ItemProxy::GetItemNum(fragment) > 0) add(fragment);
    }
    return out;
}

// Does nothing for an id without a recipe or with too few fragments. The event comes last, so its
// listeners read the item counts after the exchange.
void DecorateProxy::Mix(int decorateId) {
    int fragment = 0, need = 0;
    if (!Recipe(decorateId, fragment, need)) return;
    if (need < 0 || ItemProxy::GetItemNum(fragment) < need) return;
    ItemProxy::AddItem(decorateId, 1);
    ItemProxy::AddItem(fragment, -need);
    ListenerManager::Trigger(GEventType::DecorateMix, {decorateId});
}

// Choosing the saved outfit drops the staged entry instead of storing it. With outfit 5 saved,
// picking 7 stages 7, and picking 5 again leaves nothing for the role, so HasStaged does not
// report a change that changes nothing.
void DecorateProxy::ChangeRoleWear(int roleId, int decorateId) {
    const RoleDecorateInfo* saved = RoleProxy::GetDecorateInfo(roleId);
    if (saved && saved->DecorateId == decorateId) {
        _roleWearDic.erase(roleId);
        return;
    }
    _roleWearDic[roleId] = RoleWearMsg{roleId, decorateId};
}

int DecorateProxy::SavedRoomSkin(int roomId, DresUpRoomType type) {
    const RoomInfo* room = HouseProxy::GetRoomInfo(roomId);
    if (!room) return 0;
    return type == DresUpRoomType::Door ? room->DoorDecorateId : room->WallDecorateId;
}

// Wall and door share one entry per room, so each is set or withdrawn without touching the other.
// Going back to the saved skin zeroes that half, and the entry goes once both halves are 0; an
// entry left with two zeros would still count as staged.
void DecorateProxy::ChangeRoomWear(int roomId, DresUpRoomType type, int decorateId) {
    if (type != DresUpRoomType::WallFloor && type != DresUpRoomType::Door) return;
    bool door = type == DresUpRoomType::Door;
    if (decorateId != SavedRoomSkin(roomId, type)) {
        RoomWearMsg& msg = _roomWearDic[roomId];
        msg.RoomId = roomId;
        (door ? msg.DoorDecorateId : msg.WallDecorateId) = decorateId;
        return;
    }
    auto it = _roomWearDic.find(roomId);
    if (it == _roomWearDic.end()) return;
    (door ? it->second.DoorDecorateId : it->second.WallDecorateId) = 0;
    if (it->second.WallDecorateId == 0 && it->second.DoorDecorateId == 0) _roomWearDic.erase(it);
}

// A staged outfit decides alone, so the saved one reads as not worn while another is staged.
bool DecorateProxy::IsRoleWear(int roleId, int decorateId) {
    auto it = _roleWearDic.find(roleId);
    if (it != _roleWearDic.end()) return it->second.DecorateId == decorateId;
    const RoleDecorateInfo* saved = RoleProxy::GetDecorateInfo(roleId);
    return saved && saved->DecorateId == decorateId;
}

bool DecorateProxy::IsRoomWear(int roomId, DresUpRoomType type, int decorateId) {
    auto it = _roomWearDic.find(roomId);
    if (it != _roomWearDic.end()) {
        // A staged 0 means this half is unchanged, so the answer comes from the saved skin. With
        // only a door staged, the wall still compares with what the room has.
        int staged = type == DresUpRoomType::Door ? it->second.DoorDecorateId : it->second.WallDecorateId;
        if (staged != 0) return staged == decorateId;
    }
    return SavedRoomSkin(roomId, type) == decorateId;
}

void DecorateProxy::CleanWearMsg() {
    _roleWearDic.clear();
    _roomWearDic.clear();
}

// Returns before the transition when nothing is staged, so closing without a change plays nothing.
// Commit reads the maps when it runs, so choices staged during the delay go along with it.
void DecorateProxy::CheckChange() {
    if (!HasStaged()) return;
    if (playTransition) playTransition();
    ScheduleHelper::UnSchedule(kCommitKey);  // a second close before the commit commits once
    ScheduleHelper::ScheduleOnce(kCommitKey, &DecorateProxy::Commit, kCommitDelay);
}

void DecorateProxy::Commit() {
    // The staged lists are taken first: a change call's listeners may stage again.
    auto roles = std::move(_roleWearDic);
    auto rooms = std::move(_roomWearDic);
    // A moved-from map is valid but its content is unspecified, so both are cleared explicitly
    // before the change calls run.
    CleanWearMsg();
    for (const auto& [id, msg] : roles) RoleProxy::ChangeDecorate(msg.RoleId, msg.DecorateId);
    for (const auto& [id, msg] : rooms) HouseProxy::ChangeRoomDecorate(msg.RoomId, msg.WallDecorateId, msg.DoorDecorateId);
}

void DecorateProxy::Reset() {
    // Cancelled first, so a commit still waiting cannot run against the cleared state.
    ScheduleHelper::UnSchedule(kCommitKey);
    _actLimitId = 0;
    _isActive = false;
    _roleDresUpCfgDic.clear();
    _roomWallDresUpCfgDic.clear();
    _roomDoorDresUpCfgDic.clear();
    CleanWearMsg();
    _newGetList.clear();
    // CheckChange still commits without this callback, only with no transition, until it is set
    // again.
    playTransition = nullptr;
}
