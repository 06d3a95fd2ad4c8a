// The rules of the house model that change its records: unlocks and their countdowns, the opening
// tick with what an opening sets off, part upgrades, floor progress and boxes, red dots, skins and
// the debug unlock.
#include <algorithm>
#include <cstdint>

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "state/HouseProxy.h"

namespace {

// Task types the house re-checks (TaskProxy::CheckCompleted).
constexpr int kTaskFloorProgress = 2;
constexpr int kTaskPartLv = 3;
constexpr int kTaskRoomOpen = 4;
constexpr int kTaskFloorOpen = 5;
constexpr int kTaskRoomParts = 14;

constexpr int kGuideWCUnlock = 70100;
constexpr int kGuideWCCountdown = 70200;
constexpr int kGuideWCSpeedUp = 70300;
constexpr int kGuideWCOpen = 70400;

// Records store the state as a plain int, which may lie outside the enumeration; comparing ints
// handles such values too.
bool Is(int stored, LockEnum state) {
    return stored == ToInt(state);
}

}  // namespace

bool HouseProxy::Limit(int limitId) {
    if (limitId == 0) return true;
    // An unset hook fails every nonzero limit, so entries with a condition stay closed until the
    // sink is wired.
    return sink.checkLimit && sink.checkLimit(limitId);
}

bool HouseProxy::Afford(int consumeId, int subId) {
    return sink.consumeEnough && sink.consumeEnough(consumeId, subId);
}

void HouseProxy::Task(int taskType) {
    if (sink.checkTask) sink.checkTask(taskType);
}

// ---- unlock and countdown ----

void HouseProxy::UnlockFloor(int floorId, bool runCd) {
    FloorInfo* f = GetFloorInfo(floorId);
    // Anything but Lock is ignored, so a second call cannot restart a running countdown or close
    // an open floor. Limits and costs are not examined here; the caller settles them first.
    if (!f || !Is(f->LockState, LockEnum::Lock)) return;
    if (runCd) {
        f->LockState = ToInt(LockEnum::UnlockCD);
        f->UnlockStartTime = TimeHelper::netTimeStamp;
    } else {
        f->LockState = ToInt(LockEnum::Open);
    }
    PlayerPrefsManager::Save();
    // Listeners run after the state is written, so they read the new one.
    ListenerManager::Trigger(GEventType::FloorStateChange, {floorId});
}

void HouseProxy::UnlockRoom(int roomId, bool runCd) {
    RoomInfo* r = GetRoomInfo(roomId);
    if (!r || !Is(r->LockState, LockEnum::Lock)) return;
    if (runCd) {
        r->LockState = ToInt(LockEnum::UnlockCD);
        r->UnlockStartTime = TimeHelper::netTimeStamp;
    } else {
        r->LockState = ToInt(LockEnum::Open);
    }
    PlayerPrefsManager::Save();
    ListenerManager::Trigger(GEventType::RoomStateChange, {roomId});
    // This hook fires on both paths, at the start of a countdown as well as on a direct opening.
    if (sink.activityPlayerUnlock) sink.activityPlayerUnlock();
}

void HouseProxy::ReduceFloorUnlockCD(int floorId, int reduce) {
    FloorInfo* f = GetFloorInfo(floorId);
    if (reduce <= 0 || !f || !Is(f->LockState, LockEnum::UnlockCD)) return;
    // The wait is shortened by moving the start back. With a start of 1000 and a wait of 600, a
    // reduction of 300 makes the start 700, so the end moves from 1600 to 1300. The opening itself
    // is left to the next SecondUpdate.
    f->UnlockStartTime -= reduce;
    PlayerPrefsManager::Save();
}

void HouseProxy::ReduceRoomUnlockCD(int roomId, int reduce) {
    RoomInfo* r = GetRoomInfo(roomId);
    if (reduce <= 0 || !r || !Is(r->LockState, LockEnum::UnlockCD)) return;
    r->UnlockStartTime -= reduce;
    PlayerPrefsManager::Save();
}

// A countdown is due once more than 0 and at least openTime seconds have passed since its start. A
// clock behind the start (it went back) opens nothing; that is logged once per entry.
bool HouseProxy::Due(LockEnum state, double start, int openTime, const char* kind, int id) {
    // A start of 0 or less counts as no countdown; OpenFloor and OpenRoom write 0 when they finish
    // one.
    if (state != LockEnum::UnlockCD || start <= 0) return false;
    double clock = TimeHelper::netTimeStamp;
    double d = clock - start;
    // A clock of 0 or less is not logged: it falls through to the last line, where the negative
    // difference also gives false.
    if (d < 0 && clock > 0) {
        // The key joins kind and id, so "floor 2" and "room 2" are logged separately.
        if (_clockBehind.insert(std::string(kind) + " " + std::to_string(id)).second)
            engine::Log::Warning(std::string("HouseProxy: clock ") + TimeHelper::StampText(clock) +
                                 " is before the unlock start " + TimeHelper::StampText(start) + " of " +
                                 kind + " " + std::to_string(id) + "; it stays in countdown");
        return false;
    }
    // With a start of 1000 and openTime 60, 1059 is too early and 1060 is due. The test for more
    // than 0 makes an openTime of 0 wait until the clock has moved past the start.
    return d > 0 && d >= openTime;
}

// Floors go first, so rooms that open along with their floor are already open when the room loop
// reaches them. Records are edited in place during the loops; nothing called from here may add to
// or remove from the two lists.
void HouseProxy::SecondUpdate() {
    if (!_house) return;
    for (FloorInfo& f : _house->FloorList) {
        const auto* row = CfgManager::GetCfg<BuildFloorCfg>(f.ID, false);
        if (row && Due(static_cast<LockEnum>(f.LockState), f.UnlockStartTime, row->OpenTime, "floor", f.ID))
            OpenFloor(f);
    }
    for (RoomInfo& r : _house->RoomList) {
        const auto* row = CfgManager::GetCfg<BuildRoomCfg>(r.ID, false);
        if (row && Due(static_cast<LockEnum>(r.LockState), r.UnlockStartTime, row->OpenTime, "room", r.ID))
            OpenRoom(r);
    }
}

void HouseProxy::OpenFloor(FloorInfo& f) {
    // State and house level are written before the rooms are checked, so limits and listeners that
    // read them see the floor as open.
    f.LockState = ToInt(LockEnum::Open);
    f.UnlockStartTime = 0;
    // The level advances when the opened floor is the next one: opening floor 3 at level 3 gives
    // 4.
    if (NextUnlockFloor == f.ID) NextUnlockFloor += 1;
    PlayerPrefsManager::Save();
    CheckFloorRoomsUnlock(f.ID);
    ListenerManager::Trigger(GEventType::FloorStateChange, {f.ID});
    Task(kTaskFloorOpen);
    if (f.ID == 2 && sink.report) sink.report("");  // the second-floor growth report
}

void HouseProxy::OpenRoom(RoomInfo& r) {
    r.LockState = ToInt(LockEnum::Open);
    r.UnlockStartTime = 0;
    PlayerPrefsManager::Save();
    // Free parts are built before the room event, so a listener that draws the room finds them in
    // place.
    CheckRoomPartsUnlock(r.ID);
    ListenerManager::Trigger(GEventType::RoomStateChange, {r.ID});
    Task(kTaskFloorProgress);
    Task(kTaskRoomOpen);
    // Everything below concerns the tutorial room; other rooms are finished here.
    if (r.ID != WCRoomId) return;
    if (sink.report) sink.report("解锁厕所");
    bool window = sink.guideWindowExists && sink.guideWindowExists();
    // Both waiting steps are closed together when the unlock step is done and the tutorial does
    // not stand on the speed-up step. A missing guideCurStep hook counts as not standing on it.
    if (window && sink.guideIsEnd && sink.guideIsEnd(kGuideWCUnlock) &&
        !(sink.guideCurStep && sink.guideCurStep() == kGuideWCSpeedUp) && sink.guideStepEnd) {
        sink.guideStepEnd(kGuideWCCountdown);
        sink.guideStepEnd(kGuideWCSpeedUp);
    }
    // The opening step is shown when its own start check passes and the main view is active;
    // otherwise this call shows nothing.
    if (sink.checkGuide70400Start && sink.checkGuide70400Start() && sink.mainViewActive &&
        sink.mainViewActive() && sink.guideShow)
        sink.guideShow(kGuideWCOpen);
}

// A room that is free opens with its floor; one whose countdown runs keeps it; the others stay
// locked until they are paid for.
void HouseProxy::CheckFloorRoomsUnlock(int floorId) {
    const auto* floor = CfgManager::GetCfg<BuildFloorCfg>(floorId, false);
    if (!floor) return;
    for (int roomId : floor->Room) {
        RoomInfo* r = GetRoomInfo(roomId);
        // Rooms already open are skipped, so calling this again sends no second event for them.
        if (!r || Is(r->LockState, LockEnum::Open)) continue;
        const auto* row = CfgManager::GetCfg<BuildRoomCfg>(roomId, false);
        if (row && Limit(row->OpenLimit) && row->OpenTime == 0 && row->ConsumeId == 0) {
            r->LockState = ToInt(LockEnum::Open);
            PlayerPrefsManager::Save();
            // The order matches OpenRoom: state, save, free parts, then the event.
            CheckRoomPartsUnlock(roomId);
            ListenerManager::Trigger(GEventType::RoomStateChange, {roomId});
        } else if (!Is(r->LockState, LockEnum::UnlockCD) && !Is(r->LockState, LockEnum::Lock)) {
            // a stored state outside the enumeration
            r->LockState = ToInt(LockEnum::Lock);
            PlayerPrefsManager::Save();
        }
    }
}

void HouseProxy::CheckRoomPartsUnlock(int roomId) {
    const RoomMsg* msg = GetRoomMsg(roomId);
    if (!msg) return;
    // The list is copied because UpgradePart runs listeners and hooks; a change they make to the
    // summary cannot disturb this loop.
    for (int partId : std::vector<int>(msg->PartList)) {
        const PartInfo* p = GetPartInfo(partId);
        const auto* row = CfgManager::GetCfg<BuildPartsCfg>(partId, false);
        // The level test limits this to unbuilt parts, so a repeated call does not raise a built
        // one. Parts with a cost wait for the player.
        if (p && row && p->Lv <= 0 && Limit(row->OpenLimit) && row->ConsumeId <= 0) UpgradePart(partId);
    }
}

// ---- parts ----

void HouseProxy::UpgradePart(int partId) {
    PartInfo* p = GetPartInfo(partId);
    const auto* row = CfgManager::GetCfg<BuildPartsCfg>(partId, false);
    RoomMsg* msg = row ? GetRoomMsg(row->type) : nullptr;
    if (!p || !msg || p->Lv >= row->MaxLv) return;
    // The old bundle has to go while Lv still names it. From level 2 to 3, bundle (AttId, 2) is
    // removed and (AttId, 3) added; from level 0 there is nothing to remove.
    ChangePartRoleAtt(row->AttId, p->Lv, false);
    p->Lv += 1;
    // The room total must rise with the part, because floor progress is computed from the totals
    // and not from the parts.
    msg->TotalCurLv += 1;
    ChangePartRoleAtt(row->AttId, p->Lv, true);
    PlayerPrefsManager::Save();
    ListenerManager::Trigger(GEventType::PartUpgrade, {partId});
    if (sink.playSound) sink.playSound("auto_lock");
    Task(kTaskFloorProgress);
    Task(kTaskPartLv);
    Task(kTaskRoomParts);
}

// A part's bonus is the bundle of its present level alone; a level without a bundle row has none.
void HouseProxy::ChangePartRoleAtt(int attCfgId, int lv, bool isAdd) {
    // Adding and removing pass the same test, so a level without a bundle row is skipped both ways
    // and the role sheet stays balanced.
    if (lv <= 0 || !CfgManager::GetCfgByUniqueKey<AttCfg>(attCfgId, lv, false)) return;
    if (sink.changeAttByAttId) sink.changeAttByAttId(attCfgId, lv, isAdd);
}

// ---- floor progress and boxes ----

bool HouseProxy::FloorLevels(int floorId, int& cur, int& max) {
    // Both outputs are cleared first, so they are defined even when the result is false.
    cur = max = 0;
    const FloorInfo* f = GetFloorInfo(floorId);
    const auto* row = CfgManager::GetCfg<BuildFloorCfg>(floorId, false);
    if (!f || !row || !Is(f->LockState, LockEnum::Open)) return false;
    for (int roomId : row->Room) {
        const RoomInfo* r = GetRoomInfo(roomId);
        const RoomMsg* msg = GetRoomMsg(roomId);
        if (!r || !msg) continue;
        // Closed rooms count in the maximum but not in the current level. Two rooms of 10 levels
        // each, one open at 5 and one locked at 1, give 5 of 20, or 25 percent.
        max += msg->TotalMaxLv;
        if (Is(r->LockState, LockEnum::Open)) cur += msg->TotalCurLv;
    }
    // A true result promises a maximum above 0, which both progress methods rely on when they
    // divide.
    return max > 0;
}

float HouseProxy::GetFloorProgress(int floorId) {
    int cur = 0, max = 0;
    if (!FloorLevels(floorId, cur, max)) return 0;
    return static_cast<float>(cur) / static_cast<float>(max);
}

int HouseProxy::GetFloorProgressPercent(int floorId) {
    int cur = 0, max = 0;
    if (!FloorLevels(floorId, cur, max)) return 0;
    // The product is formed in 64 bits so it cannot overflow, and integer division drops the
    // fraction: 2 of 3 levels give 66. Box thresholds are compared with this value, free of float
    // rounding.
    return static_cast<int>(int64_t{cur} * 100 / max);
}

bool HouseProxy::IsFloorPGRewardGet(int floorId, int index) {
    const FloorInfo* f = GetFloorInfo(floorId);
    // PGReward holds the positions of boxes already taken; an unknown floor gives false.
    return f && std::find(f->PGReward.begin(), f->PGReward.end(), index) != f->PGReward.end();
}

bool HouseProxy::IsFloorBoxRewardCanGet(int floorId, int index) {
    const auto* row = CfgManager::GetCfg<BuildFloorCfg>(floorId, false);
    if (IsFloorPGRewardGet(floorId, index) || !GetFloorInfo(floorId) || !row) return false;
    // The bounds check comes before the lookup, so a position outside the threshold list is simply
    // not claimable.
    if (index < 0 || index >= static_cast<int>(row->BuildProcess.size())) return false;
    return GetFloorProgressPercent(floorId) >= row->BuildProcess[index];
}

// Opens the reward popup for one box and marks the box as taken. Precondition: the caller has
// asked IsFloorBoxRewardCanGet, since progress is not tested here. A taken box or a position
// without a drop does nothing.
void HouseProxy::GetFloorPGReward(int floorId, int index) {
    FloorInfo* f = GetFloorInfo(floorId);
    const auto* row = CfgManager::GetCfg<BuildFloorCfg>(floorId, false);
    if (!f || !row || IsFloorPGRewardGet(floorId, index)) return;
    if (index < 0 || index >= static_cast<int>(row->ProcessDrop.size())) return;
    // The threshold serves the popup text alone; a drop without a matching threshold shows 0.
    int threshold = index < static_cast<int>(row->BuildProcess.size()) ? row->BuildProcess[index] : 0;
    FloorBoxReward reward;
    reward.rewardTitle = "建筑收益";
    reward.rewardDesc =
        TextFormat::Format("已达成进度：<color=#001BFF>{0}%</color>", {std::to_string(threshold)});
    reward.dropId = row->ProcessDrop[index];
    reward.ad_type = "住所建筑进度奖励";
    reward.ad_scene_id = "9";
    if (sink.openReward) sink.openReward(reward);
    // The position goes into the save record, which is what makes IsFloorPGRewardGet refuse the
    // box from now on.
    f->PGReward.push_back(index);
    PlayerPrefsManager::Save();
}

// ---- red dots ----

bool HouseProxy::IsFloorCanUnlock(int floorId) {
    const FloorInfo* f = GetFloorInfo(floorId);
    const auto* row = CfgManager::GetCfg<BuildFloorCfg>(floorId, false);
    // The tests run from cheap to costly, and the sink is asked about a floor that is still locked
    // and no other. Unlocking has a single price, hence sub id 1.
    return f && row && Is(f->LockState, LockEnum::Lock) && Limit(row->OpenLimit) && Afford(row->ConsumeId, 1);
}

bool HouseProxy::IsRoomCanUnlock(int roomId) {
    const RoomInfo* r = GetRoomInfo(roomId);
    const auto* row = CfgManager::GetCfg<BuildRoomCfg>(roomId, false);
    return r && row && Is(r->LockState, LockEnum::Lock) && Limit(row->OpenLimit) && Afford(row->ConsumeId, 1);
}

bool HouseProxy::IsPartCanUpgrade(int partId) {
    const PartInfo* p = GetPartInfo(partId);
    const auto* row = CfgManager::GetCfg<BuildPartsCfg>(partId, false);
    if (!p || !row || p->Lv >= row->MaxLv) return false;
    // An unbuilt part is judged by its opening limit and building cost. One without a cost raises
    // no dot, because CheckRoomPartsUnlock builds it without the player.
    if (p->Lv <= 0) return Limit(row->OpenLimit) && row->ConsumeId > 0 && Afford(row->ConsumeId, 1);
    const auto* look = CfgManager::GetCfgByUniqueKey<BuildExteriorCfg>(partId, p->Lv, false);
    // A built part is judged by the row of its present level: at level 2 the limit comes from
    // (partId, 2) and the price from LvUpConsume with sub id 2.
    return look && Limit(look->LvUpLimit) && row->LvUpConsume > 0 && Afford(row->LvUpConsume, p->Lv);
}

bool HouseProxy::IsRoomPartsCanUpgrade(int roomId) {
    const RoomInfo* r = GetRoomInfo(roomId);
    const RoomMsg* msg = GetRoomMsg(roomId);
    if (!r || !msg || Is(r->LockState, LockEnum::Lock)) return false;
    return std::any_of(msg->PartList.begin(), msg->PartList.end(), IsPartCanUpgrade);
}

bool HouseProxy::HasUpgradePart() {
    // The walk covers floor ids 1 to 5; a missing record or row is passed over.
    for (int floorId = 1; floorId <= 5; ++floorId) {
        const FloorInfo* f = GetFloorInfo(floorId);
        const auto* row = CfgManager::GetCfg<BuildFloorCfg>(floorId, false);
        if (!f || !row || !Is(f->LockState, LockEnum::Open)) continue;
        if (std::any_of(row->Room.begin(), row->Room.end(), IsRoomPartsCanUpgrade)) return true;
    }
    return false;
}

// Returns at the first reason found, going floor by floor: the floor itself, then its boxes, then
// its rooms and their parts.
bool HouseProxy::BuildIconIsRed() {
    for (int floorId = 1; floorId <= 5; ++floorId) {
        if (IsFloorCanUnlock(floorId)) return true;
        const auto* row = CfgManager::GetCfg<BuildFloorCfg>(floorId, false);
        if (!row) continue;
        for (int i = 0; i < static_cast<int>(row->BuildProcess.size()); ++i)
            if (IsFloorBoxRewardCanGet(floorId, i)) return true;
        for (int roomId : row->Room)
            if (IsRoomCanUnlock(roomId) || IsRoomPartsCanUpgrade(roomId)) return true;
    }
    return false;
}

// ---- skins and debug ----

namespace {

// Adds or removes the bundle a skin item carries. The item id fully determines the bundle, so
// removing with the id that was added cancels it exactly. Id 0, an unknown item or one without
// values has no effect.
void SkinBundle(int itemId, bool isAdd) {
    const auto* item = itemId > 0 ? CfgManager::GetCfg<ItemCfg>(itemId) : nullptr;
    if (item && !item->itemValue1.empty() && HouseProxy::sink.changeAttByAttId)
        HouseProxy::sink.changeAttByAttId(item->itemValue1[0], 1, isAdd);
}

}  // namespace

void HouseProxy::ChangeRoomDecorate(int roomId, int wallId, int doorId) {
    RoomInfo* r = GetRoomInfo(roomId);
    if (!r) return;
    // An id of 0 means "leave this side as it is", so a caller can change the wall alone or the
    // door alone.
    bool wall = wallId != 0 && wallId != r->WallDecorateId;
    bool door = doorId != 0 && doorId != r->DoorDecorateId;
    if (!wall && !door) return;
    // A side passed with the skin it already wears goes through here when the other side changes;
    // its bundle is removed and added again, with no net effect.
    if (wallId != 0) {
        // The worn skin's bundle must come off before the record is overwritten, because the
        // record is where its id is kept.
        SkinBundle(r->WallDecorateId, false);
        SkinBundle(wallId, true);
        r->WallDecorateId = wallId;
    }
    if (doorId != 0) {
        SkinBundle(r->DoorDecorateId, false);
        SkinBundle(doorId, true);
        r->DoorDecorateId = doorId;
    }
    PlayerPrefsManager::Save();
    ListenerManager::Trigger(GEventType::RoomDresChange, {roomId});
}

void HouseProxy::UnlockHouse() {
    if (!_house) return;
    // Passing false skips the countdown, so locked entries open at once. Records are changed in
    // place, which keeps these loops valid.
    for (const FloorInfo& f : _house->FloorList) UnlockFloor(f.ID, false);
    for (const RoomInfo& r : _house->RoomList) UnlockRoom(r.ID, false);
    // Parts below level 1 are raised by one level, not to their maximum. Those already built keep
    // their level.
    for (const PartInfo& p : _house->PartList)
        if (p.Lv < 1) UpgradePart(p.ID);
    // UnlockFloor and UnlockRoom do not re-check tasks themselves, so it is done once here, after
    // everything has changed.
    Task(kTaskFloorProgress);
    Task(kTaskRoomOpen);
    Task(kTaskFloorOpen);
}
