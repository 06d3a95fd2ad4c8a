// Walking to the spot of the current interaction or call: through the door of the room towards
// the spot's room (at most one room between), through the floor door of the floor (a jump to the
// floor door of the spot's floor), then to the spot; the facing and walk clips on the way.
#include <string>

#include "characters/AIDSetter.h"
#include "characters/NpcBase.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "house/MapTargetBase.h"
#include "house/MapTargetMgr.h"

namespace {
std::string S(int v) { return std::to_string(v); }
}  // namespace

// Chooses only the next leg of the way and is called again after each door, so the route follows
// from _curFloorId and _curRoomId alone. For example, from room 1 to a spot in room 3 of the same
// floor it walks to the door found for 1 and 3; ArriveRoomDoor then sets the door's BindRoomId as
// the room and asks again. Once the rooms match, the spot itself is the target.
void NpcBase::MoveToEventTarget() {
    MapTargetEvent* spot = _mTgEvent;
    MapTargetMgr* mgr = MapTargetMgr::instance;
    if (!spot || !mgr) return;
    if (_curFloorId == spot->FloorId) {
        if (_curRoomId == spot->RoomId) return MoveToTarget(spot, false);
        MapTargetRoomDoor* door = mgr->GetRoomDoorTarget(_curRoomId, spot->RoomId);
        if (!door) {
            engine::Log::Error("Npc AI can not find roomDoor! npcId = " + S(npcId) + ", _curFloorId = " + S(_curFloorId) +
                               ", _curRoomId = " + S(_curRoomId) + ", targetName = " + spot->Name() +
                               ", targetFloorId = " + S(spot->FloorId) + ", targetRoomId = " + S(spot->RoomId));
            return;
        }
        // A new door starts with its near side. Left true, the flag would make ArriveRoomDoor take
        // this arrival for the exit and change the room without opening the door.
        _isGotoOutPos = false;
        return MoveToTarget(door, false);
    }
    MapTargetFloorDoor* floorDoor = mgr->GetFloorDoorTarget(_curFloorId);
    if (!floorDoor) {
        engine::Log::Error("GetFloorDoorTarget return null! _curFloorId = " + S(_curFloorId) + ", npcId = " + S(npcId));
        return;
    }
    // The spot is on another floor, so the goal of this leg is the floor door, reached through a
    // room door first when it lies in another room.
    if (_curRoomId == floorDoor->RoomId) return MoveToTarget(floorDoor, false);
    MapTargetRoomDoor* door = mgr->GetRoomDoorTarget(_curRoomId, floorDoor->RoomId);
    if (!door) return;
    _isGotoOutPos = false;
    MoveToTarget(door, false);
}

// With isDoorOut only the point walked to changes, to the door's OutPos if it has one. _curTarget
// stays the door, so the second arrival comes back to ArriveRoomDoor.
void NpcBase::MoveToTarget(MapTargetBase* target, bool isDoorOut) {
    _curTarget = target;
    engine::Transform* to = target->transform();
    if (isDoorOut) {
        if (auto* door = dynamic_cast<MapTargetRoomDoor*>(target); door && door->OutPos) to = door->OutPos;
    }
    if (aiDSetter) aiDSetter->SetTarget(to);
    SetState(NpcState::Move);
}

void NpcBase::ArriveTarget() {
    if (!_curTarget) return;
    // The tutorial walk takes the arrival first, as it must work without an _mTgEvent.
    if (_guideIndex > 0) return Guide20100Next();
    if (!_mTgEvent) return;
    switch (_curTarget->Type) {
        case MapTargetType::Event:
            return ArriveEvent();
        case MapTargetType::RoomDoor:
            return ArriveRoomDoor(static_cast<MapTargetRoomDoor*>(_curTarget));
        case MapTargetType::FloorDoor:
            return ArriveFloorDoor();
    }
}

void NpcBase::ArriveEvent() {
    engine::Log::Debug("Npc AI -->>  ArriveTarget targetName: " + _curTarget->Name());
    // In a group call neither the caller nor the called character plays on arrival; both wait in
    // EventCallWait.
    if (_isEventCall || !_eventCallNpc.empty()) return SetState(NpcState::EventCallWait);
    if (!_isPartyEndOut) return PlayInteractAni();
    // Walked out after a party while still locked: gone until unlocked.
    SetAcitve(false);
    _isPartyEndOut = false;
    ForgetEvent();
    SetState(NpcState::Wait);
}

// Runs twice for each door passed. The first arrival opens the door and schedules the walk to its
// far side after AniWaitTime; the second closes it and moves the character to the next room.
void NpcBase::ArriveRoomDoor(MapTargetRoomDoor* door) {
    if (!_isGotoOutPos) {
        engine::Log::Debug("Npc AI -->>  roomDoor in roomId: " + S(door->RoomId));
        SetState(npcId == 6 ? NpcState::Wait : NpcState::DoorSwitch);
        door->SwitchDoor(true, npcId);
        // Remembered so that ReleaseDoor can close the door if the walk is broken off before the
        // far side is reached.
        _doorHeld = door;
        ScheduleHelper::UnSchedule(_scheduleWaitDoor);
        _scheduleWaitDoor = ScheduleHelper::ScheduleOnce({this, "NpcBase::DoorWait"}, [this, door] {
            _scheduleWaitDoor = 0;
            _isGotoOutPos = true;
            MoveToTarget(door, true);
        }, door->AniWaitTime);
        return;
    }
    engine::Log::Debug("Npc AI -->>  roomDoor out roomId change: " + S(_curRoomId) + " -> " + S(door->BindRoomId));
    door->SwitchDoor(false, npcId);
    _doorHeld = nullptr;
    _isGotoOutPos = false;
    // Has to change before MoveToEventTarget, which would otherwise look up a door from the room
    // just left.
    _curRoomId = door->BindRoomId;
    MoveToEventTarget();
}

void NpcBase::ArriveFloorDoor() {
    MapTargetFloorDoor* to = MapTargetMgr::instance->GetFloorDoorTarget(_mTgEvent->FloorId);
    if (!to) {
        engine::Log::Error("GetFloorDoorTarget return null! _mTgEvent.FloorId = " + S(_mTgEvent->FloorId) +
                           ", name = " + _mTgEvent->Name());
        return;
    }
    engine::Log::Debug("Npc AI -->>  floor change: " + S(_curFloorId) + " -> " + S(to->FloorId));
    // Floors are changed by a jump to the door on the spot's floor, and the rest of the way is
    // then chosen from there.
    JumpTo(to);
    MoveToEventTarget();
}

// A walk that has not arrived in its time (a blocked path): the character is put at its target and
// arrives there, so it goes on instead of walking on the spot for good.
void NpcBase::WalkOverTime() {
    engine::Log::Warning("Npc AI -->>  walk over time, placed at its target: npcId = " + S(npcId) +
                         ", targetName = " + (_curTarget ? _curTarget->Name() : std::string("-")));
    _stateTime = 0;
    // Only x and y come from the target, and the character keeps its own z. Without a setter or a
    // target it stays in place, but the arrival still runs.
    if (engine::Transform* t = aiDSetter ? aiDSetter->target() : nullptr) {
        engine::Vec3 p = t->position();
        transform()->SetPosition({p.x, p.y, transform()->position().z});
    }
    ArriveTarget();
}

void NpcBase::ReleaseDoor() {
    // The pending wait goes first, since its callback would still send the character through the
    // door after the release.
    ScheduleHelper::UnSchedule(_scheduleWaitDoor);
    _scheduleWaitDoor = 0;
    if (_doorHeld) _doorHeld->SwitchDoor(false, npcId);
    _doorHeld = nullptr;
    _isGotoOutPos = false;
}

// An exact zero on an axis leaves that axis's setting alone: (1, 0) turns the figure to RightScale
// and keeps the clip, while (1, -1) also asks for Walk_L_Down. Scale and clip are set only when
// they differ from the current ones.
void NpcBase::UpdateFacing(engine::Vec2 v) {
    if (Figure && v.x != 0) {
        engine::Vec3 want = v.x >= 0.01f ? RightScale : LeftScale;
        engine::Vec3 s = Figure->transform()->localScale();
        if (s.x != want.x || s.y != want.y || s.z != want.z) Figure->transform()->SetLocalScale(want);
    }
    if (v.y != 0) {
        const char* want = v.y >= 0.01f ? "Walk_L_Up" : "Walk_L_Down";
        if (_clip != want) SpinePlay(want, true);
    }
}
