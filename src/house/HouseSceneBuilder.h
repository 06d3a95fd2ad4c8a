#pragma once
// Makes the house scene's node tree from the house documents: the camera, the floors, rooms, parts,
// doors and skin pieces, the spots, the obstacle boxes of the walk grid, the clouds, the effects and
// the label canvas. It fills a detached root, so every component wakes with its fields set once the
// caller gives the root a parent.

#include <string>

#include "house/HouseDoc.h"

namespace engine {
class Node;
}

class HouseSceneBuilder {
public:
    static constexpr const char* kRoomFolder = "Assets/AddressableAsset/Views/House/Textures/Rooms/";
    static constexpr const char* kFloorFolder = "Assets/AddressableAsset/Views/House/Textures/Floors/";

    // The room templates: one per room the house document places, by its prefab name (the dress-up
    // preview loads them; they are registered when the house is built).
    static constexpr const char* kRoomPrefabFolder = "Assets/AddressableAsset/Views/House/Prefab/Rooms/";
    static std::string RoomTemplateAddress(const std::string& prefab) { return kRoomPrefabFolder + prefab + ".prefab"; }

    static void Build(engine::Node& root, const house::HouseDoc& doc);
    // The template builder registered for the house scene's address: loads the documents (on the
    // asset workers), validates them against the tables and builds; a bad document logs and builds
    // nothing.
    static void BuildTemplate(engine::Node& root);
};
