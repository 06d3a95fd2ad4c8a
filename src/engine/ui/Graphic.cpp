#include "engine/ui/Graphic.h"

#include <unordered_map>

#include "engine/core/Node.h"

namespace engine {
namespace {

std::unordered_map<uint64_t, std::shared_ptr<Texture>>& Silhouettes() {
    static std::unordered_map<uint64_t, std::shared_ptr<Texture>> s;
    return s;
}

}  // namespace

void ResetSilhouettes() {
    Silhouettes().clear();
}

void Graphic::SetOutline(bool on, Color c, float size) {
    material_ = on ? UiMaterial::Outline : UiMaterial::Normal;
    outlineColor_ = c;
    outlineSize_ = size;
}

RectTransform* Graphic::rectTransform() const {
    return node()->rectTransform();
}

bool Graphic::Raycast(Vec2 screen) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screen);
}

void Graphic::Draw(UiDrawContext& ctx) {
    if (!rectTransform()) return;
    OnDraw(ctx);
}

Color Graphic::DrawColor(const UiDrawContext& ctx) const {
    Color c = color_ * transitionTint_;
    c.a *= ctx.alpha;
    return c;
}

void DrawQuad(Renderer& r, const Texture* texture, const RectF& src, const UiQuad& quad, Color tint,
              bool gray) {
    if (tint.a <= 0 || quad.dst.Empty()) return;
    TextureDraw d;
    d.src = src;
    d.dst = quad.dst;
    d.rotation = quad.rotation;
    d.tint = tint;
    d.gray = gray;
    if (!texture && quad.rotation == 0) {
        r.FillRect(quad.dst, gray ? tint.Grayscale() : tint);  // flat and upright: the fast path
        return;
    }
    if (!texture) {
        d.src = {};
        r.DrawTexture(*Texture::White(), d);
        return;
    }
    r.DrawTexture(*texture, d);
}

std::shared_ptr<Texture> SilhouetteOf(const Texture& texture) {
    auto& cache = Silhouettes();
    auto it = cache.find(texture.id());
    if (it != cache.end()) return it->second;
    std::vector<uint8_t> px = texture.pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255;
    auto out = Texture::FromPixels(texture.width(), texture.height(), std::move(px));
    cache.emplace(texture.id(), out);
    return out;
}

}  // namespace engine
