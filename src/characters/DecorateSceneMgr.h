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
// While MainObj is shown it stands in front of the house camera, over the house (its own sorting
// layer kSortingLayer, a backdrop behind the room), in the upper part of the screen that the
// dress-up window leaves open, scaled so a room of kRoomWidth units fills kShownWidth pixels.

#include "engine/core/Component.h"

class RoomCtl;

class DecorateSceneMgr : public engine::Component {
public:
    static constexpr const char* kSceneAddress = "Assets/AddressableAsset/Views/Decorate/DecorateScene.prefab";
    static inline DecorateSceneMgr* instance = nullptr;
    static constexpr const char* kSortingLayer = "DressPreview";
    static constexpr float kScreenY = 330;     // design pixels above the screen's centre
    static constexpr float kShownWidth = 600;  // design pixels
    static constexpr float kRoomWidth = 6;     // world units of a room

    engine::Node* MainObj = nullptr;
    engine::Node* RoomNode = nullptr;

    void OnSelRoom(int floorId, int roomId);
    void Clean();
    RoomCtl* ShownRoom() const { return _roomCtl; }
    int ShownRoomId() const;

    static void BuildTemplate(engine::Node& root);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Place(engine::Node* room);
    void RemoveShown();

    RoomCtl* _roomCtl = nullptr;
    int _tag = 0;  // the newest request; a load carrying another tag is stale
};
