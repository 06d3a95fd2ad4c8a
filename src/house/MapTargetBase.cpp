/*
 * Gives the scene's spots their type and passes requests on to the part or door bound to them.
 * Each Awake runs the base first, which caches the node name, and then sets Type. An unbound spot
 * answers with false, a zero position or no action.
 */
#include "house/MapTargetBase.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "house/DoorCtl.h"
#include "house/PartCtl.h"

void MapTargetBase::Awake() {
    _name = node()->name();
    if (FloorId < 1 || FloorId > 5)
        engine::Log::Error("FloorId is error! FloorId = " + std::to_string(FloorId) + ", name = " + _name);
}

void MapTargetEvent::Awake() {
    MapTargetBase::Awake();
    Type = MapTargetType::Event;
    IsOccupy = false;
}

bool MapTargetEvent::PartIsHousework() const {
    return BindPart && BindPart->CurState() == PartState::Housework;
}

void MapTargetEvent::PlayICSpine(const std::string& name, bool isLoop, const std::vector<int>& npcIdList) {
    if (!BindPart) {
        engine::Log::Error("MapTargetEvent BindPart is null! name = " + Name());
        return;
    }
    BindPart->PlayICSpine(name, isLoop, npcIdList);
    // SetState takes MapEvent only from Wait, so a part busy with housework keeps that state.
    BindPart->SetState(PartState::MapEvent);
}

engine::Vec3 MapTargetEvent::GetICSpinePos() const {
    return BindPart ? BindPart->GetICSpinePos() : engine::Vec3{};
}

void MapTargetEvent::HideICSpine(const std::vector<int>& npcIdList) {
    if (!BindPart) return;
    BindPart->HideICSpine(npcIdList);
    // Wait is accepted from any state, so this frees the part for the next event.
    BindPart->SetState(PartState::Wait);
}

void MapTargetEvent::SetOccupy(bool isOccupy) {
    // With CanOccupy false the call is ignored, so several characters can choose the spot at once.
    if (CanOccupy) IsOccupy = isOccupy;
}

void MapTargetFloorDoor::Awake() {
    MapTargetBase::Awake();
    Type = MapTargetType::FloorDoor;
}

void MapTargetRoomDoor::Awake() {
    MapTargetBase::Awake();
    Type = MapTargetType::RoomDoor;
}

bool MapTargetRoomDoor::IsOpen() const {
    return Door && Door->IsOpen();
}

void MapTargetRoomDoor::SwitchDoor(bool isOpen, int npcId) {
    if (Door) Door->OnSwitch(isOpen, npcId);
}

bool MapTargetRoomDoor::HasNpc(int npcId) const {
    return Door && Door->HasNpc(npcId);
}
