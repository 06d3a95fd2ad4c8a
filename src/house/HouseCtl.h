#pragma once
// The house scene's root: the floors under FloorNode, the lookups of floors, rooms and parts, the
// depth sort of every MapActorBase (every 0.2 s from 1.2 s after start), the walk grid's scan and
// the two scene effects (part upgraded, room unlocked).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Node;
class Transform;
}  // namespace engine
class FloorCtl;
class RoomCtl;
class PartCtl;
class MapActorBase;

class HouseCtl : public engine::Component {
public:
    static inline HouseCtl* instance = nullptr;
    static constexpr int kSortBase = 1000;
    static constexpr float kSortInterval = 0.2f;
    static constexpr float kEffectLife = 1.0f;  // seconds an effect object stays shown

    engine::Transform* FloorNode = nullptr;
    engine::Transform* carPos = nullptr;
    engine::Node* PathNode = nullptr;      // the path graph object
    engine::Transform* ObstacleNode = nullptr;  // children: boxes the grid scan blocks (position, scale = size)
    engine::Node* UnlockEndEff = nullptr;
    engine::Node* UpdateEff = nullptr;
    engine::Transform* Guide606CamerPos = nullptr;

    std::vector<FloorCtl*> floorList;
    std::vector<MapActorBase*> sortList;

    FloorCtl* GetFloorCtl(int floorId) const;
    RoomCtl* GetRoom(int roomId) const;
    PartCtl* GetPart(int partId) const;
    void AddSortActor(MapActorBase* actor);
    void RemoveSortActor(MapActorBase* actor);
    // Orders by PosY, the greater first, keeping the present order of equal keys (a stable sort:
    // no flicker between actors at one height); the actor at i gets 1000 + i.
    void SortActors();
    void PlayUpdateEff(engine::Vec3 position);
    void PlayUnlockEndEff(engine::Vec3 position);
    void ScanGraph();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlayEff(engine::Node* eff, float& life, engine::Vec3 position);
    float _updateLife = 0, _unlockLife = 0;
};
