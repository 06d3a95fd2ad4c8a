#pragma once
// Engine-internal: the drawing shared by the two SDL backends (window and offscreen software).

#include <SDL.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/StretchCache.h"

namespace engine {

class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;
    SDL_Renderer* sdl() const { return renderer_; }
    void SetOwnDrawing(bool on) override { ownDrawing_ = on; }
    void SetKeepStretches(bool on) override { keepStretches_ = on; }
    size_t StretchBytes() const override { return stretches_.Bytes(); }

protected:
    explicit SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    void DestroyRenderer();  // frees cached textures and the SDL renderer

    // Draws are held until the frame ends (or its pixels are read): a flat opaque fill over the
    // whole output (a page's background) drops the draws held before it, which it would hide.
    void Flush() const;

    void DoBeginFrame(const Color& clear) override;
    void DoDrawTexture(const Texture& texture, const TextureDraw& draw) override;
    void DoFillRect(const Rect& rect, const Color& color) override;
    void DoFillTurnedQuad(const TextureDraw& draw, const Color& color) override;
    void ApplyClip(const std::optional<Rect>& clip) override;
    void PurgeTextures();  // drops uploads of textures that no longer exist
    // The surface a software renderer draws into, where translucent fills and upright copies are
    // drawn by us (SoftBlend, scaled ones through the stretch cache); null (the window's renderer)
    // draws everything through SDL.
    virtual SDL_Surface* SoftwareTarget() const { return nullptr; }

private:
    struct Upload {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture;
    };
    struct Held {
        enum class Kind { Texture, Fill, TurnedFill, Clip } kind;
        std::shared_ptr<const Texture> texture;  // kept alive until drawn
        TextureDraw draw;
        Rect rect;
        Color color;
        std::optional<Rect> clip;
    };
    void Run(const Held& h);
    void DrawNow(const Texture& texture, const TextureDraw& draw);
    void FillNow(const Rect& rect, const Color& color);
    void TurnedFillNow(const TextureDraw& draw, const Color& color);
    void ClipNow(const std::optional<Rect>& clip);
    bool HidesAll(const Rect& rect, const Color& color) const;

    SDL_Texture* Upload(const Texture& texture);
    bool DrawOwn(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color mod);
    bool DrawBounds(SDL_Surface* target, SDL_Rect& bounds) const;

    SDL_Renderer* renderer_;
    std::optional<SDL_Rect> clip_;  // output pixels, as last given to SDL
    std::optional<Rect> heldClip_;   // the clip of the draws being held
    mutable std::vector<Held> held_;
    StretchCache stretches_;
    bool ownDrawing_ = true, keepStretches_ = true;
    std::unordered_map<uint64_t, struct Upload> uploads_;
};

// Sets the SDL hints the engine relies on (linear scale quality, one input path); call before
// SDL video starts.
void SetEngineSdlHints();

}  // namespace engine
