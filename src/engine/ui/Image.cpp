/*
 * Turns a sprite or texture into tinted quads on the rect its transform gives. Image's OnDraw
 * works out tint, source region and local rect once, draws the outline copies when asked, then
 * hands the same values to the sliced, simple or filled path. Local rects have y up while texture
 * regions have y down, so code that cuts out a part flips the vertical fraction. A radial fill is
 * drawn by asking FillCovers about each cell, so the picture follows the same rule as a query for
 * a point. A null texture passes through all of this as a flat quad.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/render/SpriteAssets.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The sprite's texture region, or none for a flat quad.
const Texture* TextureOf(const Sprite* s) {
    // The pointer is borrowed: the sprite's own shared pointer keeps the texture alive while it is
    // drawn.
    return s && s->texture ? s->texture.get() : nullptr;
}

// A radial fill: its centre (fractions of the rect), the direction it starts from and its sweep.
struct Radial {
    float cx, cy, startAngle, sweep;
};

// Angles are in radians, counter-clockwise from the right, in a space where the rect is one unit
// wide and high with y up.
Radial RadialFor(Image::FillMethod m, int origin) {
    // C++ keeps the sign in a remainder, so 4 is added and the remainder taken again: -1 becomes 3
    // and 5 becomes 1. The tables below are then indexed within 0..3.
    origin = ((origin % 4) + 4) % 4;
    switch (m) {
        case Image::FillMethod::Radial90: {
            static constexpr float kC[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // Going clockwise from origin 0, the bottom-left corner, the sweep starts at 90
            // degrees, up the left edge, and ends at 0, along the bottom.
            static constexpr float kStart[4] = {90, 0, 270, 180};  // the edge the fill leaves from
            return {kC[origin][0], kC[origin][1], kStart[origin] * kPi / 180, kPi / 2};
        }
        case Image::FillMethod::Radial180: {
            static constexpr float kC[4][2] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            // The centre lies in the middle of an edge and the start runs along that edge: origin
            // 0 goes clockwise from 180 degrees (left) over the top to 0 (right).
            static constexpr float kStart[4] = {180, 90, 0, 270};
            return {kC[origin][0], kC[origin][1], kStart[origin] * kPi / 180, kPi};
        }
        default: {
            static constexpr float kStart[4] = {270, 0, 90, 180};  // bottom, right, top, left
            return {0.5f, 0.5f, kStart[origin] * kPi / 180, 2 * kPi};
        }
    }
}

// Source regions are whole texels when drawn: a thin slice of a small sprite keeps the one texel
// under its middle instead of vanishing.
Rect AtLeastOneTexel(Rect r, const Rect& bounds) {
    // A region at 10 that is 0.4 long has its middle at 10.2, so it becomes texel 10, one long.
    // The upper limit of hi - 1 keeps that texel inside the sprite, away from its neighbours in a
    // shared texture; the inner max keeps the clamp's limits in order when the bounds are under
    // one texel.
    auto widen = [](float& pos, float& len, float lo, float hi) {
        if (len >= 1) return;
        float mid = pos + len / 2;
        pos = std::clamp(std::floor(mid), lo, std::max(lo, hi - 1));
        len = 1;
    };
    widen(r.x, r.width, bounds.x, bounds.Right());
    widen(r.y, r.height, bounds.y, bounds.Bottom());
    return r;
}

}  // namespace

void Image::LoadSprite(const std::string& address) {
    // The newest request wins. If a first load takes ticket 1 and a second takes ticket 2, a late
    // answer to the first no longer matches and is dropped.
    int ticket = ++loadTicket_;
    Handle<Component> self(this);
    SpriteAssets::Load(address, [this, self, ticket](std::shared_ptr<const Sprite> s) {
        // The handle is tested first because loadTicket_ is read through the captured this, which
        // must still exist.
        if (self && ticket == loadTicket_) SetSprite(std::move(s));
    });
}

void Image::SetNativeSize() {
    if (!sprite_ || !rectTransform()) return;
    rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->width());
    rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->height());
}

// Gives the rect really drawn, centred in the transform's rect when the aspect is kept. A sliced
// image keeps the full rect, and a sprite without a positive size does too, which avoids dividing
// by zero.
Rect Image::DrawRect() const {
    Rect r = rectTransform()->rect();
    if (!preserveAspect_ || !sprite_ || sprite_->width() <= 0 || sprite_->height() <= 0 ||
        type_ == Type::Sliced)
        return r;
    float aspect = sprite_->width() / sprite_->height();
    // The rect is wider than the sprite, so height decides. A square sprite in a 200 by 100 rect
    // is drawn 100 wide, starting 50 in from the left.
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    // Here width decides: the same sprite in a 100 by 200 rect is 100 high, 50 up from the bottom.
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

// Full and empty are settled before any geometry, so rounding at the edges can't leave a hole in a
// full image or a speck in an empty one.
bool Image::FillCovers(float u, float v) const {
    float a = fillAmount_;
    if (a >= 1) return true;
    if (a <= 0) return false;
    switch (fillMethod_) {
        case FillMethod::Horizontal:
            return fillOrigin_ == 1 ? u >= 1 - a : u <= a;
        case FillMethod::Vertical:
            return fillOrigin_ == 1 ? v >= 1 - a : v <= a;
        default: {
            Radial r = RadialFor(fillMethod_, fillOrigin_);
            // The angle is measured in fractions, not pixels, so in a rect that isn't square 45
            // degrees from a corner follows the rect's diagonal.
            float ang = std::atan2(v - r.cy, u - r.cx);
            float from = fillClockwise_ ? r.startAngle - ang : ang - r.startAngle;
            // The difference can be as low as -2.5 pi. Adding two full turns makes it positive
            // before fmod, which would otherwise return a negative remainder.
            from = std::fmod(from + 4 * kPi, 2 * kPi);
            if (r.sweep < 2 * kPi && from > r.sweep + 1e-4f) from -= 2 * kPi;  // just behind the start
            // For Radial90 from origin 0, clockwise and half filled, the limit is 45 degrees past
            // the start at 90. The point (0.25, 0.75) lies at about 72 degrees, 18 past the start,
            // and is shown; (0.75, 0.25) is 72 past it and isn't. The small tolerance keeps points
            // on the starting edge.
            return from >= -1e-4f && from <= a * r.sweep;
        }
    }
}

void Image::OnDraw(UiDrawContext& ctx) {
    Color tint = DrawColor(ctx);
    // A fully transparent tint ends the draw here, before the outline as well.
    if (tint.a <= 0) return;
    const Sprite* s = sprite_.get();
    const Texture* tex = TextureOf(s);
    if (s && !tex) tint = tint * s->placeholderColor;
    Rect src = tex ? s->rect : Rect{};
    Rect local = DrawRect();
    bool grayDraw = material() == UiMaterial::Gray;
    // The outline is eight shifted copies of the shape, drawn before the image so that the image
    // covers their middle.
    if (material() == UiMaterial::Outline && outlineSize() > 0) {
        std::shared_ptr<Texture> shape = tex ? SilhouetteOf(*tex) : nullptr;
        Color oc = outlineColor();
        // The outline fades together with the image.
        oc.a *= tint.a;
        // Dividing by the scale keeps the outline's thickness the same at different scales: size 2
        // at scale 0.5 gives a shift of 4 local units. The lower bound avoids dividing by zero.
        float d = outlineSize() / std::max(std::fabs(rectTransform()->lossyScale().x), 1e-6f);
        static constexpr float kDirs[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                              {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
        for (auto& dir : kDirs) {
            Rect o{local.x + dir[0] * d, local.y + dir[1] * d, local.width, local.height};
            if (type_ == Type::Filled)
                DrawFilled(ctx, o, oc, shape.get(), src, false);
            else
                DrawSimple(ctx, o, oc, shape.get(), src, false);
        }
    }
    // A sliced image without borders has nothing to slice and falls through to the simple path.
    if (type_ == Type::Sliced && s && s->border.Any()) {
        UiQuad q = LocalRectToScreen(*rectTransform(), local);
        DrawSpriteSliced(ctx.renderer, *s, q.dst, tint, grayDraw);
        return;
    }
    if (type_ == Type::Filled)
        DrawFilled(ctx, local, tint, tex, src, grayDraw);
    else
        DrawSimple(ctx, local, tint, tex, src, grayDraw);
}

void Image::DrawSimple(UiDrawContext& ctx, const Rect& local, Color tint, const Texture* tex, Rect src,
                       bool gray) {
    DrawQuad(ctx.renderer, tex, src, LocalRectToScreen(*rectTransform(), local), tint, gray);
}

// Cuts the image rather than squeezing it: the same fractions select both the part of the rect and
// the part of the source.
void Image::DrawFilled(UiDrawContext& ctx, const Rect& local, Color tint, const Texture* tex, Rect src,
                       bool gray) {
    float a = fillAmount_;
    if (a <= 0) return;
    const RectTransform& rt = *rectTransform();
    // Source pixels of a part of the rect given in fractions (u right, v up).
    auto part = [&](float u0, float v0, float u1, float v1, float pad = 0) {
        // The pad lengthens only the target, upwards, and leaves the source region as it is.
        Rect l{local.x + local.width * u0, local.y + local.height * v0, local.width * (u1 - u0),
               local.height * (v1 - v0) + pad};
        // The source counts down from the top, so it starts at 1 - v1. The bottom half (0 to 0.5)
        // of a 64 texel high sprite begins 32 texels down and is 32 high.
        Rect sr = tex ? Rect{src.x + src.width * u0, src.y + src.height * (1 - v1), src.width * (u1 - u0),
                             src.height * (v1 - v0)}
                      : Rect{};
        if (tex) sr = AtLeastOneTexel(sr, src);
        DrawQuad(ctx.renderer, tex, sr, LocalRectToScreen(rt, l), tint, gray);
    };
    if (a >= 1) return part(0, 0, 1, 1);
    // At 0.25 from origin 1 this draws the fractions 0.75 to 1, the rightmost quarter.
    if (fillMethod_ == FillMethod::Horizontal)
        return fillOrigin_ == 1 ? part(1 - a, 0, 1, 1) : part(0, 0, a, 1);
    if (fillMethod_ == FillMethod::Vertical)
        return fillOrigin_ == 1 ? part(0, 1 - a, 1, 1) : part(0, 0, 1, a);
    // Radial: rows of on-screen pixel height, each drawn as the runs of columns the sweep covers.
    Vec3 scale = rt.lossyScale();
    // The cap of 256 bounds the work for a large image; past that size a row or column covers more
    // than one screen pixel.
    int rows = std::clamp(static_cast<int>(std::ceil(local.height * std::fabs(scale.y))), 1, 256);
    int cols = std::clamp(static_cast<int>(std::ceil(local.width * std::fabs(scale.x))), 1, 256);
    // Rows one screen pixel high overlap a hair, so rounding never drops one.
    float rowPad = 0.02f / std::max(std::fabs(scale.y), 1e-6f);
    for (int y = 0; y < rows; ++y) {
        float v0 = static_cast<float>(y) / rows, v1 = static_cast<float>(y + 1) / rows, vc = (v0 + v1) / 2;
        int run = -1;
        // The loop goes one step past the last column. That extra step counts as uncovered, so a
        // run reaching the right edge is closed and drawn too.
        for (int x = 0; x <= cols; ++x) {
            bool in = x < cols && FillCovers((x + 0.5f) / cols, vc);
            if (in && run < 0) run = x;
            if (!in && run >= 0) {
                // With 8 columns and 2 to 4 covered, the run closes at x = 5 and draws the
                // fractions 0.25 to 0.625 as one quad. A row may hold more than one run when the
                // uncovered wedge splits it.
                part(static_cast<float>(run) / cols, v0, static_cast<float>(x) / cols, v1, rowPad);
                run = -1;
            }
        }
    }
}

// Counts only the part shown: a 256 pixel wide texture with a uv width of 0.5 gives a width of
// 128.
void RawImage::SetNativeSize() {
    if (!texture_ || !rectTransform()) return;
    rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                               texture_->width() * uv_.width);
    rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                               texture_->height() * uv_.height);
}

void RawImage::OnDraw(UiDrawContext& ctx) {
    Color tint = DrawColor(ctx);
    const Texture* tex = texture_.get();
    bool gray = material() == UiMaterial::Gray;
    const RectTransform& rt = *rectTransform();
    Rect local = rt.rect();
    // Returning here also keeps the divisions by the uv size below away from zero.
    if (!tex || uv_.width <= 0 || uv_.height <= 0) {
        DrawQuad(ctx.renderer, tex, {}, LocalRectToScreen(rt, local), tint, gray);
        return;
    }
    // The texture repeats: a uv rect past 0..1 (a scrolling background) draws one piece per tile.
    float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    float u0 = uv_.x, u1 = uv_.x + uv_.width, v0 = uv_.y, v1 = uv_.y + uv_.height;
    int tiles = 0;
    // Starts at the whole tile holding the left edge, also for negative values: x -0.25 with width
    // 1 visits tile -1, then tile 0. At most 64 tiles are visited, which bounds a very large uv
    // rect.
    for (float cu = std::floor(u0); cu < u1 && tiles < 64; cu += 1) {
        for (float cv = std::floor(v0); cv < v1 && tiles < 64; cv += 1, ++tiles) {
            float a = std::max(u0, cu), b = std::min(u1, cu + 1), c = std::max(v0, cv),
                  d = std::min(v1, cv + 1);
            if (b <= a || d <= c) continue;
            // Each piece takes its share of the rect. With uv x 0.75 and width 0.5, tile 0
            // supplies 0.75 to 1 for the left half and tile 1 supplies 1 to 1.25 for the right
            // half.
            Rect piece{local.x + (a - u0) / uv_.width * local.width,
                       local.y + (c - v0) / uv_.height * local.height, (b - a) / uv_.width * local.width,
                       (d - c) / uv_.height * local.height};
            // Subtracting the tile's start brings the range back to 0..1, and the vertical one is
            // flipped: 0 to 0.25 of a 100 high texture is the 25 rows from y 75.
            Rect src{(a - cu) * w, (1 - (d - cv)) * h, (b - a) * w, (d - c) * h};
            DrawQuad(ctx.renderer, tex, src, LocalRectToScreen(rt, piece), tint, gray);
        }
    }
}

}  // namespace engine
