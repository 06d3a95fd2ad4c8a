/*
 * Builds a role's character on the map and drives it each frame through a small state machine:
 * walking to a target, waiting for called characters, playing an interaction. Update advances the
 * current state and, separately, the event cooldowns. SetState restarts the clock that the walk
 * and call limits are measured against, and swaps the matching clips. Walking is shared with two
 * helpers: aiDSetter holds the target and aiPathCtl follows the path, while UpdateMove polls both
 * to detect arrival.
 */
#include "characters/NpcBase.h"

#include <algorithm>
#include <cmath>

#include "characters/AIDSetter.h"
#include "characters/AIPathCtl.h"
#include "characters/NpcBubble.h"
#include "characters/NpcClick.h"
#include "characters/NpcFigure.h"
#include "config/CfgManager.h"
#include "core/skeleton/SpriteSpineHelper.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "house/HouseLabel.h"
#include "house/MapTargetBase.h"
#include "state/RoleProxy.h"

// The switch has no default, so a compiler can warn when a new state lacks a name; a value outside
// the enum falls through to "?".
const char* NpcStateName(NpcState s) {
    switch (s) {
        case NpcState::None: return "None";
        case NpcState::Wait: return "Wait";
        case NpcState::DoorSwitch: return "DoorSwitch";
        case NpcState::EventCallWait: return "EventCallWait";
        case NpcState::Move: return "Move";
        case NpcState::InteractAni: return "InteractAni";
        case NpcState::Party: return "Party";
    }
    return "?";
}

namespace {

std::string RoleName(int roleId) {
    const RoleCfg* row = CfgManager::GetCfg<RoleCfg>(roleId, false);
    return row ? CfgManager::GetLanguage(row->Name, false) : std::to_string(roleId);
}

}  // namespace

// Assembles the character's nodes and components under the parent and wakes it at the end. Awake
// reads the scale of Figure, so waking before that field is set would store the fallback of 1
// instead of 0.5.
NpcBase* NpcBase::Build(engine::Node* parent, int roleId) {
    engine::Node* n = engine::Node::Create("Npc_" + std::to_string(roleId), parent);
    n->SetActive(false);  // wakes with its fields set
    engine::Node* figure = engine::Node::Create("Figure", n);
    figure->transform()->SetLocalPosition({0, 0.45f, 0});
    figure->transform()->SetLocalScale({0.5f, 0.9f, 1});
    NpcFigure::Attach(figure);
    // The label hangs beside the figure, not under it, so mirroring the figure does not mirror the
    // text. SetAcitve has to switch it separately for the same reason.
    engine::Node* labelNode = engine::Node::Create("NpcLabel_" + std::to_string(roleId), n);
    labelNode->transform()->SetLocalPosition({0, 1.1f, 0});
    auto* label = labelNode->AddComponent<HouseLabel>();
    label->fontSize = 16;
    label->width = 96;
    label->height = 28;
    label->nameTag = true;
    auto* npc = n->AddComponent<NpcBase>();
    npc->npcId = roleId;
    npc->InSort = true;
    npc->SortPos = n->transform();
    npc->Figure = figure;
    npc->Label = label;
    npc->aiDSetter = n->AddComponent<AIDSetter>();
    npc->aiPathCtl = n->AddComponent<AIPathCtl>();
    npc->aiPathCtl->setter = npc->aiDSetter;
    npc->Bubble = NpcBubble::Attach(n);  // child "Bubble" at the feet, hidden
    if (roleId == RoleProxy::AduoRoleId) NpcClick::Attach(figure);  // under the figure: hides with it
    n->SetActive(true);
    return npc;
}

void NpcBase::Awake() {
    engine::Vec3 s = Figure ? Figure->transform()->localScale() : engine::Vec3{1, 1, 1};
    // The figure faces left at positive x, so facing right mirrors it: 0.5 becomes -0.5. Taking
    // the absolute value makes the result independent of the sign the figure starts with.
    RightScale = {-std::fabs(s.x), s.y, s.z};
    LeftScale = {std::fabs(s.x), s.y, s.z};
    BubbleBind();
    BubbleHide();
    // Stays registered until OnDestroy and carries no owner argument, unlike the listeners added
    // through Listen, which OnDisable clears together.
    ListenerManager::Add(GEventType::RoleDresChange,
                         {{this, "NpcBase::OnRoleDresChange"}, [this](const EventArgs& a) { OnRoleDresChange(a); }});
}

void NpcBase::OnDestroy() {
    ListenerManager::Remove(GEventType::RoleDresChange, CallbackKey{this, "NpcBase::OnRoleDresChange"});
    ScheduleHelper::UnScheduleOwner(this);
}

void NpcBase::OnEnable() {
    MapActorBase::OnEnable();
    Listen(GEventType::PartyStart, "NpcBase::OnPartyStartEvent", [this](const EventArgs&) { OnPartyStartEvent(); });
}

void NpcBase::OnDisable() {
    MapActorBase::OnDisable();
    ListenerManager::RemoveAll(this);
}

// Passes this as the owner, so RemoveAll(this) in OnDisable can drop these listeners without
// naming each one.
void NpcBase::Listen(GEventType type, const char* op, EventCallback fn) {
    ListenerManager::Add(type, {{this, op}, std::move(fn)}, this);
}

void NpcBase::Start() {
    StartSetup();
}

void NpcBase::SetSortIndex(int index) {
    if (Spine) {
        Spine->SetSortIndex(index);
    } else if (auto* body = NpcFigure::BodyOf(Figure)) {
        body->sortingOrder = index;
    }
}

engine::Vec2 NpcBase::position() const {
    engine::Vec3 p = transform()->position();
    return {p.x, p.y};
}

bool NpcBase::shown() const {
    return Figure ? Figure->activeSelf() : true;
}

// True for a character free to join another's interaction: not led by the guide, neither called
// nor calling, without an event of its own, set up, and not at the party.
bool NpcBase::CanAnswerCall() const {
    return _guideIndex <= 0 && !_isEventCall && _eventCallNpc.empty() && !_rEventdata && _isInitOk &&
           _curState != NpcState::Party;
}

void NpcBase::Update() {
    float dt = engine::Time::deltaTime();
    UpdateState(dt);
    // Runs in each state, so events keep cooling down while the character walks or waits.
    UpdateCooldowns(dt);
}

void NpcBase::UpdateState(float dt) {
    _stateTime += dt;
    // When this returns false the state does no work this frame, though its clock has already
    // advanced.
    if (!KeepCall()) return;
    switch (_curState) {
        case NpcState::EventCallWait:
            // Two sides share this state: a called character, which leaves it here if its caller
            // is gone, and the caller, whose _eventCallNpc is filled and who does the checks
            // below.
            if (_isEventCall && !HeldByCaller()) {
                EventCallEnd(true);  // its caller is gone: nobody will start the interaction
                break;
            }
            // Also guards the all_of below, which is true for an empty list and would start the
            // interaction with nobody called.
            if (_eventCallNpc.empty()) break;
            if (SpotTaken()) {
                // Another character took the spot while this caller waited for its callees.
                ForgetEvent();
                NextEvent();
            } else if (std::all_of(_eventCallNpc.begin(), _eventCallNpc.end(),
                                   [](NpcBase* n) { return n->IsArriveCallTarget(); })) {
                PlayInteractAni();
            } else if (_stateTime > kCallWaitLimit) {
                engine::Log::Warning("Npc AI -->>  call wait over, callees missing: npcId = " + std::to_string(npcId));
                GiveUpCall();
            }
            break;
        case NpcState::Move:
            UpdateMove();
            break;
        case NpcState::InteractAni:
            // Talking freezes the countdown, so the interaction cannot end in the middle of a
            // conversation.
            if (_isICTalking) break;
            // The end comes on the frame after the time runs out: with 0.4 left and a step of 0.5
            // the value drops to -0.1, and the next update calls InteractAniEndCB.
            if (_icAniCD > 0) {
                _icAniCD -= dt;
            } else {
                InteractAniEndCB(true);
            }
            break;
        default:
            break;
    }
}

void NpcBase::UpdateMove() {
    // A called character skips this test; its caller checks the spot while waiting in
    // EventCallWait.
    if (!_isEventCall && SpotTaken()) {
        ForgetEvent();  // taken by someone else meanwhile
        NextEvent();
        return;
    }
    // A character led by the guide has no walk limit.
    if (_stateTime > kWalkLimit && _guideIndex <= 0) return WalkOverTime();
    engine::Transform* t = aiDSetter ? aiDSetter->target() : nullptr;
    if (t) {
        engine::Vec3 d = t->position() - transform()->position();
        // Needs both closeness and a finished path, so passing near the target on the way does not
        // count as arriving. Depth is left out of the distance, as JumpTo also keeps the
        // character's own z.
        if (std::hypot(d.x, d.y) < kArriveDistance && aiPathCtl && aiPathCtl->reachedEndOfPath()) {
            ArriveTarget();
            return;
        }
    }
    if (aiPathCtl) UpdateFacing(aiPathCtl->desiredVelocity());
}

void NpcBase::UpdateCooldowns(float dt) {
    // Goes from back to front so that erasing an entry does not shift those still to be visited;
    // testing before the decrement keeps the unsigned index from wrapping at 0.
    for (size_t i = _eventCDList.size(); i-- > 0;) {
        _eventCDList[i].CD -= dt;
        // Written as a negation so that a NaN cooldown is removed too, instead of blocking its
        // event for good.
        if (!(_eventCDList[i].CD > 0)) _eventCDList.erase(_eventCDList.begin() + static_cast<long>(i));
    }
}

bool NpcBase::SpotTaken() const {
    return _mTgEvent && _interactCfg && _mTgEvent->IsOccupy;
}

bool NpcBase::IsEventInCD(int id) const {
    return std::any_of(_eventCDList.begin(), _eventCDList.end(), [id](const NpcEventCDMsg& m) { return m.Id == id; });
}

// A cooldown already running is neither restarted nor extended: with 5 seconds left, adding 20
// changes nothing.
void NpcBase::AddEventCD(int id, float cd) {
    if (!IsEventInCD(id)) _eventCDList.push_back({id, cd});
}

void NpcBase::SpinePlay(const std::string& name, bool isLoop) {
    // Remembered for SetState, which compares it to choose the follow-up clip.
    _clip = name;
    if (Spine) {
        Spine->Play(name, isLoop);
    } else {
        NpcFigure::Play(Figure, _outfitId, name, isLoop);
    }
    RefreshLabel();
}

void NpcBase::RefreshLabel() {
    if (Label) Label->SetText(RoleName(npcId));
}

// Switches the parts and leaves the character's own node active, so Update and the cooldowns go on
// while it is hidden.
void NpcBase::SetAcitve(bool active) {
    if (Figure) Figure->SetActive(active);
    if (Label) Label->node()->SetActive(active);
    if (aiPathCtl) aiPathCtl->SetEnabled(active);
    if (aiDSetter) aiDSetter->SetEnabled(active);
}

void NpcBase::SetState(NpcState state) {
    _curState = state;
    _stateTime = 0;
    // Replaces the clip if the given one is playing, which keeps the up or down direction:
    // Walk_L_Up becomes Door_L_Up, Walk_L_Down becomes Door_L_Down. Any other clip is left
    // running.
    auto swap = [this](const char* from, const char* to) {
        if (_clip == from) {
            SpinePlay(to, true);
            return true;
        }
        return false;
    };
    switch (state) {
        case NpcState::DoorSwitch:
            if (!swap("Walk_L_Up", "Door_L_Up")) swap("Walk_L_Down", "Door_L_Down");
            // Clears the walking target, as the standing states below also do. Move leaves it
            // alone, since UpdateMove needs one to detect arrival.
            if (aiDSetter) aiDSetter->SetTarget(nullptr);
            break;
        case NpcState::Move:
            if (!swap("Idle_L_Up", "Walk_L_Up")) swap("Idle_L_Down", "Walk_L_Down");
            break;
        case NpcState::Wait:
        case NpcState::EventCallWait:
        case NpcState::InteractAni:
            if (!swap("Walk_L_Up", "Idle_L_Up")) swap("Walk_L_Down", "Idle_L_Down");
            if (aiDSetter) aiDSetter->SetTarget(nullptr);
            break;
        case NpcState::None:
        case NpcState::Party:
            break;
    }
}

// Places the character on the spot at once and takes over its floor and room, keeping its own z. A
// floor id of 0 is logged, but the jump still happens.
void NpcBase::JumpTo(MapTargetBase* spot) {
    if (!spot) return;
    if (spot->FloorId == 0)
        engine::Log::Error("Floorid is 0 ?! tgName = " + spot->Name() + ", npcId = " + std::to_string(npcId));
    engine::Vec3 p = spot->transform()->position();
    engine::Vec3 own = transform()->position();
    transform()->SetPosition({p.x, p.y, own.z});
    _curFloorId = spot->FloorId;
    _curRoomId = spot->RoomId;
}
