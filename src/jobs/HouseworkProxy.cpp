/*
 * Hands out chores on house parts and pays for finished ones. Init rebuilds the floor and part
 * records from the config and the saved chores; SecondUpdate then counts the waits down and lets
 * RandomWork start a chore when a floor is ready. WorkEnd closes a chore, rests the part and
 * claims the reward. The saved chore list and each floor's CurNum describe the same chores, so
 * code that changes one has to change the other.
 */
#include "jobs/HouseworkProxy.h"

#include <algorithm>
#include <any>
#include <string>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/util/RandomWeightHelper.h"
#include "state/CommonProxy.h"
#include "state/HouseProxy.h"
#include "state/LockEnum.h"
#include "state/OwedRewardProxy.h"
#include "state/RewardData.h"
#include "state/StateSink.h"

namespace {

// Only its address matters, as a key for the listener; the value is not read.
const char kListener = 0;  // the model's identity on the event bus

std::vector<int>& WorkList() {
    return PlayerPrefsManager::userData.Housework;
}

bool IsOpen(int lockState) {
    return lockState == static_cast<int>(LockEnum::Open);
}

void OnPartUpgrade(const EventArgs& a) {
    // The pointer form of any_cast gives null for an argument that is not an int, where the
    // reference form would throw.
    const int* id = a.empty() ? nullptr : std::any_cast<int>(&a[0]);
    if (!id) return;
    if (const BuildInteractiveCfg* cfg = CfgManager::GetCfg<BuildInteractiveCfg>(*id, false))
        HouseworkProxy::CheckActNewWork(*cfg);
}

}  // namespace

// Without a configured value the budget is 0, and no chore starts.
int HouseworkProxy::DailyBudget() {
    return CfgManager::GetDisorderlyValue(DisorderlyType::BuildInteractiveTime, 0).value_or(0);
}

void HouseworkProxy::Init() {
    actLimitId_ = CfgManager::GetDisorderlyValue(DisorderlyType::BuildInteractiveLimit, 0).value_or(0);
    floorWorkDic_.clear();
    for (const BuildInteractiveCfg* cfg : CfgManager::GetCfgList<BuildInteractiveCfg>())
        CheckActNewWork(*cfg);
    // The records must exist before this count, since a saved chore is added only to a floor that
    // already has one. Without it a floor could go over MaxNum after a restart.
    for (int id : WorkList()) {
        const BuildInteractiveCfg* cfg = CfgManager::GetCfg<BuildInteractiveCfg>(id, false);
        if (FloorHouseworkMsg* floor = cfg ? GetFloor(cfg->Floor) : nullptr) floor->CurNum += 1;
    }
    // A new player has no budget saved yet; others keep what is left of theirs until DayReset.
    if (PlayerPrefsManager::userData.IsNewPlayer) {
        PlayerPrefsManager::userData.HouseworkDayLimit = DailyBudget();
        PlayerPrefsManager::Save();
    }
    CheckActive(true);
    ListenerManager::Add(GEventType::PartUpgrade,
                         {{&kListener, "HouseworkProxy::PartUpgrateCB"}, &OnPartUpgrade}, &kListener);
}

// The pointer leads into the vector, so adding a floor can invalidate it.
FloorHouseworkMsg* HouseworkProxy::GetFloor(int floorId) {
    auto it = std::find_if(floorWorkDic_.begin(), floorWorkDic_.end(),
                           [floorId](const FloorHouseworkMsg& f) { return f.FloorId == floorId; });
    return it == floorWorkDic_.end() ? nullptr : &*it;
}

// A built part in an open room of an open floor gets a record (and its floor one, with a full
// wait); a part that has one keeps it through later level-ups.
void HouseworkProxy::CheckActNewWork(const BuildInteractiveCfg& cfg) {
    const PartInfo* part = HouseProxy::GetPartInfo(cfg.Id);
    const FloorInfo* floorInfo = HouseProxy::GetFloorInfo(cfg.Floor);
    const RoomInfo* room = HouseProxy::GetRoomInfoByPartId(cfg.Id);
    if (!part || part->Lv <= 0 || !floorInfo || !IsOpen(floorInfo->LockState) || !room ||
        !IsOpen(room->LockState))
        return;
    FloorHouseworkMsg* floor = GetFloor(cfg.Floor);
    if (!floor) {
        const BuildFloorCfg* f = CfgManager::GetCfg<BuildFloorCfg>(cfg.Floor);
        if (!f) return;
        // The interval is given twice, as IntervalCD and as the starting CdStep, so a new floor
        // waits its full time first.
        floorWorkDic_.push_back(
            {cfg.Floor, f->InteractiveTime, f->InteractiveTime, f->InteractiveNum, 0, {}, 0});
        floor = &floorWorkDic_.back();
    }
    bool known = std::any_of(floor->ActDic.begin(), floor->ActDic.end(),
                             [&cfg](const HouseworkMsg& m) { return m.Id == cfg.Id; });
    if (known) return;
    floor->ActDic.push_back({cfg.Id, cfg.OverCd, 0});
    // Added only for a new part, so running the check again after a level-up doesn't count its
    // weight twice.
    floor->TotalPro += cfg.TriggerPro;
}

bool HouseworkProxy::CheckActive(bool isInit) {
    if (isActive_) return true;
    isActive_ = CommonProxy::CheckLimit(actLimitId_);
    // When the feature switches on during play, floor 1 drops its wait if it has no chore, so
    // SecondUpdate can try a draw there in the same tick. At start-up the wait stays.
    if (isActive_ && !isInit) {
        FloorHouseworkMsg* first = GetFloor(1);
        if (first && first->CurNum <= 0) first->CdStep = 0;
    }
    return isActive_;
}

// Parts keep resting while their floor is full, but the floor's own wait stands still. With a wait
// of 3, three ticks bring it to 0 and the fourth draws. If the draw fails, CdStep stays 0 and the
// floor tries again the next second.
void HouseworkProxy::SecondUpdate() {
    if (!HouseworkScene::Loaded() || !CheckActive(false)) return;
    int& budget = PlayerPrefsManager::userData.HouseworkDayLimit;
    for (FloorHouseworkMsg& floor : floorWorkDic_) {
        for (HouseworkMsg& part : floor.ActDic)
            if (part.CdStep > 0) part.CdStep -= 1;
        if (floor.CurNum >= floor.MaxNum) continue;
        if (floor.CdStep >= 1) {
            floor.CdStep -= 1;
        } else if (budget >= 1 && RandomWork(floor.FloorId)) {
            floor.CurNum += 1;
            floor.CdStep = floor.IntervalCD;
            budget -= 1;
            PlayerPrefsManager::Save();
        }
    }
}

// One weighted draw among the floor's rested, idle parts without a pending chore.
bool HouseworkProxy::RandomWork(int floorId) {
    const FloorHouseworkMsg* floor = GetFloor(floorId);
    if (!floor || floor->TotalPro < 1) return false;
    std::vector<int> ids, weights;
    for (const HouseworkMsg& part : floor->ActDic) {
        if (part.CdStep > 0 || IsWorking(part.Id) || !HouseworkScene::PartIdle(part.Id)) continue;
        const BuildInteractiveCfg* cfg = CfgManager::GetCfg<BuildInteractiveCfg>(part.Id, false);
        ids.push_back(part.Id);
        weights.push_back(cfg ? cfg->TriggerPro : 0);
    }
    // The pick is an index into weights, which is filled in step with ids, so the same index gives
    // the part. A part without config still takes a slot, with weight 0, to keep the two aligned.
    std::optional<int> pick = RandomWeightHelper::RandomWeight(weights);
    if (!pick) return false;
    int id = ids[static_cast<size_t>(*pick)];
    // The floor's CurNum is not raised here; SecondUpdate does that after a true result.
    WorkList().push_back(id);
    PlayerPrefsManager::Save();
    ListenerManager::Trigger(GEventType::HouseworkStart, {id});
    return true;
}

void HouseworkProxy::InitUI() {
    std::vector<int> pending = WorkList();  // a handler may finish a chore while we walk
    for (int id : pending) ListenerManager::Trigger(GEventType::HouseworkStart, {id});
    // Floors with nothing pending lose their wait, so they can draw on the next tick.
    for (FloorHouseworkMsg& floor : floorWorkDic_)
        if (floor.CurNum <= 0) floor.CdStep = 0;
}

void HouseworkProxy::WorkEnd(int partId) {
    const BuildInteractiveCfg* cfg = CfgManager::GetCfg<BuildInteractiveCfg>(partId, false);
    // A part with no pending chore is turned away, so a repeated call after the erase below
    // neither pays again nor lowers CurNum.
    if (!cfg || !IsWorking(partId)) return;
    if (FloorHouseworkMsg* floor = GetFloor(cfg->Floor)) floor->CurNum -= 1;
    for (FloorHouseworkMsg& floor : floorWorkDic_) {
        auto it = std::find_if(floor.ActDic.begin(), floor.ActDic.end(),
                               [partId](const HouseworkMsg& m) { return m.Id == partId; });
        if (it == floor.ActDic.end()) continue;
        it->CdStep = it->IntervalCD;
        break;
    }
    RewardData d;
    d.isBusiness = true;
    d.rewardTitle = "劳动收益";
    d.rewardDesc = CfgManager::GetLanguage(cfg->Des);
    d.rewardId = {cfg->DropId};
    d.videoMultiple = cfg->VideoMultiple;
    d.ad_type = "劳动奖励";
    d.ad_scene_id = "23";
    OwedRewardProxy::Claim(d);
    // The id is still in the saved list while handlers run, so IsWorking answers true for it until
    // the erase.
    ListenerManager::Trigger(GEventType::HouseworkEnd, {partId});
    std::vector<int>& list = WorkList();
    list.erase(std::remove(list.begin(), list.end(), partId), list.end());
    PlayerPrefsManager::Save();
}

void HouseworkProxy::DayReset() {
    // The budget is set, not added to, so chores left over from the day before are lost.
    PlayerPrefsManager::userData.HouseworkDayLimit = DailyBudget();
    PlayerPrefsManager::Save();
}

// The caller keeps the cursor. With parts 7 and 9 pending and index 0, calls return 7, then 9;
// index is then 2, past the end, so the next call wraps to 7.
int HouseworkProxy::GetNextWork(int& index) {
    const std::vector<int>& list = WorkList();
    if (list.empty()) {
        index = 0;
        return 0;
    }
    if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
    return list[static_cast<size_t>(index++)];
}

int HouseworkProxy::GetWorkNum() {
    return static_cast<int>(WorkList().size());
}

bool HouseworkProxy::IsWorking(int partId) {
    const std::vector<int>& list = WorkList();
    return std::find(list.begin(), list.end(), partId) != list.end();
}

void HouseworkProxy::Reset() {
    actLimitId_ = 0;
    isActive_ = false;
    floorWorkDic_.clear();
    HouseworkScene::Reset();
}
