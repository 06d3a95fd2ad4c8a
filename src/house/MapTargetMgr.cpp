#include "house/MapTargetMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "house/HouseHooks.h"
#include "house/MapActorBase.h"
#include "house/MapTargetBase.h"

void MapTargetMgr::Awake() {
    instance = this;
    Index();
    if (HouseHooks::initPartyNpc) HouseHooks::initPartyNpc();
}

void MapTargetMgr::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MapTargetMgr::Index() {
    _mTgEvetDic.clear();
    _mTgFloorDic.clear();
    _mTgRoomList.clear();
    int serial = 1;
    if (TargetNode) {
        for (engine::Node* child : TargetNode->node()->children()) {
            auto* spot = child->GetComponent<MapTargetBase>();
            if (!spot) continue;
            spot->SerialId = serial++;
            if (auto* f = dynamic_cast<MapTargetFloorDoor*>(spot)) {
                _mTgFloorDic[f->FloorId] = f;
            } else if (auto* r = dynamic_cast<MapTargetRoomDoor*>(spot)) {
                _mTgRoomList[r->RoomId][r->BindRoomId] = r;
            } else if (auto* e = dynamic_cast<MapTargetEvent*>(spot)) {
                _mTgEvetDic[child->name()] = e;
            }
        }
    }
    _npcDic.clear();
    if (NpcNpde) {
        for (engine::Node* child : NpcNpde->node()->children())
            for (auto* a : child->GetComponents<MapActorBase>())
                if (a->NpcId() != 0) _npcDic[a->NpcId()] = a;
    }
}

MapTargetEvent* MapTargetMgr::GetEventTarget(const std::string& name) const {
    auto it = _mTgEvetDic.find(name);
    if (it != _mTgEvetDic.end()) return it->second;
    engine::Log::Error("can not find MapTargetEvent by name = " + name);
    return nullptr;
}

MapTargetFloorDoor* MapTargetMgr::GetFloorDoorTarget(int floorId) const {
    auto it = _mTgFloorDic.find(floorId);
    if (it != _mTgFloorDic.end()) return it->second;
    engine::Log::Error("can not find MapTargetFloorDoor by floorId = " + std::to_string(floorId));
    return nullptr;
}

MapTargetRoomDoor* MapTargetMgr::GetRoomDoorTarget(int roomId, int toRoomId) const {
    auto from = _mTgRoomList.find(roomId);
    if (from != _mTgRoomList.end()) {
        if (auto d = from->second.find(toRoomId); d != from->second.end()) return d->second;
        auto to = _mTgRoomList.find(toRoomId);
        if (to != _mTgRoomList.end()) {
            for (const auto& [k, door] : to->second) {
                auto mid = _mTgRoomList.find(k);
                if (mid == _mTgRoomList.end() || !mid->second.count(roomId)) continue;
                if (auto d = from->second.find(k); d != from->second.end()) return d->second;
            }
        }
    }
    engine::Log::Error("can not find MapTargetRoomDoor by selfRoomId = " + std::to_string(roomId) +
                       ", toRoomId = " + std::to_string(toRoomId));
    return nullptr;
}

MapActorBase* MapTargetMgr::GetNpcCtl(int npcId) const {
    auto it = _npcDic.find(npcId);
    return it == _npcDic.end() ? nullptr : it->second;
}
