// The offscreen backend: SDL's software renderer drawing into a memory surface. No window and no
// video driver; the output is the same on every machine, so tests compare its pixels exactly.
#include <SDL_image.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

// Owns the surface it draws on. SdlRenderer holds draws back in a list, so whatever reads the
// surface has to call Flush first.
class OffscreenRenderer final : public SdlRenderer {
public:
    OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer)
        : SdlRenderer(renderer), surface_(surface) {}
    ~OffscreenRenderer() override {
        // The SDL renderer draws into the surface, so it must go first. The base destructor calls
        // DestroyRenderer again, which then finds nothing left to destroy.
        DestroyRenderer();
        SDL_FreeSurface(surface_);
    }
    RenderBackend backend() const override { return RenderBackend::Offscreen; }
    Letterbox letterbox() const override { return Letterbox::For(float(surface_->w), float(surface_->h)); }

    bool Screenshot(const std::filesystem::path& file) override {
        Flush();
        if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
            Log::Error("render: screenshot failed: " + file.string() + ": " + IMG_GetError());
            return false;
        }
        return true;
    }

    std::optional<Color32> ReadPixel(int x, int y) const override {
        if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return std::nullopt;
        // Runs the draws held so far, so a read in the middle of a frame sees them.
        Flush();
        SDL_LockSurface(surface_);
        // RGBA32 stores the bytes in the order r, g, b, a on any machine. With a pitch of 2880,
        // pixel (2, 1) starts at byte 2880 + 8 = 2888.
        const uint8_t* p = static_cast<const uint8_t*>(surface_->pixels) +
                           static_cast<size_t>(y) * surface_->pitch + static_cast<size_t>(x) * 4;
        Color32 c{p[0], p[1], p[2], p[3]};
        SDL_UnlockSurface(surface_);
        return c;
    }

protected:
    void DoEndFrame() override {
        // Held draws keep their textures alive, so they must run before the purge can find uploads
        // whose owner is gone.
        Flush();
        PurgeTextures();
    }
    // Giving the surface out lets SdlRenderer blend into it directly instead of going through SDL.
    SDL_Surface* SoftwareTarget() const override { return surface_; }

private:
    SDL_Surface* surface_;
};

}  // namespace

std::unique_ptr<Renderer> CreateOffscreenRenderer(const RenderOptions& o) {
    SetEngineSdlHints();
    int w = o.width > 0 ? o.width : int(kDesignWidth);
    int h = o.height > 0 ? o.height : int(kDesignHeight);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // The surface may exist even though the renderer failed, so it is freed here; on success the
    // new object takes over both.
    if (!r) {
        Log::Error(std::string("render: offscreen renderer could not be made: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<OffscreenRenderer>(surface, r);
}

}  // namespace engine
