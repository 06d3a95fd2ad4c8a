#pragma once
// One skin piece of a room (its wall, floor or door). A door piece (DRType 3) swaps the skeleton of
// the world skeleton helper among its children; any other piece puts the decoration row's picture
// on its own sprite renderer (the old picture stays until the new one has loaded). A piece without
// its renderer or skeleton says so when it wakes and ignores changes. The resource name is confined
// to the asset folder.

#include <string>

#include "engine/core/Component.h"

struct DecorationCfg;
class SpriteSpineHelper;
namespace engine {
class SpriteRenderer;
}

class RoomDecorateCtl : public engine::Component {
public:
    static constexpr const char* kTextureFolder = "Assets/AddressableAsset/Views/House/Textures/Decorate/";
    static constexpr const char* kDoorSpineFolder = "Assets/AddressableAsset/Views/House/Spine/Door/";
    static constexpr int kDoorType = 3;  // DresUpRoomType Door

    int DecorateSubId = 0;
    int DRType = 0;
    int decorationId = 0;  // the decoration now applied, 0 before any

    void DecorateChange(const DecorationCfg& row);

    // Finds the piece's renderer or door skeleton, logging `what` + the piece when there is none.
    static void FindLook(engine::Component& piece, int drType, const std::string& what, SpriteSpineHelper*& door,
                         engine::SpriteRenderer*& sprite);
    // Shows `resource` on the piece: the door skeleton's data, or the picture.
    static void ShowResource(SpriteSpineHelper* door, engine::SpriteRenderer* sprite, const std::string& resource);

protected:
    void Awake() override;

private:
    SpriteSpineHelper* _doorSpine = nullptr;
    engine::SpriteRenderer* _sprite = nullptr;
};
