// The party takes characters over: it parks each one it takes (PartyStart) and puts it back at the
// party's spot when it ends (PartyEnd); a caller lets go of callees the party took.
#include "characters/NpcBase.h"
#include "characters/NpcHooks.h"
#include "house/MapTargetBase.h"
#include "house/MapTargetMgr.h"
#include "state/RoleProxy.h"

void NpcBase::PartyStart() {
    if (_curState == NpcState::InteractAni) InteractAniEndCB(false);
    DetachRandomEvent();
    BubbleHide();
    ReleaseCalled(true);
    _isEventCall = false;
    _icAniCD = 0;
    _isPartyEndOut = false;
    ForgetEvent();  // also lets go of a door it was passing
    _curTarget = nullptr;
    SetAcitve(false);
    SetState(NpcState::Party);
}

void NpcBase::PartyEnd(MapTargetEvent* spot) {
    ForgetEvent();
    BubbleHide();
    JumpTo(spot);
    SetAcitve(true);
    SetState(NpcState::Wait);
    if (RoleProxy::IsNpcUnlock(npcId)) return NextEvent();
    _isPartyEndOut = true;
    _mTgEvent = MapTargetMgr::instance ? MapTargetMgr::instance->GetEventTarget(kPartyExitSpot) : nullptr;
    MoveToEventTarget();
}

// A caller whose callee the party took ends its interaction, or gives up a call still gathering,
// and chooses again (the same rule the frame applies to a callee taken by anything).
void NpcBase::OnPartyStartEvent() {
    KeepCall();
}
