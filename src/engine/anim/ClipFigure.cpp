#include "engine/anim/ClipFigure.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteAssets.h"

namespace engine {
namespace {

// Logs a clip that has no motion once per run (the art check reads these lines).
void NoteMissingMotion(const SkeletonData& data, const ClipAnimation& anim) {
    static std::set<std::pair<std::string, std::string>> told;
    if (!ClipMotion::Table()) return;  // the table may still be on its way
    if (told.insert({data.name, anim.name}).second)
        Log::Warning("clip without a motion: " + data.name + " " + anim.name);
}

// The picture of an address when it is ready and painted; null otherwise (a load starts).
std::shared_ptr<const Sprite> Picture(const std::string& address) {
    auto s = SpriteAssets::Peek(address);
    return s && !s->placeholder() ? s : nullptr;
}

// `box` fitted into `room` keeping the picture's aspect, standing on room's bottom centre.
Rect Fit(const Sprite& s, const Rect& room) {
    float k = std::min(room.width / std::max(1.0f, s.width()), room.height / std::max(1.0f, s.height()));
    float w = s.width() * k, h = s.height() * k;
    return {room.x + (room.width - w) / 2, room.Bottom() - h, w, h};
}

void DrawPiece(Renderer& r, const Sprite& s, const Rect& dst, float rotation, Vec2 pivot, const Color& tint,
               bool flipX) {
    if (dst.Empty() || tint.a <= 0) return;
    TextureDraw d;
    d.src = s.rect;
    d.dst = dst;
    d.pivot = pivot;
    d.rotation = rotation;
    d.tint = tint;
    d.flipX = flipX;
    r.DrawTexture(*s.texture, d);
}

}  // namespace

ClipFigure::Frame ClipFigure::At(const SkeletonData& data, const ClipAnimation* anim, float time) {
    Frame f;
    f.picture = kFolder + data.name;
    if (!anim) {
        f.kind = MotionKind::Idle;
        f.pose = ClipMotion::At(MotionKind::Idle, 0, 1);
        return f;
    }
    ClipMotionEntry m = ClipMotion::Of(*anim);
    f.kind = m.kind;
    f.pose = ClipMotion::At(m.kind, time, anim->duration);
    if (m.kind == MotionKind::Frames && anim->frames > 0) {
        float p = anim->duration > 0 ? std::clamp(time / anim->duration, 0.0f, 1.0f) : 1;
        int n = std::min(anim->frames, 1 + static_cast<int>(p * anim->frames));
        f.picture += "/" + anim->name + "_" + std::to_string(n);
    }
    std::string prop = m.prop.empty() ? ClipMotion::DefaultProp(m.kind) : m.prop;
    if (!prop.empty() && f.pose.propAlpha > 0) f.prop = std::string(kFolder) + "Props/" + prop;
    return f;
}

void ClipFigure::Prefetch(const SkeletonData& data, const TrackEntry* entry) {
    if (!Render::Get()) return;  // nothing draws: no pictures to paint
    ClipMotion::RequestTable();
    const ClipAnimation* anim = entry ? entry->animation() : nullptr;
    Frame f = At(data, anim, entry ? entry->AnimationTime() : 0);
    SpriteAssets::Peek(f.picture);
    if (!f.prop.empty()) SpriteAssets::Peek(f.prop);
    if (data.shadow) SpriteAssets::Peek(std::string(kFolder) + "shadow");
}

void ClipFigure::Draw(Renderer& r, const Rect& dst, const SkeletonData& data, const TrackEntry* entry,
                      const Color& tint, bool flipX) {
    if (dst.Empty() || tint.a <= 0) return;
    ClipMotion::RequestTable();
    const ClipAnimation* anim = entry ? entry->animation() : nullptr;
    Frame f = At(data, anim, entry ? entry->AnimationTime() : 0);
    if (anim && f.kind == MotionKind::None) NoteMissingMotion(data, *anim);
    auto body = Picture(f.picture);
    if (!body) return;
    const FigurePose& p = f.pose;
    const float side = flipX ? -1 : 1;  // the pictures face left; a right-facing figure mirrors them
    Rect stand = Fit(*body, dst);
    const float h = stand.height;
    if (data.shadow) {
        if (auto shadow = Picture(std::string(kFolder) + "shadow")) {
            float sw = stand.width * 0.9f * p.shadow, sh = h * 0.1f * p.shadow;
            Color c = tint;
            c.a *= std::clamp(p.shadow, 0.0f, 1.0f) * p.alpha;
            DrawPiece(r, *shadow, {stand.x + stand.width / 2 - sw / 2, stand.Bottom() - sh / 2, sw, sh}, 0, {0.5f, 0.5f}, c,
                      false);
        }
    }
    auto prop = f.prop.empty() ? nullptr : Picture(f.prop);
    auto drawProp = [&] {
        if (!prop) return;
        float ph = h * p.propScaleY, pw = ph * prop->width() / std::max(1.0f, prop->height()) * (p.propScaleX / std::max(0.01f, p.propScaleY));
        float cx = stand.x + stand.width / 2 - side * p.propDx * h;  // props sit on the side the figure faces
        float cy = stand.Bottom() - p.propDy * h - ph / 2;
        Color c = tint;
        c.a *= p.propAlpha;
        DrawPiece(r, *prop, {cx - pw / 2, cy - ph / 2, pw, ph}, 0, {0.5f, 0.5f}, c, false);
    };
    if (p.propBehind) drawProp();
    float w = stand.width * p.scaleX, bh = h * p.scaleY;
    Rect pose{stand.x + stand.width / 2 - w / 2 - side * p.dx * h, stand.Bottom() - bh - p.dy * h, w, bh};
    Color c = tint;
    c.a *= p.alpha;
    // Leaning and lying turn the figure towards where it faces; a mirrored figure turns the other way.
    DrawPiece(r, *body, pose, -side * p.rotation, p.turnAboutCentre ? Vec2{0.5f, 0.5f} : Vec2{0.5f, 1.0f}, c, flipX);
    if (!p.propBehind) drawProp();
}

}  // namespace engine
