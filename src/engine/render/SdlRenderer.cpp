#include "engine/render/SdlRenderer.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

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

void SdlRenderer::DoDrawTexture(const Texture& texture, const TextureDraw& d) {
    SDL_Texture* t = Upload(texture);
    if (!t) return;
    Color32 tint = d.tint.ToBytes();
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    Rect srcF = d.src.Empty() ? Rect{0, 0, float(texture.width()), float(texture.height())} : d.src;
    SDL_Rect src = ToPixels(srcF);
    Rect out = letterbox().DesignToOutput(d.dst);
    SDL_FRect dst{out.x, out.y, out.width, out.height};
    SDL_FPoint centre{out.width * d.pivot.x, out.height * d.pivot.y};
    int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, t, &src, &dst, d.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DoFillRect(const Rect& rect, const Color& color) {
    Color32 c = color.ToBytes();
    // Opaque fills need no blending (much cheaper on the software renderer).
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    Rect out = letterbox().DesignToOutput(rect);
    SDL_FRect r{out.x, out.y, out.width, out.height};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::DoFillTurnedQuad(const TextureDraw& d, const Color& color) {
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

void SdlRenderer::ApplyClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r = ToPixels(letterbox().DesignToOutput(*clip));
    // SDL treats an empty clip rectangle as "no clipping"; clip to a pixel outside the output instead.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine
