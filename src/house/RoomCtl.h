#pragma once
// One room: its interior (MainObj), its locked look (LockNode, with the countdown look "UnLocking"),
// its part actors under ActorNode, its skin pieces and its run type (the house, or a copy shown by
// the skin preview).

#include <map>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Node;
class Transform;
}  // namespace engine
class PartCtl;
class RoomDecorateCtl;
struct RoomInfo;
struct BuildRoomCfg;

enum class RoomRunType { HouseScene = 0, DresView = 1 };

class RoomCtl : public engine::Component {
public:
    int FloorID = 1;
    int RoomID = 1;
    engine::Node* MainObj = nullptr;
    engine::Node* LockNode = nullptr;
    engine::Transform* ActorNode = nullptr;
    engine::Transform* CameraFocusPos = nullptr;
    float CameraFocusScale = 10;
    engine::Node* LockMsgPos = nullptr;
    float DecorateScale = 1;
    engine::Component* PiggyBankCtl = nullptr;  // the room's piggy bank actor, when it has one

    RoomInfo* info = nullptr;
    const BuildRoomCfg* cfg = nullptr;
    std::vector<PartCtl*> partList;
    engine::Node* unlockingNode = nullptr;
    std::map<int, RoomDecorateCtl*> decorates;
    RoomRunType runType = RoomRunType::HouseScene;

    PartCtl* GetPart(int partId) const;
    void SetRunType(RoomRunType type);
    void Refresh();
    void RefreshParts();
    void InitDecorate();
    void ChangeDecorate(int decorateId);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CollectDecorates(engine::Node* n);
    void OnRoomStateChange(int roomId);
};
