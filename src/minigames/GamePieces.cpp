#include "minigames/GamePieces.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "ui/frame/UILayout.h"

namespace GamePieces {

std::string Address(const std::string& view, const std::string& sprite) {
    return "Assets/AddressableAsset/Views/" + view + "/Textures/" + sprite + ".png";
}

engine::Image* Piece(const std::string& view, const std::string& name, engine::Node* parent, engine::Vec2 pos,
                     engine::Vec2 size, const std::string& sprite) {
    engine::Image* img = UILayout::Panel(name, parent, pos, size, {1, 1, 1, 1});
    img->SetRaycastTarget(false);
    img->LoadSprite(Address(view, sprite));
    return img;
}

engine::Node* Flat(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                   engine::Color color) {
    engine::Image* img = UILayout::Panel(name, parent, pos, size, color);
    img->SetRaycastTarget(false);
    return img->node();
}

}  // namespace GamePieces
