// The tutorial's opening walk of the lead (step 20100): from the first tutorial spot to the second
// and back, straight, with a pause at each turn; then the step ends. The tutorial's ends of steps
// 20500 (role 6) and 40900 (the lead) let the two go on with their lives.
#include "characters/NpcBase.h"
#include "characters/NpcHooks.h"
#include "core/skeleton/SpriteSpineHelper.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "house/CameraControl.h"
#include "house/MapTargetBase.h"
#include "house/MapTargetMgr.h"
#include "state/RoleProxy.h"
#include "state/StateHooks.h"

namespace {
MapTargetEvent* GuideSpot(int index) {
    return MapTargetMgr::instance ? MapTargetMgr::instance->GetEventTarget(NpcHooks::GuideTGPos(index)) : nullptr;
}
int StepOf(const EventArgs& args) {
    if (args.empty()) return 0;
    if (const int* i = std::any_cast<int>(&args[0])) return *i;
    return 0;
}
}  // namespace

void NpcBase::OnDoGuide(const EventArgs& args) {
    if (StepOf(args) != kGuideWalkStep) return;
    ListenerManager::Remove(GEventType::DoGuide, this);
    Guide20100Next();
}

void NpcBase::Guide20100Next() {
    MapTargetEvent* a = GuideSpot(1);
    if (_guideIndex == 0) {
        JumpTo(a);
        if (CameraControl::instance) {
            CameraControl::instance->LookAt(transform(), 0);
            CameraControl::instance->SetOrthographicSize(NpcHooks::cameraOrthographicSize);
        }
    }
    MapTargetEvent* dest = nullptr;
    if (_guideIndex == 0) dest = GuideSpot(2);
    if (_guideIndex == 1) dest = a;
    _guideIndex = _guideIndex >= 2 ? 0 : _guideIndex + 1;
    PlayGuideEmoji(false);
    SetState(NpcState::Wait);
    SpinePlay("Door_L_Down", true);
    PlayGuideEmoji(true);
    if (!dest) {
        _guideIndex = 0;
        StateHooks::GuideEnd(kGuideWalkStep);
        Listen(GEventType::GuideEnd, "NpcBase::OnGuideEnd", [this](const EventArgs& e) { OnGuideEnd(e); });
        return;
    }
    if (dest->FloorId == 0)
        engine::Log::Error("Floorid is 0 ?! tgName = " + dest->Name() + ", npcId = " + std::to_string(npcId));
    _curFloorId = dest->FloorId;
    _curRoomId = dest->RoomId;
    float delay = _guideIndex == 1 ? 0 : NpcHooks::waitTime;
    ScheduleHelper::ScheduleOnce({this, "NpcBase::GuideWalk"}, [this, dest] {
        PlayGuideEmoji(false);
        MoveToTarget(dest, false);
    }, delay);
}

void NpcBase::OnGuideEnd(const EventArgs& args) {
    int step = StepOf(args);
    bool mine = (npcId == RoleProxy::AduoRoleId && step == kGuideAduoStep) ||
                (npcId == RoleProxy::AmuRoleId && step == kGuideLeadStep);
    if (!mine) return;
    ListenerManager::Remove(GEventType::GuideEnd, this);
    PlayGuideEmoji(false);
    _isInitOk = true;  // placed by the tutorial: free to answer calls from now on
    ForgetEvent();
    if (!RoleProxy::IsNpcUnlock(npcId)) {
        // Role 6 plays its part in the tutorial before it is unlocked: afterwards it waits hidden.
        SetAcitve(false);
        Listen(GEventType::NpcUnlock, "NpcBase::OnNpcUnlock", [this](const EventArgs& a) { OnNpcUnlock(a); });
        return;
    }
    NextEvent();
}

void NpcBase::PlayGuideEmoji(bool show) {
    if (!EmojiSpine) return;
    EmojiSpine->node()->SetActive(show);
    if (show) EmojiSpine->Play("SK", true);
}
