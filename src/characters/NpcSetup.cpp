// A character's start: the tutorial branches of the lead and role 6, the wait for play to start,
// the first placement, the restore of a pending random event, the unlock and the outfit.
#include "characters/NpcBase.h"
#include "characters/NpcHooks.h"
#include "config/CfgManager.h"
#include "core/skeleton/SpriteSpineHelper.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "house/CameraControl.h"
#include "house/HouseDoc.h"
#include "house/MapTargetBase.h"
#include "house/MapTargetMgr.h"
#include "progress/RandomEventProxy.h"
#include "state/RoleProxy.h"
#include "state/StateHooks.h"

// Takes the first source that has a name: the set value, the house document, then the built name.
// The index counts from 1 and the lists from 0, so index 2 reads guideTGPos[1], then guideSpots[1]
// if the document has at least two spots, and otherwise gives "Guide_TG_2". An index outside 1 to
// 3 gives an empty name.
std::string NpcHooks::GuideTGPos(int index) {
    if (index < 1 || index > 3) return "";
    if (!guideTGPos[index - 1].empty()) return guideTGPos[index - 1];
    const house::HouseDoc* doc = house::HouseDocs::Current();
    if (doc && static_cast<int>(doc->guideSpots.size()) >= index) return doc->guideSpots[static_cast<size_t>(index - 1)];
    return "Guide_TG_" + std::to_string(index);
}

namespace {
MapTargetEvent* Spot(const std::string& name) {
    return MapTargetMgr::instance ? MapTargetMgr::instance->GetEventTarget(name) : nullptr;
}
}  // namespace

// Resets the run state, then enters one of three starts: the lead in its unfinished tutorial, the
// Aduo role in its own, or the normal start. The tutorial starts do not listen for
// GameInitLoadingOk here, so that event does not move a character off its guide spot.
void NpcBase::StartSetup() {
    _curState = NpcState::None;
    _eventCallNpc.clear();
    _isEventCall = false;
    _guideIndex = 0;
    _isPartyEndOut = false;
    SpinePlay("Idle_L_Down", true);  // the skeleton's starting clip
    PlayGuideEmoji(false);
    bool guideWindow = StateHooks::GuideViewExists();
    if (npcId == RoleProxy::AmuRoleId && guideWindow && !StateHooks::GuideIsEnd(kGuideLeadStep)) {
        // The lead's start depends on the other role's step: once that has ended the lead stands
        // at spot 1 and waits for GuideEnd, before that it waits for DoGuide.
        if (StateHooks::GuideIsEnd(kGuideAduoStep)) {
            JumpTo(Spot(NpcHooks::GuideTGPos(1)));
            if (CameraControl::instance) CameraControl::instance->LookAt(transform(), 0);
            Listen(GEventType::GuideEnd, "NpcBase::OnGuideEnd", [this](const EventArgs& a) { OnGuideEnd(a); });
        } else {
            Listen(GEventType::DoGuide, "NpcBase::OnDoGuide", [this](const EventArgs& a) { OnDoGuide(a); });
        }
    } else if (npcId == RoleProxy::AduoRoleId && guideWindow && !StateHooks::GuideIsEnd(kGuideAduoStep)) {
        JumpTo(Spot(NpcHooks::GuideTGPos(3)));
        SetState(NpcState::Wait);
        SpinePlay("Idle_L_Down", true);
        Listen(GEventType::GuideEnd, "NpcBase::OnGuideEnd", [this](const EventArgs& a) { OnGuideEnd(a); });
    } else {
        Listen(GEventType::GameInitLoadingOk, "NpcBase::OnGameInitLoadingOk",
               [this](const EventArgs&) { OnGameInitLoadingOk(); });
    }
    LoadOutfit();
}

void NpcBase::OnGameInitLoadingOk() {
    // Handled once, so a repeated event cannot place the character again.
    ListenerManager::Remove(GEventType::GameInitLoadingOk, this);
    _isInitOk = false;
    // A locked character is hidden and counts as initialised at once; its placing is left to
    // OnNpcUnlock.
    if (!RoleProxy::IsNpcUnlock(npcId)) {
        SetAcitve(false);
        Listen(GEventType::NpcUnlock, "NpcBase::OnNpcUnlock", [this](const EventArgs& a) { OnNpcUnlock(a); });
        _isInitOk = true;
        return;
    }
    // A character held by the party skips both the restore and the first placement, but still
    // becomes ready below.
    if (!NpcHooks::IsPartyNpc(npcId)) {
        if (std::optional<RandomEventData> pending = RandomEventProxy::FindRoleIDInRandomEventData(npcId)) {
            // Copied for the scheduled callback, which outlives this call. _isInitOk turns true
            // only after the restore has run, hence the early return.
            RandomEventData data = *pending;
            ScheduleHelper::ScheduleOnce({this, "NpcBase::InitByRandomEventData"}, [this, data] {
                InitByRandomEventData(data);
                _isInitOk = true;
            }, 0);
            return;
        }
        InitPos();
    }
    _isInitOk = true;
}

// Borrows a random interaction row just for its spot. Without a row or a spot it logs and returns,
// and NextEvent is not scheduled.
void NpcBase::InitPos() {
    const SenceInteractionCfg* cfg =
        MapTargetMgr::instance ? MapTargetMgr::instance->GetRandomInteractionCfg(npcId, *this) : nullptr;
    MapTargetEvent* spot = cfg ? Spot(cfg->IcId) : nullptr;
    if (!spot) {
        engine::Log::Error("Npc initPos fail! npcId = " + std::to_string(npcId));
        return;
    }
    JumpTo(spot);  // only a starting place: not occupied, not played
    ScheduleHelper::ScheduleOnce({this, "NpcBase::NextEvent"}, [this] { NextEvent(); }, 0);
}

void NpcBase::OnNpcUnlock(const EventArgs& args) {
    // The event carries the unlocked role's id and reaches each character still waiting, so the
    // others must ignore it.
    if (args.empty() || EventArg<int>(args, 0) != npcId) return;
    ListenerManager::Remove(GEventType::NpcUnlock, this);
    const RoleCfg* row = CfgManager::GetCfg<RoleCfg>(npcId);
    if (!row) return;
    MapTargetEvent* born = Spot(row->Resource);
    if (!born) {
        engine::Log::Error("Npc get born pos fail! npcId = " + std::to_string(npcId) + ", posName = " + row->Resource);
        return;
    }
    SetAcitve(true);
    // Unlocked while still walking out after a party: the character stays where it is and drops
    // the exit walk. Clearing the flag keeps ArriveEvent from hiding it at a later spot.
    if (_isPartyEndOut) {
        _isPartyEndOut = false;
        ForgetEvent();
    } else {
        JumpTo(born);
    }
    NextEvent();
}

void NpcBase::OnRoleDresChange(const EventArgs& args) {
    if (!args.empty() && EventArg<int>(args, 0) == npcId) LoadOutfit();
}

// Returns without changing anything when the role has no decoration info or the decoration has no
// row under key 1.
void NpcBase::LoadOutfit() {
    const RoleDecorateInfo* worn = RoleProxy::GetDecorateInfo(npcId);
    if (!worn) return;
    const DecorationCfg* row = CfgManager::GetCfgByUniqueKey<DecorationCfg>(worn->DecorateId, 1, false);
    if (!row) return;
    _outfitRes = row->Resource;
    _outfitId = worn->DecorateId;
    if (!Spine && !_clip.empty()) SpinePlay(_clip, true);  // the figure puts the outfit on
    // The resource name serves as both folder and file prefix: "abc" loads
    // abc/abc_SkeletonData.asset under kNpcSpineFolder.
    if (Spine) Spine->ChangeSpineData(kNpcSpineFolder + _outfitRes + "/" + _outfitRes + "_SkeletonData.asset", nullptr);
}
