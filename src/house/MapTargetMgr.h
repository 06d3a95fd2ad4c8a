#pragma once
// Indexes the spots under TargetNode and the characters under NpcNpde when the scene wakes, and
// answers the lookups of the characters, the home screen and the party, including the room
// routing: the door out of a room towards another, directly or through one room between.

#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}
class MapTargetEvent;
class MapTargetFloorDoor;
class MapTargetRoomDoor;
class MapActorBase;

class MapTargetMgr : public engine::Component {
public:
    static inline MapTargetMgr* instance = nullptr;

    engine::Transform* TargetNode = nullptr;
    engine::Transform* NpcNpde = nullptr;

    MapTargetEvent* GetEventTarget(const std::string& name) const;
    MapTargetFloorDoor* GetFloorDoorTarget(int floorId) const;
    MapTargetRoomDoor* GetRoomDoorTarget(int roomId, int toRoomId) const;
    MapActorBase* GetNpcCtl(int npcId) const;
    void Index();  // (re)builds the maps from the two nodes

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<std::string, MapTargetEvent*> _mTgEvetDic;
    std::map<int, MapTargetFloorDoor*> _mTgFloorDic;
    std::map<int, std::map<int, MapTargetRoomDoor*>> _mTgRoomList;
    std::map<int, MapActorBase*> _npcDic;
};
