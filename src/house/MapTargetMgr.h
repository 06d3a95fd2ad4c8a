#pragma once
// Indexes the spots under TargetNode and the characters under NpcNpde when the scene wakes, and
// answers the lookups of the characters, the home screen and the party, including the room
// routing: the door out of a room towards another, directly or through one room between; and the
// characters' weighted choice of their next interaction and the gathering of called characters.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}
class MapTargetEvent;
class MapTargetFloorDoor;
class MapTargetRoomDoor;
class MapNpc;
struct SenceInteractionCfg;

class MapTargetMgr : public engine::Component {
public:
    static inline MapTargetMgr* instance = nullptr;

    engine::Transform* TargetNode = nullptr;
    engine::Transform* NpcNpde = nullptr;

    MapTargetEvent* GetEventTarget(const std::string& name) const;
    MapTargetFloorDoor* GetFloorDoorTarget(int floorId) const;
    MapTargetRoomDoor* GetRoomDoorTarget(int roomId, int toRoomId) const;
    MapNpc* GetNpcCtl(int npcId) const;
    const std::vector<MapNpc*>& Npcs() const { return _npcList; }  // in child order

    // The next interaction of `roleId`, drawn by weight among its open rows whose spot exists, is
    // not busy and is not in the character's cooldown; none (with an error line) without candidates.
    const SenceInteractionCfg* GetRandomInteractionCfg(int roleId, const MapNpc& npc) const;
    // The characters of `npcIds`, in order, that are in the scene, unlocked and free to answer.
    std::vector<MapNpc*> CallEventNpc(const std::vector<int>& npcIds) const;
    void Index();  // (re)builds the maps from the two nodes

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::map<std::string, MapTargetEvent*> _mTgEvetDic;
    std::map<int, MapTargetFloorDoor*> _mTgFloorDic;
    std::map<int, std::map<int, MapTargetRoomDoor*>> _mTgRoomList;
    std::map<int, MapNpc*> _npcDic;
    std::vector<MapNpc*> _npcList;
};
