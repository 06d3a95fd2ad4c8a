// The next interaction of a character, the calls that gather other characters, and answering and
// leaving a call.
#include <algorithm>

#include "characters/NpcBase.h"
#include "characters/NpcHooks.h"
#include "config/CfgManager.h"
#include "engine/core/Log.h"
#include "house/MapTargetBase.h"
#include "house/MapTargetMgr.h"

namespace {
bool HasCall(const SenceInteractionCfg& cfg) {
    return !cfg.TargetValue.empty() && cfg.TargetValue.front() > 0;
}
}  // namespace

void NpcBase::NextEvent() {
    if (_mTgEvent || _interactCfg) return;
    // A caller that drops its call list lets its callees go, so none waits for good.
    ReleaseCalled(true);
    ChooseEvent();
}

void NpcBase::ChooseEvent() {
    MapTargetMgr* mgr = MapTargetMgr::instance;
    if (!mgr) return;
    while (const SenceInteractionCfg* cfg = mgr->GetRandomInteractionCfg(npcId, *this)) {
        _interactCfg = cfg;
        _mTgEvent = mgr->GetEventTarget(cfg->IcId);
        if (!HasCall(*cfg) || GatherCalled()) {
            MoveToEventTarget();
            return;
        }
        // Not everyone could come: this one cools down and another is drawn at once.
        AddEventCD(cfg->Id, static_cast<float>(cfg->IcCd));
        _interactCfg = nullptr;
        _mTgEvent = nullptr;
    }
}

bool NpcBase::GatherCalled() {
    std::vector<MapNpc*> called = MapTargetMgr::instance->CallEventNpc(_interactCfg->TargetValue);
    if (called.size() < _interactCfg->TargetValue.size()) return false;
    for (MapNpc* n : called)
        if (auto* npc = dynamic_cast<NpcBase*>(n)) _eventCallNpc.push_back(npc);
    for (NpcBase* npc : _eventCallNpc) npc->MoveToCallTarget(_mTgEvent, false);
    engine::Log::Debug("Npc AI -->>  event call begin callNum: " + std::to_string(_eventCallNpc.size()));
    return true;
}

void NpcBase::ReleaseCalled(bool chooseAgain) {
    // The list stays held while the callees choose, so none of them can call this one back.
    std::vector<NpcBase*> called = _eventCallNpc;
    for (NpcBase* npc : called) {
        if (!npc->_isEventCall) continue;  // a party took it meanwhile
        npc->SetAcitve(true);
        npc->EventCallEnd(chooseAgain && !NpcHooks::IsPartyNpc(npc->npcId));
    }
    _eventCallNpc.clear();
}

bool NpcBase::KeepCall() {
    if (_eventCallNpc.empty()) return true;
    // A callee answers this call while it holds this spot; a party, the tutorial or another call
    // may take it meanwhile, and the call cannot happen without it.
    size_t before = _eventCallNpc.size();
    std::erase_if(_eventCallNpc, [this](NpcBase* n) { return !n->_isEventCall || n->_mTgEvent != _mTgEvent; });
    if (_eventCallNpc.size() == before) return true;
    engine::Log::Debug("Npc AI -->>  callee taken, call ends: npcId = " + std::to_string(npcId));
    if (_curState == NpcState::InteractAni) {
        InteractAniEndCB(true);
    } else {
        GiveUpCall();
    }
    return false;
}

void NpcBase::GiveUpCall() {
    if (_interactCfg) AddEventCD(_interactCfg->Id, static_cast<float>(_interactCfg->IcCd));
    ReleaseCalled(true);
    ForgetEvent();
    NextEvent();
}

bool NpcBase::HeldByCaller() const {
    if (!MapTargetMgr::instance) return false;
    for (MapNpc* n : MapTargetMgr::instance->Npcs()) {
        auto* caller = dynamic_cast<NpcBase*>(n);
        if (caller && std::find(caller->_eventCallNpc.begin(), caller->_eventCallNpc.end(), this) !=
                          caller->_eventCallNpc.end())
            return true;
    }
    return false;
}

void NpcBase::ForgetEvent() {
    ReleaseDoor();
    _mTgEvent = nullptr;
    _interactCfg = nullptr;
}

std::vector<int> NpcBase::InteractionIds() const {
    std::vector<int> ids{npcId};
    for (const NpcBase* npc : _eventCallNpc) ids.push_back(npc->npcId);
    return ids;
}

void NpcBase::MoveToCallTarget(MapTargetEvent* spot, bool isGameInit) {
    ReleaseDoor();
    // An interaction of its own ends without a new choice (whatever time it had left).
    if (_curState == NpcState::InteractAni) {
        _icAniCD = 0;
        InteractAniEndCB(false);
    }
    _mTgEvent = spot;
    _interactCfg = nullptr;
    _isEventCall = true;
    if (isGameInit) {
        SetToTgEventPos(spot);
    } else {
        MoveToEventTarget();
    }
}

void NpcBase::EventCallEnd(bool goNext) {
    _isEventCall = false;
    ForgetEvent();
    if (goNext) NextEvent();
}
