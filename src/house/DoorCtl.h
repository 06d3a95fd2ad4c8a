#pragma once
// A room door: opens while characters pass it and closes once the last one has passed. Its
// skeleton, when it has one, plays "open", "close" (then waits) and "Idle".

#include <vector>

#include "house/MapActorBase.h"

class SpriteSpineHelper;

enum class RoomDoorState { Wait = 0, Open = 1, Close = 2 };

class DoorCtl : public MapActorBase {
public:
    SpriteSpineHelper* skeleton = nullptr;

    bool IsOpen() const { return _state == RoomDoorState::Open; }
    RoomDoorState state() const { return _state; }
    void OnSwitch(bool isOpen, int npcId);
    bool HasNpc(int npcId) const;
    void SetState(RoomDoorState newState);
    void SetSortIndex(int index) override;

private:
    RoomDoorState _state = RoomDoorState::Wait;
    std::vector<int> _npcs;
};
