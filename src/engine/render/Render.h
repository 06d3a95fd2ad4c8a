#pragma once
// The render service: the one renderer of the app and the draw passes of the frame. The frame's
// render step (Render::Frame) clears, runs every pass in ascending order (world sprites at kWorldPass,
// UI canvases from kUiPass up), and presents. Without a renderer it does nothing.

#include <functional>
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Render {
public:
    static constexpr int kWorldPass = 0;
    static constexpr int kUiPass = 1000;

    // Replaces any current renderer; adds the world pass (sprite renderers through the main camera)
    // and registers sprites as an asset kind.
    static bool Init(const RenderOptions& options);
    static void Shutdown();
    static Renderer* Get();  // null before Init
    // The current window-to-design mapping (the identity without a renderer).
    static Letterbox letterbox();

    using Pass = std::function<void(Renderer&)>;
    static int AddPass(int order, Pass draw);  // returns an id for RemovePass
    static void RemovePass(int id);

    static void SetClearColor(const Color& color);
    static void Frame();
    static void Reset();  // shuts down, drops all passes and the sorting layers (tests, restarts)
};

}  // namespace engine
