#pragma once
// The drawing backend. Everything is drawn in design coordinates (720x1280, origin top-left, y down);
// the backend maps them to its output through the letterbox. Three backends:
//   Window     an SDL2 window (resizable, letterboxed, high-DPI output size, linear filtering)
//   Offscreen  SDL's software renderer on a memory surface: deterministic, for screenshots and
//              golden pixels
//   None       draws nothing (pure logic tests, benchmarks); still counts draw calls
// No SDL type appears here, so game code may include it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Texture.h"

namespace engine {

enum class RenderBackend { Window, Offscreen, None };

struct RenderOptions {
    RenderBackend backend = RenderBackend::None;
    // Window: the initial window size. Offscreen: the output surface size. Zero: a default (the
    // design size offscreen, a 9:16 window that fits the desktop otherwise).
    int width = 0, height = 0;
    std::string title = "Housemates";
};

// One textured quad. `dst` is the unrotated destination in design coordinates; its size relative to
// `src` is the scale. The quad turns by `rotation` degrees (clockwise on screen) around `pivot`,
// given as a fraction of `dst` (0,0 top-left, 1,1 bottom-right).
struct TextureDraw {
    Rect src;  // texture pixels; empty means the whole texture
    Rect dst;
    Vec2 pivot{0.5f, 0.5f};
    float rotation = 0;
    Color tint = Color::White();  // multiplies the texture; its alpha is the opacity
    bool flipX = false, flipY = false;
    bool gray = false;  // desaturated drawing (the UI's gray material)
};

struct RenderStats {
    int drawCalls = 0;  // quads and rectangles drawn since BeginFrame (clipped-out ones excluded)
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual RenderBackend backend() const = 0;

    void BeginFrame(const Color& clear = Color::Black());
    void EndFrame();

    // Drawing the shared white texture (Texture::White) is a flat quad: FillQuad.
    void DrawTexture(const Texture& texture, const TextureDraw& draw);
    void FillRect(const Rect& rect, const Color& color);
    // A flat quad in `draw.tint` (grayscaled when `draw.gray`), upright or turned like a texture
    // draw; src and flips are ignored. Drawn as a blended fill, never as a stretched texture: the
    // software renderer would build and clear a destination-sized image for each such copy.
    void FillQuad(const TextureDraw& draw);

    // Clip rectangles in design coordinates; each push intersects with the one below.
    void PushClip(const Rect& rect);
    void PopClip();
    std::optional<Rect> CurrentClip() const;

    virtual Letterbox letterbox() const = 0;
    const RenderStats& stats() const { return stats_; }

    // The software renderer draws translucent fills and upright copies itself (SoftBlend), and
    // keeps the stretched images of scaled copies drawn on consecutive frames (StretchCache); both
    // on by default, the same pixels as SDL's own drawing either way. Other backends ignore them.
    virtual void SetOwnDrawing(bool) {}
    virtual void SetKeepStretches(bool) {}
    virtual size_t StretchBytes() const { return 0; }

    // Offscreen only (others return false / nothing): the last frame as a PNG, and one output pixel.
    virtual bool Screenshot(const std::filesystem::path& file);
    virtual std::optional<Color32> ReadPixel(int x, int y) const;

protected:
    virtual void DoBeginFrame(const Color& clear) = 0;
    virtual void DoEndFrame() = 0;
    virtual void DoDrawTexture(const Texture& texture, const TextureDraw& draw) = 0;
    virtual void DoFillRect(const Rect& rect, const Color& color) = 0;
    virtual void DoFillTurnedQuad(const TextureDraw& draw, const Color& color) = 0;  // rotation != 0
    virtual void ApplyClip(const std::optional<Rect>& clip) = 0;

private:
    bool Clipped(const Rect& bounds) const;
    std::vector<Rect> clips_;
    RenderStats stats_;
};

// Makes a renderer of the given backend; null (with a log line) when the backend can't start.
std::unique_ptr<Renderer> CreateRenderer(const RenderOptions& options);

}  // namespace engine
