#pragma once
// Render helpers for engine tests: the "Main Camera" at the usual design scale, and one offscreen
// frame of every canvas.

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace hmtest {

// Adds the main camera 10 units in front of the scene's origin, 100 design pixels per world unit.
inline engine::Camera* AddMainCamera() {
    engine::Node* cam = engine::Node::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    engine::Camera* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(6.4f);
    return camera;
}

// Refreshes every canvas and draws them all in one frame on black.
inline void DrawCanvases(engine::Renderer& r) {
    engine::Canvas::RefreshAll();
    r.BeginFrame(engine::Color::Black());
    engine::Canvas::DrawAll(r);
    r.EndFrame();
}

}  // namespace hmtest
