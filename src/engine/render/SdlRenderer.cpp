#include "engine/render/SdlRenderer.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SoftBlend.h"

namespace engine {
namespace {

SDL_Rect ToPixels(const Rect& r) {
    int l = static_cast<int>(std::lround(r.x)), t = static_cast<int>(std::lround(r.y));
    int rr = static_cast<int>(std::lround(r.Right())), b = static_cast<int>(std::lround(r.Bottom()));
    return {l, t, std::max(0, rr - l), std::max(0, b - t)};
}

}  // namespace

void SetEngineSdlHints() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // One input path: mice report mouse events, fingers finger events, and SDL makes no copies.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

SdlRenderer::~SdlRenderer() {
    DestroyRenderer();
}

void SdlRenderer::DestroyRenderer() {
    for (auto& [id, up] : uploads_) SDL_DestroyTexture(up.texture);
    uploads_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

SDL_Texture* SdlRenderer::Upload(const Texture& texture) {
    auto found = uploads_.find(texture.id());
    if (found != uploads_.end()) return found->second.texture;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture.width(), texture.height());
    if (!t) {
        Log::Error(std::string("render: texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, texture.pixels().data(), texture.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    uploads_[texture.id()] = {texture.weak_from_this(), t};
    return t;
}

void SdlRenderer::PurgeTextures() {
    stretches_.EndFrame();
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::DoBeginFrame(const Color& clear) {
    Flush();
    heldClip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Color32 c = clear.ToBytes();
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    Rect v = letterbox().Viewport();
    SDL_FRect fv{v.x, v.y, v.width, v.height};
    SDL_RenderFillRectF(renderer_, &fv);
}

void SdlRenderer::Flush() const {
    auto* self = const_cast<SdlRenderer*>(this);  // the held draws are part of the frame being drawn
    std::vector<Held> held = std::move(held_);
    held_.clear();
    for (const Held& h : held) self->Run(h);
}

void SdlRenderer::Run(const Held& h) {
    switch (h.kind) {
        case Held::Kind::Texture:
            DrawNow(*h.texture, h.draw);
            break;
        case Held::Kind::Fill:
            FillNow(h.rect, h.color);
            break;
        case Held::Kind::TurnedFill:
            TurnedFillNow(h.draw, h.color);
            break;
        case Held::Kind::Clip:
            ClipNow(h.clip);
            break;
    }
}

void SdlRenderer::DoDrawTexture(const Texture& texture, const TextureDraw& d) {
    auto owned = texture.weak_from_this().lock();
    if (!owned) {  // a texture not made by its factories can not be kept: drawn at once
        Flush();
        DrawNow(texture, d);
        return;
    }
    held_.push_back({Held::Kind::Texture, std::move(owned), d, {}, {}, {}});
}

void SdlRenderer::DoFillRect(const Rect& rect, const Color& color) {
    if (HidesAll(rect, color)) {
        held_.clear();
        held_.push_back({Held::Kind::Clip, nullptr, {}, {}, {}, heldClip_});
    }
    held_.push_back({Held::Kind::Fill, nullptr, {}, rect, color, {}});
}

void SdlRenderer::DoFillTurnedQuad(const TextureDraw& d, const Color& color) {
    held_.push_back({Held::Kind::TurnedFill, nullptr, d, {}, color, {}});
}

void SdlRenderer::ApplyClip(const std::optional<Rect>& clip) {
    heldClip_ = clip;
    held_.push_back({Held::Kind::Clip, nullptr, {}, {}, {}, clip});
}

// An opaque fill (drawn without blending) whose pixels, as SDL's fill takes them, and clip take in
// the whole output: nothing drawn before it shows.
bool SdlRenderer::HidesAll(const Rect& rect, const Color& color) const {
    if (color.ToBytes().a != 255) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    auto covers = [w, h](const Rect& design, const Letterbox& box) {
        Rect out = box.DesignToOutput(design);
        int x = static_cast<int>(out.x), y = static_cast<int>(out.y);
        return x <= 0 && y <= 0 && x + static_cast<int>(out.width) >= w && y + static_cast<int>(out.height) >= h;
    };
    Letterbox box = letterbox();
    if (!covers(rect, box)) return false;
    if (!heldClip_) return true;
    SDL_Rect c = ToPixels(box.DesignToOutput(*heldClip_));
    return c.x <= 0 && c.y <= 0 && c.x + c.w >= w && c.y + c.h >= h;
}

void SdlRenderer::DrawNow(const Texture& texture, const TextureDraw& d) {
    Color32 tint = d.tint.ToBytes();
    Rect srcF = d.src.Empty() ? Rect{0, 0, float(texture.width()), float(texture.height())} : d.src;
    SDL_Rect src = ToPixels(srcF);
    Rect out = letterbox().DesignToOutput(d.dst);
    SDL_FRect dst{out.x, out.y, out.width, out.height};
    if (d.rotation == 0 && !d.flipX && !d.flipY && DrawOwn(texture, src, dst, {tint.r, tint.g, tint.b, tint.a}))
        return;
    SDL_Texture* t = Upload(texture);
    if (!t) return;
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    SDL_FPoint centre{out.width * d.pivot.x, out.height * d.pivot.y};
    int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, t, &src, &dst, d.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

// The software target's pixels that drawing may touch (the clip cut to the surface); false when
// none.
bool SdlRenderer::DrawBounds(SDL_Surface* target, SDL_Rect& bounds) const {
    SDL_Rect surface{0, 0, target->w, target->h};
    SDL_Rect clip = clip_.value_or(surface);
    return SDL_IntersectRect(&clip, &surface, &bounds);
}

// An upright copy drawn by us on the software target, with the pixels SDL's software renderer
// gives. The rectangles are taken as it takes them (the source cut to the texture, the
// destination's position and size truncated to whole pixels). A copy at its own size is blended
// straight from the texture; a scaled one is blended from its stretched image (the stretch cache),
// cut by the clip, as SDL does when the copy reaches past the output's edge or lies inside the clip.
// A scaled copy inside the output but cut by the clip (SDL narrows its source to the clip first)
// and every copy of another backend are left to SDL.
bool SdlRenderer::DrawOwn(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color mod) {
    SDL_Surface* target = ownDrawing_ ? SoftwareTarget() : nullptr;
    if (!target) return false;
    SDL_Rect whole{0, 0, texture.width(), texture.height()}, from;
    if (!SDL_IntersectRect(&src, &whole, &from)) return false;
    SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    if (to.w <= 0 || to.h <= 0) return false;
    bool scaled = to.w != from.w || to.h != from.h;
    SDL_Rect bounds, surface{0, 0, target->w, target->h}, part;
    bool any = DrawBounds(target, bounds);
    auto inside = [&to](const SDL_Rect& r) {
        return to.x >= r.x && to.y >= r.y && to.x + to.w <= r.x + r.w && to.y + to.h <= r.y + r.h;
    };
    if (scaled && inside(surface) && (!any || !inside(bounds))) return false;
    SDL_RenderFlush(renderer_);
    if (!any || !SDL_IntersectRect(&to, &bounds, &part)) return true;
    if (scaled) {
        stretches_.Draw(texture, from, target, to, bounds, mod, keepStretches_);
        return true;
    }
    SDL_Point at{from.x + part.x - to.x, from.y + part.y - to.y};
    SoftBlend::Copy(texture.pixels().data(), texture.width() * 4, at, target, part, mod);
    return true;
}

void SdlRenderer::FillNow(const Rect& rect, const Color& color) {
    Color32 c = color.ToBytes();
    Rect out = letterbox().DesignToOutput(rect);
    SDL_FRect r{out.x, out.y, out.width, out.height};
    SDL_Surface* target = ownDrawing_ && c.a != 255 ? SoftwareTarget() : nullptr;
    if (target) {
        // As SDL's software renderer takes a fill: position and size truncated, at least a pixel.
        SDL_Rect to{static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
                    std::max(static_cast<int>(r.h), 1)}, bounds, part;
        if (DrawBounds(target, bounds) && SDL_IntersectRect(&to, &bounds, &part)) {
            SDL_RenderFlush(renderer_);
            SoftBlend::Fill(target, part, c);
        }
        return;
    }
    // Opaque fills need no blending (much cheaper on the software renderer).
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::TurnedFillNow(const TextureDraw& d, const Color& color) {
    Color32 c = color.ToBytes();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // untextured geometry uses it
    Rect out = letterbox().DesignToOutput(d.dst);
    float px = out.x + out.width * d.pivot.x, py = out.y + out.height * d.pivot.y;
    float rad = d.rotation * 3.14159265f / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    SDL_Vertex v[4];
    const float corners[4][2] = {{out.x, out.y}, {out.Right(), out.y}, {out.Right(), out.Bottom()}, {out.x, out.Bottom()}};
    for (int i = 0; i < 4; ++i) {
        float dx = corners[i][0] - px, dy = corners[i][1] - py;
        v[i].position = {px + dx * cs - dy * sn, py + dx * sn + dy * cs};
        v[i].color = {c.r, c.g, c.b, c.a};
        v[i].tex_coord = {0, 0};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void SdlRenderer::ClipNow(const std::optional<Rect>& clip) {
    clip_.reset();
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r = ToPixels(letterbox().DesignToOutput(*clip));
    // SDL treats an empty clip rectangle as "no clipping"; clip to a pixel outside the output instead.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
    clip_ = r;
}

}  // namespace engine
