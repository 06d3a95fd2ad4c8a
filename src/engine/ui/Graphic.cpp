/*
 * Turns shapes in a node's local space into screen quads and hands them to the renderer. The local
 * drawing helpers convert their geometry through the rect transform and end in DrawQuad, which
 * chooses between a plain fill and a textured draw. They use the rect transform unchecked, relying
 * on Draw to skip OnDraw when there is none. The disc and the silhouettes are built on first use
 * and shared by all graphics; only the silhouettes can be reset.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

std::unordered_map<uint64_t, std::shared_ptr<Texture>>& Silhouettes() {
    static std::unordered_map<uint64_t, std::shared_ptr<Texture>> s;
    return s;
}

// A white disc with a soft edge, for round dots and line caps.
const std::shared_ptr<Texture>& Disc() {
    static std::shared_ptr<Texture> disc = [] {
        constexpr int kSize = 64;
        std::vector<uint8_t> px(kSize * kSize * 4, 255);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
                // Distance from the pixel's centre to the rim, positive inside. The half added
                // below centres the one-pixel fade on the rim: a distance of 0 gives alpha 127,
                // while 0.5 or more gives 255.
                float edge = kSize / 2.0f - std::sqrt(dx * dx + dy * dy);
                px[(y * kSize + x) * 4 + 3] = static_cast<uint8_t>(std::clamp(edge + 0.5f, 0.0f, 1.0f) * 255);
            }
        return Texture::FromPixels(kSize, kSize, std::move(px));
    }();
    return disc;
}

}  // namespace

void ResetSilhouettes() {
    // Drops only the cache's references; a silhouette still held elsewhere lives on.
    Silhouettes().clear();
}

void Graphic::SetOutline(bool on, Color c, float size) {
    // One field holds the material, so switching the outline on or off also ends gray.
    material_ = on ? UiMaterial::Outline : UiMaterial::Normal;
    outlineColor_ = c;
    outlineSize_ = size;
}

void Graphic::MarkLayoutDirty() {
    if (Node* n = node()) n->MarkLayoutDirty();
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

void Graphic::DrawLocalRect(UiDrawContext& ctx, const Rect& local, Color tint, const Texture* tex,
                            Rect src) const {
    DrawQuad(ctx.renderer, tex, src, LocalRectToScreen(*rectTransform(), local), tint, gray());
}

void Graphic::DrawLocalLine(UiDrawContext& ctx, Vec2 from, Vec2 to, float width, Color tint) const {
    const RectTransform& rt = *rectTransform();
    Vec2 d = to - from;
    float len = d.Length();
    if (len <= 0 || width <= 0) return;
    Vec3 s = rt.lossyScale();
    // The quad is placed by its centre, so the midpoint is what gets transformed; length and width
    // are scaled separately below.
    Vec2 c = Screen::UiToScreen(rt.TransformPoint(Vec3((from + to) / 2)).xy());
    float angle = std::atan2(d.y, d.x) * 180 / 3.14159265f;
    float w = len * std::fabs(s.x), h = width * std::fabs(s.y);
    // The angle was measured with y up and the quad lives in y-down screen space, hence the minus
    // sign.
    UiQuad q{{c.x - w / 2, c.y - h / 2, w, h}, -(rt.rotation() + angle)};
    if (q.rotation == 0) q.rotation = 0;  // no negative zero: upright lines take the fast path
    DrawQuad(ctx.renderer, nullptr, {}, q, tint, gray());
}

void Graphic::DrawLocalDisc(UiDrawContext& ctx, Vec2 centre, float radius, Color tint) const {
    if (radius <= 0) return;
    Rect local{centre.x - radius, centre.y - radius, radius * 2, radius * 2};
    DrawQuad(ctx.renderer, Disc().get(), {}, LocalRectToScreen(*rectTransform(), local), tint, gray());
}

Color Graphic::DrawColor(const UiDrawContext& ctx) const {
    Color c = color_ * transitionTint_;
    c.a *= ctx.alpha;
    return c;
}

void DrawQuad(Renderer& r, const Texture* texture, const Rect& src, const UiQuad& quad, Color tint,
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
        // The plain fill takes no rotation, so a rotated flat quad is drawn as a tinted white
        // texture.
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
    // Works on a copy of the pixels and leaves every fourth byte, the alpha, as it was, so the
    // tint alone sets the colour of the shape.
    for (size_t i = 0; i + 3 < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255;
    auto out = Texture::FromPixels(texture.width(), texture.height(), std::move(px));
    cache.emplace(texture.id(), out);
    return out;
}

}  // namespace engine
