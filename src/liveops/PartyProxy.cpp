/*
 * Carries a party from start to reward. Start takes one of the day's times, writes the party's id
 * and seconds into the saved record and gathers the characters; SecondUpdate counts the record
 * down and calls End, which claims the reward and lets everyone go. The record outlives the
 * session, while the character and spot handles do not. After a restart InitPartyNpc therefore has
 * to refill the list before GameInitLoadingOkCB runs, because that callback gathers whoever is on
 * the list.
 */
#include "liveops/PartyProxy.h"

#include <algorithm>

#include "characters/NpcBase.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "house/CameraControl.h"
#include "house/MapTargetBase.h"
#include "house/MapTargetMgr.h"
#include "house/PartCtl.h"
#include "progress/TaskProxy.h"
#include "state/CommonProxy.h"
#include "state/OwedRewardProxy.h"
#include "state/RewardData.h"
#include "state/StateSink.h"

namespace {

constexpr float kCameraSeconds = 0.3f;
// There is no owner object because the class is all static; Init adds and the callback removes the
// listener under this same key.
const CallbackKey kLoadedKey{nullptr, "PartyProxy::GameInitLoadingOkCB"};

PartyInfo& Info() {
    return PlayerPrefsManager::userData.party;
}

// The pointer leads into TimesList itself, so writing through it changes the saved record, and it
// must not be kept across a push_back. Null means the id has no entry.
PartyTimesInfo* Record(int partyId) {
    for (PartyTimesInfo& t : Info().TimesList)
        if (t.Id == partyId) return &t;
    return nullptr;
}

// Characters whose handle has gone empty are skipped, so the result can be shorter than the list.
std::vector<int> Ids(const std::vector<engine::Handle<NpcBase>>& npcs) {
    std::vector<int> ids;
    for (const auto& n : npcs)
        if (n) ids.push_back(n->NpcId());
    return ids;
}

NpcBase* Npc(int roleId) {
    return MapTargetMgr::instance ? dynamic_cast<NpcBase*>(MapTargetMgr::instance->GetNpcCtl(roleId)) : nullptr;
}

}  // namespace

void PartyProxy::Init() {
    for (const PartyCfg* row : CfgManager::GetCfgList<PartyCfg>()) {
        // Only rows without an entry get their day's times; an existing count stays as saved, so
        // restarting the game does not refill it.
        if (!Record(row->Id)) Info().TimesList.push_back({row->Id, row->DayTimes});
    }
    _isGameInitOk = false;
    ListenerManager::Add(GEventType::GameInitLoadingOk, {kLoadedKey, [](const EventArgs&) { GameInitLoadingOkCB(); }});
}

int PartyProxy::RuningId() {
    return Info().RunId;
}

int PartyProxy::RuningCD() {
    return Info().RunTime;
}

bool PartyProxy::CheckActive() {
    // Once the limit has been met it is not asked again until Reset clears the latch.
    if (!_isActive) _isActive = CommonProxy::CheckLimit(kActLimitId);
    return _isActive;
}

bool PartyProxy::IsRepoint() {
    if (Info().RunTime > 0) return false;
    for (const PartyTimesInfo& t : Info().TimesList) {
        const PartyCfg* row = CfgManager::GetCfg<PartyCfg>(t.Id, false);
        if (row && t.Times > 0 && CommonProxy::CheckLimit(row->OpenLimit)) return true;
    }
    return false;
}

int PartyProxy::GetLeftTimes(int partyId) {
    const PartyTimesInfo* t = Record(partyId);
    return t ? t->Times : 0;
}

bool PartyProxy::ReduceLeftTimes(int partyId) {
    PartyTimesInfo* t = Record(partyId);
    // With one time left the call takes it and returns true; the next call finds 0 and returns
    // false without saving.
    if (!t || t->Times < 1) return false;
    t->Times -= 1;
    PlayerPrefsManager::Save();
    return true;
}

bool PartyProxy::CanStart(int partyId) {
    return CfgManager::GetCfg<PartyCfg>(partyId, false) && CfgManager::GetCfg<SenceInteractionCfg>(partyId, false) &&
           GetLeftTimes(partyId) > 0;
}

void PartyProxy::Start(int partyId, const std::vector<int>& roleIds) {
    // The rows are checked before a time is taken (the caller checked them before paying).
    const SenceInteractionCfg* ic = CfgManager::GetCfg<SenceInteractionCfg>(partyId, false);
    // CanStart has looked up the same interaction row, so ic is not null past this line.
    if (!CanStart(partyId) || !ReduceLeftTimes(partyId)) return;
    // Gather reads RunId to find the spot, so it must be written before that call.
    Info().RunId = partyId;
    Info().RunTime = ic->IcTime;
    PlayerPrefsManager::Save();
    _partyNpcList.clear();
    for (int id : roleIds) {
        if (NpcBase* npc = Npc(id)) _partyNpcList.emplace_back(npc);
    }
    Gather(roleIds);
    // Once the characters are parked: a caller lets go of a callee the party took, and the party
    // window closes.
    ListenerManager::Trigger(GEventType::PartyStart);
    if (_partyMTgEvent && _partyMTgEvent->BindPart && CameraControl::instance)
        CameraControl::instance->LookAt(_partyMTgEvent->BindPart->transform(), kCameraSeconds);
}

void PartyProxy::Gather(const std::vector<int>& roleIds) {
    const SenceInteractionCfg* ic = CfgManager::GetCfg<SenceInteractionCfg>(Info().RunId, false);
    // The characters are told first: without a map or a spot the party still runs and counts down,
    // just without the scene.
    for (auto& npc : _partyNpcList)
        if (npc) npc->PartyStart();
    _partyMTgEvent = MapTargetMgr::instance && ic ? MapTargetMgr::instance->GetEventTarget(ic->IcId) : nullptr;
    if (!_partyMTgEvent || !ic) return;
    _partyMTgEvent->PlayICSpine(ic->AmName, true, roleIds);
    _partyMTgEvent->SetOccupy(true);
}

void PartyProxy::SecondUpdate() {
    // Seconds before the load callback are not counted, so a resumed party loses no time to the
    // loading screen.
    if (!_isGameInitOk || Info().RunTime <= 0) return;
    Info().RunTime -= 1;
    if (Info().RunTime <= 0) {
        End();
        return;
    }
    // The counter starts at 0, so the first counted second saves at once and sets it to 5; after
    // that it runs 4, 3, 2, 1, 0 and saves on every fifth second.
    if (--_saveCd <= 0) {
        _saveCd = kSaveInterval;
        PlayerPrefsManager::Save();
    }
}

void PartyProxy::End() {
    int runId = Info().RunId;
    const PartyCfg* row = CfgManager::GetCfg<PartyCfg>(runId, false);
    // Taken now because the list is cleared below, and both the reward and the spot need the ids.
    std::vector<int> ids = Ids(_partyNpcList);
    if (row) {
        RewardData reward;
        reward.isBusiness = true;
        reward.rewardTitle = "聚会奖励";
        reward.rewardDesc = "恭喜获得";
        reward.rewardId = {row->PartyDrop};
        // Counts the characters still present: three at the start with one gone since gives 2.
        reward.subId = static_cast<int>(ids.size());
        reward.videoMultiple = 2;
        OwedRewardProxy::Claim(reward);
    }
    // Listeners run while RunId and the character list are still set, so RuningId and IsPartyNpc
    // still answer for the ending party.
    ListenerManager::Trigger(GEventType::PartyEnd, {runId});
    Info().RunTime = 0;
    Info().RunId = 0;
    PlayerPrefsManager::Save();
    if (_partyMTgEvent) {
        _partyMTgEvent->HideICSpine(ids);
        _partyMTgEvent->SetOccupy(false);
    }
    // Each character is handed the spot, so the handle may be dropped only after this loop.
    for (auto& npc : _partyNpcList)
        if (npc) npc->PartyEnd(_partyMTgEvent.get());
    _partyMTgEvent = nullptr;
    _partyNpcList.clear();
    TaskProxy::AddTaskCount(static_cast<TaskType>(kTaskPartyEnd), 0, 1);
}

void PartyProxy::DayReset() {
    for (PartyTimesInfo& t : Info().TimesList) {
        // Sets the count instead of adding to it, so unused times do not carry over: with DayTimes
        // 2 and 1 left, the new day starts at 2.
        if (const PartyCfg* row = CfgManager::GetCfg<PartyCfg>(t.Id, false)) t.Times = row->DayTimes;
    }
}

void PartyProxy::InitPartyNpc() {
    const PartyCfg* row = CfgManager::GetCfg<PartyCfg>(Info().RunId, false);
    if (Info().RunTime <= 0 || !row) return;
    _partyNpcList.clear();
    // The record holds no character ids, so the list is rebuilt from the row's own RoleId.
    for (int id : row->RoleId) {
        if (NpcBase* npc = Npc(id)) _partyNpcList.emplace_back(npc);
    }
}

bool PartyProxy::IsPartyNpc(int roleId) {
    return std::any_of(_partyNpcList.begin(), _partyNpcList.end(),
                       [roleId](const engine::Handle<NpcBase>& n) { return n && n->NpcId() == roleId; });
}

void PartyProxy::GameInitLoadingOkCB() {
    ListenerManager::Remove(GEventType::GameInitLoadingOk, kLoadedKey);
    // Set ahead of the early return below, or a party started later in the session would not count
    // down.
    _isGameInitOk = true;
    const PartyCfg* row = CfgManager::GetCfg<PartyCfg>(Info().RunId, false);
    if (Info().RunTime <= 0 || !row || !CfgManager::GetCfg<SenceInteractionCfg>(Info().RunId, false)) return;
    Gather(Ids(_partyNpcList));
}

void PartyProxy::Reset() {
    // The saved record is left alone. Counting stays off until Init has registered the load
    // listener again and it has fired.
    _saveCd = 0;
    _isActive = _isGameInitOk = false;
    _partyMTgEvent = nullptr;
    _partyNpcList.clear();
}
