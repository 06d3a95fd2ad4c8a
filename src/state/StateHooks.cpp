/*
 * Answers questions on guide steps, floors, parts and rooms: a hook that is set decides alone,
 * otherwise UIHooks or HouseProxy does. Those two are included here so that the header need not
 * pull them in.
 */
#include "state/StateHooks.h"

#include "state/HouseProxy.h"
#include "ui/frame/UIHooks.h"

bool StateHooks::GuideIsEnd(int step) {
    return guideIsEnd ? guideIsEnd(step) : UIHooks::GuideIsEnd(step);
}

int StateHooks::NextUnlockFloor() {
    return nextUnlockFloor ? nextUnlockFloor() : HouseProxy::NextUnlockFloor;
}

int StateHooks::FloorPercent(int id) {
    return floorPercent ? floorPercent(id) : HouseProxy::GetFloorProgressPercent(id);
}

int StateHooks::PartLevel(int id) {
    if (partLevel) return partLevel(id);
    const PartInfo* part = HouseProxy::GetPartInfo(id);
    // -1 tells a part without a record from one stored at level 0.
    return part ? part->Lv : -1;
}

bool StateHooks::RoomOpen(int id) {
    if (roomOpen) return roomOpen(id);
    const RoomInfo* room = HouseProxy::GetRoomInfo(id);
    // A room without a record counts as closed, and so does one in any state but Open, such as
    // UnlockCD.
    return room && room->LockState == static_cast<int>(LockEnum::Open);
}

bool StateHooks::FloorOpen(int id) {
    if (floorOpen) return floorOpen(id);
    const FloorInfo* floor = HouseProxy::GetFloorInfo(id);
    return floor && floor->LockState == static_cast<int>(LockEnum::Open);
}
