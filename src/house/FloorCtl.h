#pragma once
// One floor of the house: its rooms under RoomNode; MainObj is shown while the floor is open or is
// the next one to unlock (which shows its locked look).

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Node;
class Transform;
}  // namespace engine
class RoomCtl;
class PartCtl;
struct FloorInfo;

class FloorCtl : public engine::Component {
public:
    int FloorID = 1;
    engine::Transform* RoomNode = nullptr;
    engine::Node* MainObj = nullptr;
    engine::Node* LockMsgPos = nullptr;
    std::vector<RoomCtl*> roomList;
    FloorInfo* info = nullptr;

    RoomCtl* GetRoom(int roomId) const;
    PartCtl* GetPart(int partId) const;
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnFloorStateChange(int floorId);
};
