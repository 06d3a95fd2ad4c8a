// The none backend: keeps the bookkeeping (clips, draw counts) and draws nothing.
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The base class rejects and counts draws before calling these empty overrides, so drawCalls still
// rises although nothing is painted.
class NoneRenderer final : public Renderer {
public:
    RenderBackend backend() const override { return RenderBackend::None; }
    // A default letterbox has a 720x1280 output and scale 1, so the one-pixel test in FillQuad
    // works in plain design units.
    Letterbox letterbox() const override { return {}; }

protected:
    void DoBeginFrame(const Color&) override {}
    void DoEndFrame() override {}
    void DoDrawTexture(const Texture&, const TextureDraw&) override {}
    void DoFillRect(const Rect&, const Color&) override {}
    void DoFillTurnedQuad(const TextureDraw&, const Color&) override {}
    void ApplyClip(const std::optional<Rect>&) override {}
};

}  // namespace

// Declared here because no shared header carries them; the signatures must match the definitions
// in the backends' own source files.
std::unique_ptr<Renderer> CreateWindowRenderer(const RenderOptions& o);
std::unique_ptr<Renderer> CreateOffscreenRenderer(const RenderOptions& o);

std::unique_ptr<Renderer> CreateRenderer(const RenderOptions& o) {
    switch (o.backend) {
        case RenderBackend::Window:
            return CreateWindowRenderer(o);
        case RenderBackend::Offscreen:
            return CreateOffscreenRenderer(o);
        case RenderBackend::None:
            break;
    }
    // Reached for None, which therefore yields a renderer, while the offscreen factory may return
    // null.
    return std::make_unique<NoneRenderer>();
}

}  // namespace engine
