#pragma once
// Starts the drawing and raw-input services of an app and hooks them into the frame:
//   OsEvents     Input::PollOsEvents (SDL events into the pointer stream, focus, pause, quit)
//   EarlyUpdate  SpriteAssets::Pump (sprite loads complete)
//   Render       Render::Frame: world sprites through the main camera (pass kWorldPass), then the
//                passes others add (UI canvases from kUiPass up), then present
// and registers the sprite kind with Assets. Call Start again after Loop::ResetAll (it clears the
// hooks); Reset puts every render and input service back to its start state.

#include "engine/render/Renderer.h"

namespace engine {

class RenderSystem {
public:
    static bool Start(const RenderOptions& options);  // false (logged) when the backend can't start
    static void Reset();
};

}  // namespace engine
