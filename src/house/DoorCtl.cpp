/*
 * OnSwitch keeps the ids of the characters in the doorway and turns them into door states;
 * SetState plays the matching animation once per change.
 */
#include "house/DoorCtl.h"

#include <algorithm>

#include "core/skeleton/SpriteSpineHelper.h"

void DoorCtl::OnSwitch(bool isOpen, int npcId) {
    if (isOpen) {
        // A repeated open adds no second entry, so one close per character is enough. With 3 and 5
        // inside, 3 leaving changes nothing and 5 leaving closes the door.
        if (!HasNpc(npcId)) _npcs.push_back(npcId);
        SetState(RoomDoorState::Open);
        return;
    }
    std::erase(_npcs, npcId);
    if (_npcs.empty()) SetState(RoomDoorState::Close);
}

bool DoorCtl::HasNpc(int npcId) const {
    return std::find(_npcs.begin(), _npcs.end(), npcId) != _npcs.end();
}

void DoorCtl::SetState(RoomDoorState newState) {
    if (newState == _state) return;
    if (skeleton) {
        switch (newState) {
            case RoomDoorState::Close:
                // Wait is reached only through this callback, so a door without a skeleton stays
                // in Close.
                skeleton->Play("close", false, [this] { SetState(RoomDoorState::Wait); }, nullptr, 1);
                break;
            case RoomDoorState::Open: skeleton->Play("open", false, nullptr, nullptr, 1); break;
            case RoomDoorState::Wait: skeleton->Play("Idle", true, nullptr, nullptr, 1); break;
        }
    }
    _state = newState;
}

void DoorCtl::SetSortIndex(int index) {
    if (skeleton) skeleton->SetSortIndex(index);
    else MapActorBase::SetSortIndex(index);
}
