// An interaction's start (on the characters or on the spot's part), its end with the cooldown and
// the release of the called characters, the random event riding on it and its dialogue, and the
// restore of a pending event at game start.
#include "characters/NpcBase.h"
#include "characters/NpcHooks.h"
#include "config/CfgManager.h"
#include "engine/core/Log.h"
#include "house/MapTargetBase.h"
#include "house/MapTargetMgr.h"
#include "progress/EventTalkProxy.h"
#include "progress/RandomEventProxy.h"
#include "state/HouseProxy.h"

namespace {
constexpr int kOnCharacters = 1;
constexpr int kOnPart = 2;
}  // namespace

void NpcBase::PlayInteractAni() {
    if (!_mTgEvent || !_interactCfg) return;
    const SenceInteractionCfg& cfg = *_interactCfg;
    if (cfg.AmTarget == kOnPart) {
        if (_mTgEvent->PartIsHousework()) return DropInteraction();
        for (NpcBase* npc : _eventCallNpc) npc->SetAcitve(false);
        SetAcitve(false);
        _mTgEvent->PlayICSpine(cfg.AmName, true, InteractionIds());
    } else if (cfg.AmTarget == kOnCharacters) {
        SpinePlay(cfg.AmName, true);
        for (NpcBase* npc : _eventCallNpc) npc->SpinePlay(cfg.AmName, true);
    }
    _mTgEvent->SetOccupy(true);
    _icAniCD = static_cast<float>(cfg.IcTime);
    SetState(NpcState::InteractAni);
    if (!_rEventdata) {
        _rEventdata = RandomEventProxy::CheckRandomEvent(ScenesType::Home, RandomEvent::ROLE_ANI, cfg.Id);
        if (!_rEventdata) return;
    }
    ShowEventBubble();
}

// The part is busy with a chore: everyone involved lets the interaction go and chooses again,
// without a cooldown or a done mark.
void NpcBase::DropInteraction() {
    ReleaseCalled(true);
    ForgetEvent();
    NextEvent();
}

void NpcBase::InteractAniEndCB(bool goNext) {
    if (!_mTgEvent || !_interactCfg) return;
    const SenceInteractionCfg& cfg = *_interactCfg;
    // Only an interaction the part played gives the part back: a character-played one never took
    // it, and the part may be busy with a chore meanwhile.
    if (cfg.AmTarget == kOnPart) _mTgEvent->HideICSpine(InteractionIds());
    _mTgEvent->SetOccupy(false);
    AddEventCD(cfg.Id, static_cast<float>(cfg.IcCd));
    HouseProxy::EventDone(cfg.Id);
    ReleaseCalled(true);
    SetAcitve(true);
    DetachRandomEvent();
    BubbleHide();
    ForgetEvent();
    if (goNext) NextEvent();
}

void NpcBase::ShowEventBubble() {
    _isICTalking = false;
    int head = _eventCallNpc.empty() ? npcId : _eventCallNpc.front()->npcId;
    BubbleShow(head, _interactCfg && _interactCfg->AmTarget == kOnPart);
}

void NpcBase::DetachRandomEvent() {
    if (_rEventdata) RandomEventProxy::RemoveRandomEvent(*_rEventdata);
    _rEventdata.reset();
    _isICTalking = false;
}

void NpcBase::OnBubbleClick() {
    if (!_rEventdata || !_bubbleShown || !_interactCfg || _isICTalking) return;
    engine::Log::Debug("Npc AI -->>  OpenTalkView ");
    _isICTalking = true;
    engine::Handle<NpcBase> self(this);
    EventTalkProxy::OpenTalkView(*_rEventdata, [self](bool isEnd) {
        if (self) self->OnTalkClose(isEnd);
    }, nullptr);
}

void NpcBase::OnTalkClose(bool isEnd) {
    if (isEnd && _rEventdata) {
        BubbleHide();
        RandomEventProxy::SetRandomEventComplete(*_rEventdata);
    }
    _isICTalking = false;  // the interaction clock runs on
}

void NpcBase::InitByRandomEventData(const RandomEventData& data) {
    const SenceInteractionCfg* cfg = CfgManager::GetCfg<SenceInteractionCfg>(data.triggerID, false);
    if (!cfg || !MapTargetMgr::instance) return;
    _interactCfg = cfg;
    _rEventdata = data;
    _mTgEvent = MapTargetMgr::instance->GetEventTarget(cfg->IcId);
    if (!_mTgEvent) return;
    if (!cfg->TargetValue.empty() && cfg->TargetValue.front() > 0) {
        for (int id : cfg->TargetValue)
            if (auto* npc = dynamic_cast<NpcBase*>(MapTargetMgr::instance->GetNpcCtl(id))) _eventCallNpc.push_back(npc);
        for (NpcBase* npc : _eventCallNpc) npc->MoveToCallTarget(_mTgEvent, false);
    }
    SetToTgEventPos(_mTgEvent);
}

void NpcBase::SetToTgEventPos(MapTargetEvent* spot) {
    JumpTo(spot);
    _curTarget = spot;
    SetState(NpcState::Move);
    ArriveTarget();
}

PartCtl* NpcBase::GetRandomEventBindPartCtl() const {
    if (!_bubbleShown || !_interactCfg || _interactCfg->AmTarget != kOnPart || !_mTgEvent) return nullptr;
    return _mTgEvent->BindPart;
}
