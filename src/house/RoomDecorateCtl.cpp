/*
 * Splits skin handling into two static steps that RoomDresCtl shares: FindLook resolves a piece to
 * a door skeleton or a sprite, and ShowResource draws a resource on whichever was found. Awake
 * does the first once and DecorateChange repeats the second for each decoration row.
 */
#include "house/RoomDecorateCtl.h"

#include "config/CfgRows.h"
#include "core/skeleton/SpriteSpineHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "house/HouseSprites.h"

void RoomDecorateCtl::FindLook(engine::Component& piece, int drType, const std::string& what, SpriteSpineHelper*& door,
                               engine::SpriteRenderer*& sprite) {
    // Both outputs are cleared first, so at most one is set and ShowResource can choose by the
    // door pointer alone.
    door = nullptr;
    sprite = nullptr;
    if (drType == kDoorType) {
        door = piece.node()->GetComponentInChildren<SpriteSpineHelper>(true);
        if (!door)
            engine::Log::Error(what + " can not find Door Spine! name = " + piece.node()->name() +
                               ", type = " + std::to_string(drType));
        return;
    }
    sprite = piece.node()->GetComponent<engine::SpriteRenderer>();
    if (!sprite)
        engine::Log::Error(what + " can not find SpriteRenderer! name = " + piece.node()->name() +
                           ", type = " + std::to_string(drType));
}

void RoomDecorateCtl::ShowResource(SpriteSpineHelper* door, engine::SpriteRenderer* sprite, const std::string& resource) {
    if (door) {
        // An empty address leaves the old skeleton in place. The name is used twice in the path:
        // c1_amfjmen gives c1_amfjmen/c1_amfjmen_SkeletonData.asset under the door folder.
        if (!HouseSprites::Address(kDoorSpineFolder, resource).empty())
            door->ChangeSpineData(std::string(kDoorSpineFolder) + resource + "/" + resource + "_SkeletonData.asset",
                                  nullptr);
        return;
    }
    if (sprite) HouseSprites::Load(sprite, kTextureFolder, resource);
}

void RoomDecorateCtl::Awake() {
    FindLook(*this, DRType, "room dres", _doorSpine, _sprite);
}

void RoomDecorateCtl::DecorateChange(const DecorationCfg& row) {
    if (!_doorSpine && !_sprite) return;
    decorationId = row.DecorationId;
    ShowResource(_doorSpine, _sprite, row.Resource);
}
