#pragma once
// Marks where a view camera's world shows in the UI: when the canvas draws this graphic it gives
// the camera its screen rectangle as the viewport and draws the camera's sorting layers there,
// clipped to the rectangle (and to any mask above it). It draws in the UI's order, so graphics drawn
// before it lie under the view and later ones over it. No camera, or one that is not an enabled view
// camera, draws nothing. It catches no pointer events unless told to.

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {

class WorldView : public Graphic {
public:
    HM_CLONEABLE(WorldView)
    WorldView() { SetRaycastTarget(false); }

    Camera* camera() const { return camera_.get(); }
    void SetCamera(Camera* camera) { camera_ = camera; }

protected:
    void OnDraw(UiDrawContext& ctx) override;

private:
    Handle<Camera> camera_;
};

}  // namespace engine
