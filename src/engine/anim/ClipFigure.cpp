#include "engine/anim/ClipFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextCache.h"

namespace engine {
namespace {

// The label texture of `text` at `size` (the UI text cache keeps it), or null without a font.
std::shared_ptr<const Texture> Label(const std::string& text, int size) {
    TextSettings s;
    s.text = text;
    s.fontSize = size;
    s.rich = false;
    s.color = Color::White();
    auto block = TextCache::Get(s);
    return block ? block->texture : nullptr;
}

void DrawLabel(Renderer& r, const std::string& text, float cx, float y, float maxW, int size,
               const Color& c) {
    auto tex = Label(text, size);
    if (!tex) return;
    float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    if (w > maxW && maxW > 0) {
        h *= maxW / w;
        w = maxW;
    }
    TextureDraw d;
    d.dst = {cx - w / 2, y, w, h};
    d.tint = c;
    r.DrawTexture(*tex, d);
}

}  // namespace

void ClipFigure::FillRounded(Renderer& r, const Rect& b, float radius, const Color& color) {
    float rad = std::clamp(radius, 0.0f, std::min(b.width, b.height) / 2);
    int rows = static_cast<int>(std::ceil(rad));
    if (rows <= 0) {
        r.FillRect(b, color);
        return;
    }
    r.FillRect({b.x, b.y + rad, b.width, b.height - 2 * rad}, color);
    // Corner rows, one pixel high, narrowed along the quarter circles.
    float step = rad / rows;
    for (int i = 0; i < rows; ++i) {
        float dy = rad - (i + 0.5f) * step;
        float inset = rad - std::sqrt(std::max(0.0f, rad * rad - dy * dy));
        r.FillRect({b.x + inset, b.y + i * step, b.width - 2 * inset, step}, color);
        r.FillRect({b.x + inset, b.Bottom() - (i + 1) * step, b.width - 2 * inset, step}, color);
    }
}

void ClipFigure::Draw(Renderer& r, const Rect& dst, const SkeletonData& data, const std::string& clip,
                      const Color& tint) {
    if (dst.Empty()) return;
    Color body = data.color * tint;
    FillRounded(r, dst, std::min(dst.width, dst.height) * 0.15f, body);
    // Labels in black or white, whichever stands out from the body.
    Color ink = body.Luma() > 0.55f ? Color{0, 0, 0, tint.a} : Color{1, 1, 1, tint.a};
    int size = std::clamp(static_cast<int>(dst.height / 8), 10, 28);
    float cx = dst.x + dst.width / 2;
    DrawLabel(r, data.name, cx, dst.y + dst.height * 0.5f - size * 1.3f, dst.width * 0.9f, size, ink);
    DrawLabel(r, clip, cx, dst.y + dst.height * 0.5f + size * 0.2f, dst.width * 0.9f,
              std::max(10, size * 3 / 4), ink);
}

}  // namespace engine
