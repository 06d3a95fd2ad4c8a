#pragma once
// A sprite: a region of a texture with a pivot and optional 9-slice borders. A sprite without a
// texture is a placeholder (its address had no image): it draws as a flat rectangle in a colour
// derived from the address, so each missing image keeps a recognisable, stable colour.

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

struct SpriteBorder {  // in sprite pixels
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

struct Sprite {
    std::string address;
    std::shared_ptr<const Texture> texture;  // null: placeholder
    Rect rect;                               // region in texture pixels
    Vec2 pivot{0.5f, 0.5f};                  // fraction of the rect from its top-left corner
    SpriteBorder border;
    float pixelsPerUnit = 100;  // world-space size: rect size / pixelsPerUnit
    Color placeholderColor = Color::White();
    bool painted = false;  // drawn from an art recipe: its box comes from the layout, not its pixels

    bool placeholder() const { return !texture; }
    float width() const { return rect.width; }
    float height() const { return rect.height; }

    static std::shared_ptr<const Sprite> FromTexture(std::shared_ptr<const Texture> texture,
                                                     std::string address = {});
    static std::shared_ptr<const Sprite> Placeholder(std::string address, float w = 100, float h = 100);
};

// The flat colour of a placeholder for this address: a fixed hash of the text, never too dark.
Color PlaceholderColor(const std::string& address);

// Draws the sprite's region into `draw.dst` (draw.src is ignored).
void DrawSprite(Renderer& renderer, const Sprite& sprite, const TextureDraw& draw);
// Draws the sprite as nine slices: corners keep their size, edges and centre stretch. Borders that
// don't fit in `dst` shrink in proportion. Without borders this is DrawSprite.
void DrawSpriteSliced(Renderer& renderer, const Sprite& sprite, const Rect& dst, const Color& tint,
                      bool gray = false);

}  // namespace engine
