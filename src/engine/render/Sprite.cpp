/*
 * Builds sprites from textures or, without one, from an address alone, and turns them into
 * DrawTexture calls. The missing texture is what marks a placeholder, and both draw functions test
 * for it before they touch the texture. Sliced drawing falls back to the plain draw when there are
 * no borders to keep.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<const Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture,
                                                  std::string address) {
    if (!texture) return Placeholder(std::move(address));
    auto s = std::make_shared<Sprite>();
    // The size is read before the next line moves the texture away.
    s->rect = {0, 0, float(texture->width()), float(texture->height())};
    s->texture = std::move(texture);
    s->address = std::move(address);
    return s;
}

std::shared_ptr<const Sprite> Sprite::Placeholder(std::string address, float w, float h) {
    auto s = std::make_shared<Sprite>();
    s->rect = {0, 0, w, h};
    s->placeholderColor = PlaceholderColor(address);
    s->address = std::move(address);
    return s;
}

Color PlaceholderColor(const std::string& address) {
    uint32_t h = 2166136261u;  // FNV-1a: the same colour on every run and platform
    // The bytes are taken as unsigned, since a signed char above 127 would extend its sign and
    // change the hash between platforms. The multiplication wraps at 32 bits.
    for (unsigned char c : address) h = (h ^ c) * 16777619u;
    // Channels from the hash bytes, lifted into 64..255 so a placeholder never reads as a black hole.
    auto channel = [&](int shift) { return uint8_t(64 + ((h >> shift) & 0xFF) * 191 / 255); };
    // A hash byte of 0 gives 64, 128 gives 159 and 255 gives 255.
    return Color::FromBytes(channel(0), channel(8), channel(16));
}

void DrawSprite(Renderer& renderer, const Sprite& sprite, const TextureDraw& draw) {
    TextureDraw d = draw;
    if (sprite.placeholder()) {
        d.src = {};
        d.tint = sprite.placeholderColor * draw.tint;
        // The white texture has no colour to remove, so gray is applied to the finished tint,
        // after the multiplication, and the flag is then cleared.
        if (d.gray) d.tint = d.tint.Grayscale();
        d.gray = false;
        renderer.DrawTexture(*Texture::White(), d);
        return;
    }
    d.src = sprite.rect;
    renderer.DrawTexture(*sprite.texture, d);
}

void DrawSpriteSliced(Renderer& renderer, const Sprite& sprite, const Rect& dst, const Color& tint,
                      bool gray) {
    const SpriteBorder& b = sprite.border;
    if (sprite.placeholder() || !b.Any()) {
        TextureDraw d;
        d.dst = dst;
        d.tint = tint;
        d.gray = gray;
        DrawSprite(renderer, sprite, d);
        return;
    }
    // Destination borders, shrunk when the target is smaller than both borders together.
    float sx = b.left + b.right > dst.width ? dst.width / (b.left + b.right) : 1;
    // With borders of 20 and 20 in a height of 20, sy is 0.5: each border gets 10 and the middle
    // row has no height, so the loop skips it.
    float sy = b.top + b.bottom > dst.height ? dst.height / (b.top + b.bottom) : 1;
    const Rect& r = sprite.rect;
    float srcX[4] = {r.x, r.x + b.left, r.Right() - b.right, r.Right()};
    float srcY[4] = {r.y, r.y + b.top, r.Bottom() - b.bottom, r.Bottom()};
    float dstX[4] = {dst.x, dst.x + b.left * sx, dst.Right() - b.right * sx, dst.Right()};
    float dstY[4] = {dst.y, dst.y + b.top * sy, dst.Bottom() - b.bottom * sy, dst.Bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            TextureDraw d;
            d.src = {srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            d.dst = {dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            if (d.src.Empty() || d.dst.Empty()) continue;
            d.tint = tint;
            d.gray = gray;
            renderer.DrawTexture(*sprite.texture, d);
        }
    }
}

}  // namespace engine
