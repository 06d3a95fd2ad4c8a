/*
 * Keeps a global list of enabled sprite renderers and draws them through cameras. For each pass
 * DrawOrder sorts the list afresh, DrawThrough filters it by sprite, culling mask and the pass's
 * own condition, and Placement turns the node's transform into a screen quad. DrawWorld and
 * DrawView split the sorting layers between them, so a layer claimed by a view camera stays out of
 * the world pass.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {

struct RendererState {
    std::vector<SpriteRenderer*> enabled;
    uint64_t nextSeq = 1;
};

RendererState& State() {
    static RendererState s;
    return s;
}

// A quad that can't touch `view`, whatever its rotation.
bool Outside(const Rect& r, const Rect& view) {
    float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    float radius = std::hypot(r.width, r.height) / 2;
    return cx + radius < view.x || cy + radius < view.y || cx - radius > view.Right() ||
           cy - radius > view.Bottom();
}

// Draws the sprites `camera` sees, in draw order, that `wanted` keeps.
template <class Keep>
void DrawThrough(Renderer& renderer, const Camera& camera, Keep wanted) {
    Rect view = camera.viewport();
    for (SpriteRenderer* r : SpriteRenderer::DrawOrder()) {
        // The mask with 31 keeps the shift inside 32 bits, so layer 33 tests the same bit as layer
        // 1.
        if (!r->sprite() || !(camera.cullingMask() & (1u << (r->node()->layer() & 31))) || !wanted(*r)) continue;
        TextureDraw d = r->Placement(camera);
        if (Outside(d.dst, view)) continue;
        DrawSprite(renderer, *r->sprite(), d);
    }
}

}  // namespace

TextureDraw SpriteRenderer::Placement(const Camera& camera) const {
    TextureDraw d;
    if (!sprite_) return d;
    const Transform* t = transform();
    Vec3 scale = t->lossyScale();
    float toScreen = camera.pixelsPerUnit() / sprite_->pixelsPerUnit;
    float w = sprite_->width() * std::fabs(scale.x) * toScreen;
    float h = sprite_->height() * std::fabs(scale.y) * toScreen;
    // A flip and a negative scale cancel each other out. The size above uses the absolute scale,
    // so mirroring is carried by these flags alone.
    d.flipX = flipX_ != (scale.x < 0);
    d.flipY = flipY_ != (scale.y < 0);
    // The mirrored image has its pivot on the other side of the quad.
    d.pivot = {d.flipX ? 1 - sprite_->pivot.x : sprite_->pivot.x,
               d.flipY ? 1 - sprite_->pivot.y : sprite_->pivot.y};
    Vec2 at = camera.WorldToScreenPoint(t->position());
    // For example, 200 pixels at 100 per unit, scale 1 and a camera at 50 give w = 100. A pivot x
    // of 0.25, flipped, becomes 0.75, so with at.x = 300 the quad starts at 225.
    d.dst = {at.x - d.pivot.x * w, at.y - d.pivot.y * h, w, h};
    d.rotation = -t->rotation();  // world turns counter-clockwise (y up); the screen clockwise
    d.tint = color_;
    d.gray = gray_;
    return d;
}

std::vector<SpriteRenderer*> SpriteRenderer::DrawOrder() {
    struct Key {
        int layer, order;
        float z;
        uint64_t seq;
        SpriteRenderer* r;
    };
    std::vector<Key> keys;
    for (SpriteRenderer* r : State().enabled) {
        if (r->node()->coveredInHierarchy()) continue;
        keys.push_back(
            {SortingLayers::Rank(r->layer_), r->order_, r->transform()->position().z, r->enableSeq_, r});
    }
    // The keys hold each layer's rank, so names are not looked up again in every comparison.
    // std::sort is not stable; the unique enable number settles ties, which keeps equal sprites
    // from swapping between frames.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther from the camera first
        return a.seq < b.seq;
    });
    std::vector<SpriteRenderer*> out;
    out.reserve(keys.size());
    for (auto& k : keys) out.push_back(k.r);
    return out;
}

void SpriteRenderer::DrawWorld(Renderer& renderer) {
    Camera* camera = Camera::main();
    if (!camera) return;
    std::vector<Camera*> views = Camera::Views();
    if (views.empty()) {
        DrawThrough(renderer, *camera, [](const SpriteRenderer&) { return true; });
        return;
    }
    // Sprites on a layer that some view draws are left out here, or they would appear twice.
    DrawThrough(renderer, *camera, [&views](const SpriteRenderer& r) {
        return std::none_of(views.begin(), views.end(), [&r](Camera* v) { return v->DrawsLayer(r.layer_); });
    });
}

void SpriteRenderer::DrawView(Renderer& renderer, const Camera& camera) {
    renderer.PushClip(camera.viewport());
    DrawThrough(renderer, camera, [&camera](const SpriteRenderer& r) { return camera.DrawsLayer(r.layer_); });
    renderer.PopClip();
}

void SpriteRenderer::OnEnable() {
    // Enabling again takes a new number, so the renderer moves in front of others that tie with
    // it.
    enableSeq_ = State().nextSeq++;
    State().enabled.push_back(this);
}

void SpriteRenderer::OnDisable() {
    // The list holds raw pointers, so a renderer has to leave it before it is destroyed. After a
    // Reset there is nothing to erase, which does no harm.
    std::erase(State().enabled, this);
}

void SpriteRenderer::Reset() {
    State() = {};
}

}  // namespace engine
