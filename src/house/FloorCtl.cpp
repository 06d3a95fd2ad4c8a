/*
 * Gathers the rooms under RoomNode, shows or hides the floor by its lock state, and passes part
 * refreshes and lookups on to the rooms. Awake has to run before the rest, since it fills roomList
 * and info.
 */
#include "house/FloorCtl.h"

#include "core/events/ListenerManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"
#include "house/HouseHooks.h"
#include "house/RoomCtl.h"
#include "state/HouseProxy.h"

namespace {
bool IsOpen(int state) {
    return state == static_cast<int>(LockEnum::Open);
}
}  // namespace

void FloorCtl::Awake() {
    roomList.clear();
    if (RoomNode) {
        for (engine::Node* child : RoomNode->node()->children())
            if (auto* r = child->GetComponent<RoomCtl>()) roomList.push_back(r);
    }
    info = HouseProxy::GetFloorInfo(FloorID);
    // Added without an owner, unlike the listener in OnEnable, and removed by its key in
    // OnDestroy.
    ListenerManager::Add(GEventType::GameInitLoadingOk, {{this, "FloorCtl::BindLockMsg"}, [this](const EventArgs&) {
                             if (!HouseHooks::bindRoomLockMsgPlane) return;
                             for (RoomCtl* r : roomList) HouseHooks::bindRoomLockMsgPlane(r->node());
                         }});
}

void FloorCtl::OnDestroy() {
    ListenerManager::Remove(GEventType::GameInitLoadingOk, CallbackKey{this, "FloorCtl::BindLockMsg"});
    ScheduleHelper::UnScheduleOwner(this);
}

void FloorCtl::Start() {
    for (RoomCtl* r : roomList) r->SetRunType(RoomRunType::HouseScene);
}

void FloorCtl::OnEnable() {
    Refresh();
    ListenerManager::Add(GEventType::FloorStateChange,
                         {{this, "FloorCtl::OnFloorStateChange"},
                          [this](const EventArgs& a) { OnFloorStateChange(EventArg<int>(a, 0)); }},
                         this);
}

void FloorCtl::OnDisable() {
    ListenerManager::RemoveAll(this);
}

RoomCtl* FloorCtl::GetRoom(int roomId) const {
    for (RoomCtl* r : roomList)
        if (r->RoomID == roomId) return r;
    return nullptr;
}

PartCtl* FloorCtl::GetPart(int partId) const {
    for (RoomCtl* r : roomList)
        if (PartCtl* p = r->GetPart(partId)) return p;
    return nullptr;
}

// An unlocked floor is shown, and so is the next one to unlock. Without a floor record MainObj
// keeps its state.
void FloorCtl::Refresh() {
    if (!info || !MainObj) return;
    MainObj->SetActive(IsOpen(info->LockState) || FloorID == HouseProxy::NextUnlockFloor);
}

void FloorCtl::OnFloorStateChange(int floorId) {
    // The next floor to unlock reacts to other floors' changes too: if floor 3 changes while
    // NextUnlockFloor is 4, both 3 and 4 refresh.
    if (floorId != FloorID && FloorID != HouseProxy::NextUnlockFloor) return;
    Refresh();
    if (!MainObj || !MainObj->activeSelf()) return;
    // The callback uses this 0.2 s later, so OnDestroy must unschedule it.
    ScheduleHelper::ScheduleOnce({this, "FloorCtl::RefreshParts"}, [this] {
        for (RoomCtl* r : roomList) r->RefreshParts();
    }, 0.2f);
}
