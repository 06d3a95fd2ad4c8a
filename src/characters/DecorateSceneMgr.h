#pragma once
// The dress-up preview scene: shows the room selected in the dress-up window, a copy of the room
// template the house document names by its prefab name, run as a preview (RoomRunType::DresView:
// its dress-up scale, no actors, following RoomDresPreview). Loaded by the boot 2 s after the house.
//
// Each selection (RoomDresSelRoom [floor id, room id]) is a request with its own tag; a template that
// arrives after a newer selection (or after Clean) is dropped, so a slow load never replaces the room
// chosen later, and the room shown is replaced at once, so two loads in one frame never leave two
// rooms. A room without a BuildRoom row loads nothing and the shown room stays.
//
// The scene stands below the house, out of the house camera's sight, on its own sorting layer
// kSortingLayer (a backdrop behind the room). Its own view camera (ViewCamera) draws that layer only,
// into the screen rectangle of the dress-up window's world view (ShowIn), so the world pass of the
// house never draws it; the camera is sized so a room of kRoomWidth units fills the view's width.

#include "engine/core/Component.h"

class RoomCtl;
namespace engine {
class Camera;
class WorldView;
}

class DecorateSceneMgr : public engine::Component {
public:
    static constexpr const char* kSceneAddress = "Assets/AddressableAsset/Views/Decorate/DecorateScene.prefab";
    static inline DecorateSceneMgr* instance = nullptr;
    static constexpr const char* kSortingLayer = "DressPreview";
    static constexpr float kRoomWidth = 6;  // world units of a room

    engine::Node* MainObj = nullptr;
    engine::Node* RoomNode = nullptr;
    engine::Camera* ViewCamera = nullptr;

    void OnSelRoom(int floorId, int roomId);
    void Clean();
    // Shows the scene in `view` through ViewCamera.
    void ShowIn(engine::WorldView& view);
    RoomCtl* ShownRoom() const { return _roomCtl; }
    int ShownRoomId() const;

    static void BuildTemplate(engine::Node& root);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Place(engine::Node* room);
    void RemoveShown();

    RoomCtl* _roomCtl = nullptr;
    int _tag = 0;  // the newest request; a load carrying another tag is stale
};
