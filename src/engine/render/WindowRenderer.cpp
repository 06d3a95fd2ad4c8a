// The SDL2 window backend: a resizable high-DPI window; the design space is letterboxed into the
// renderer's output size, which is re-read every frame so resizing and moving between screens work.
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

// Owns the window and the video subsystem start that CreateWindowRenderer took, and gives both
// back when it is destroyed.
class WindowRenderer final : public SdlRenderer {
public:
    WindowRenderer(SDL_Window* window, SDL_Renderer* renderer) : SdlRenderer(renderer), window_(window) {}
    ~WindowRenderer() override {
        // The order matters: the renderer draws into the window, so it goes first, and the video
        // subsystem must outlive both. The base destructor runs after this body, which would be
        // too late.
        DestroyRenderer();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    RenderBackend backend() const override { return RenderBackend::Window; }

    Letterbox letterbox() const override {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        // On a high-DPI screen the two sizes differ: a 450x800 window can have a 900x1600 pixel
        // output. Letterbox::For gets both.
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(sdl(), &ow, &oh);
        return Letterbox::For(float(ww), float(wh), float(ow), float(oh));
    }

protected:
    void DoEndFrame() override {
        // Flushing has to come before presenting, or what it draws would miss this frame.
        Flush();
        SDL_RenderPresent(sdl());
        PurgeTextures();
    }

private:
    SDL_Window* window_;
};

// A 9:16 window that fits the usable desktop height.
void DefaultWindowSize(int& w, int& h) {
    SDL_Rect usable{0, 0, 0, 0};
    // When the bounds cannot be read, a height of 900 stands in, giving h = 810 and w = 455 after
    // integer division.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) usable.h = 900;
    h = usable.h * 9 / 10;
    w = h * 9 / 16;
}

}  // namespace

std::unique_ptr<Renderer> CreateWindowRenderer(const RenderOptions& o) {
    SetEngineSdlHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("render: video start failed: ") + SDL_GetError());
        return nullptr;
    }
    int w = o.width, h = o.height;
    // One missing dimension is enough to replace both.
    if (w <= 0 || h <= 0) DefaultWindowSize(w, h);
    SDL_Window* window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                          h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    // Software drawing is the fallback when no accelerated renderer with vsync can be made.
    if (window && !r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Error(std::string("render: window could not be made: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<WindowRenderer>(window, r);
}

}  // namespace engine
