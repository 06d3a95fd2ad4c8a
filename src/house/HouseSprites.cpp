/*
 * Turns a content name into a picture address and puts the picture on a renderer, with a
 * placeholder for a refused name.
 */
#include "house/HouseSprites.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "house/HouseDoc.h"

std::string HouseSprites::Address(const std::string& folder, const std::string& resource) {
    if (house::HouseDocs::SafeName(resource)) return folder + resource + ".png";
    static std::set<std::string> logged;
    // insert reports true only for a new name, so a bad name used by many pieces logs once per
    // run.
    if (logged.insert(resource).second)
        engine::Log::Error("HouseSprites: refused the resource name \"" + resource + "\" (not a plain file name)");
    return {};
}

void HouseSprites::Load(engine::SpriteRenderer* renderer, const std::string& folder, const std::string& resource) {
    std::string address = Address(folder, resource);
    if (address.empty()) {
        renderer->SetSprite(engine::Sprite::Placeholder(folder + "refused"));
        return;
    }
    // The load may finish after the renderer is gone; the handle then yields null and the picture
    // is dropped.
    engine::Handle<engine::SpriteRenderer> handle(renderer);
    engine::SpriteAssets::Load(address, [handle, resource](std::shared_ptr<const engine::Sprite> sprite) {
        engine::SpriteRenderer* sr = handle.get();
        if (!sr) return;
        sr->SetSprite(std::move(sprite));
        sr->node()->SetName(resource);
    });
}
