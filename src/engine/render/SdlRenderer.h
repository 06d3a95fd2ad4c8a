#pragma once
// Engine-internal: the drawing shared by the two SDL backends (window and offscreen software).

#include <SDL.h>

#include <unordered_map>

#include "engine/render/Renderer.h"

namespace engine {

class SdlRenderer : public Renderer {
public:
    ~SdlRenderer() override;
    SDL_Renderer* sdl() const { return renderer_; }

protected:
    explicit SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    void DestroyRenderer();  // frees cached textures and the SDL renderer

    void DoBeginFrame(const Color& clear) override;
    void DoDrawTexture(const Texture& texture, const TextureDraw& draw) override;
    void DoFillRect(const Rect& rect, const Color& color) override;
    void DoFillTurnedQuad(const TextureDraw& draw, const Color& color) override;
    void ApplyClip(const std::optional<Rect>& clip) override;
    void PurgeTextures();  // drops uploads of textures that no longer exist

private:
    struct Upload {
        std::weak_ptr<const Texture> owner;
        SDL_Texture* texture;
    };
    SDL_Texture* Upload(const Texture& texture);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, struct Upload> uploads_;
};

// Sets the SDL hints the engine relies on (linear scale quality, one input path); call before
// SDL video starts.
void SetEngineSdlHints();

}  // namespace engine
