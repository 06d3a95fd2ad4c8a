/*
 * Builds a replay window's pictures and flat shapes through UILayout, with their raycasts turned
 * off. Performer builds on Piece, which gets its sprite path from Address.
 */
#include "minigames/GamePieces.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/frame/UILayout.h"

namespace GamePieces {

std::string Address(const std::string& view, const std::string& sprite) {
    return "Assets/AddressableAsset/Views/" + view + "/Textures/" + sprite + ".png";
}

engine::Image* Piece(const std::string& view, const std::string& name, engine::Node* parent, engine::Vec2 pos,
                     engine::Vec2 size, const std::string& sprite) {
    // White leaves the sprite's own colours unchanged.
    engine::Image* img = UILayout::Panel(name, parent, pos, size, {1, 1, 1, 1});
    img->SetRaycastTarget(false);
    img->LoadSprite(Address(view, sprite));
    return img;
}

engine::Text* Performer(const std::string& view, const std::string& name, engine::Node* parent, engine::Vec2 pos,
                        engine::Vec2 size, const std::string& sprite, const std::string& clip) {
    engine::Image* img = Piece(view, name, parent, pos, size, sprite);
    // The text is a child of the picture, so it moves with it, and the picture can be reached from
    // the returned text through its parent.
    engine::Text* state = UILayout::Label("clip", img->node(), {0, 0}, {size.x, 40}, clip, 22);
    // Hiding the node stops the drawing, but the text component still holds its string.
    state->node()->SetActive(false);
    return state;
}

engine::Node* Flat(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                   engine::Color color) {
    engine::Image* img = UILayout::Panel(name, parent, pos, size, color);
    img->SetRaycastTarget(false);
    return img->node();
}

}  // namespace GamePieces
