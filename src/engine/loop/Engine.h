#pragma once
// The running engine: picks the render backend, wires the platform into the frame loop (OS events
// first, drawing in the Render phase, window focus and minimise as application focus and pause, the
// window's close as a quit request, audio on its device or silent) and runs frames, either paced in real time
// or with a fixed dt.

#include <optional>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

struct EngineOptions {
    RenderBackend backend = RenderBackend::None;
    int width = 0, height = 0;  // 0: the backend's default
    std::string title = "Housemates";
    // Draw each frame. Headless runs may skip it and draw only when a screenshot is taken.
    bool renderEveryFrame = true;
    bool silentAudio = false;  // headless runs: no audio device
};

class Engine {
public:
    // Resets every engine service and starts the backend. False (with a log line) when the
    // backend cannot start.
    static bool Start(const EngineOptions& options);
    static void Shutdown();  // stops the backend and resets every service
    static bool running() { return running_; }

    // One frame of `dt` seconds.
    static void Step(double dt);
    // Frames until a quit request, or `frames` frames when given. With `fixedDt` every frame is that
    // long and runs as fast as it can; otherwise frames are paced to the target frame rate and
    // measured on the real clock.
    static void Run(std::optional<long> frames, std::optional<double> fixedDt);

    // Draws the scene now with the software renderer and writes a PNG (a window or none backend is
    // replaced by the offscreen one, so call it after the last frame). False when it cannot.
    static bool Screenshot(const std::string& file);

    // Every engine service back to its start state (tests, restarts). Frame hooks that other
    // services added stay: each service removes its own in its Reset.
    static void ResetServices();

private:
    static inline bool running_ = false;
    static inline bool renderEveryFrame_ = true;
};

}  // namespace engine
