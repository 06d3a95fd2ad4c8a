/*
 * Reuses the static lookup and display of RoomDecorateCtl: Awake finds the door skeleton or sprite
 * once and keeps it, and each later RoomDresChange redraws that same target with a fixed resource.
 */
#include "house/RoomDresCtl.h"

#include "core/events/ListenerManager.h"
#include "house/RoomDecorateCtl.h"

void RoomDresCtl::Awake() {
    RoomDecorateCtl::FindLook(*this, DRType, "room dres", _doorSpine, _sprite);
    ListenerManager::Add(GEventType::RoomDresChange,
                         {{this, "RoomDresCtl::OnRoomDresChange"}, [this](const EventArgs&) { OnRoomDresChange(); }}, this);
}

void RoomDresCtl::OnDestroy() {
    ListenerManager::RemoveAll(this);
}

void RoomDresCtl::OnRoomDresChange() {
    RoomDecorateCtl::ShowResource(_doorSpine, _sprite, DRType == RoomDecorateCtl::kDoorType ? kDoorResource : kBgResource);
}
