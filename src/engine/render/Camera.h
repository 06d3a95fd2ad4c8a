#pragma once
// An orthographic 2D camera. It looks down the z axis at its node's world position; the design
// screen (720x1280) shows 2 * orthographicSize world units from top to bottom. Screen coordinates
// are design pixels, y-down from the top-left (what pointer events carry); world space is y-up.
// The main camera is the first enabled camera tagged "MainCamera", else the first enabled one,
// never a view camera.
//
// A view camera draws only the sprites of its own sorting layers, and only where a UI WorldView
// gives it a screen rectangle (its viewport, in the UI's draw order, clipped to the rectangle); the
// world pass leaves those layers out while the view camera is enabled.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"

namespace engine {

class Camera : public Component {
public:
    HM_CLONEABLE(Camera)

    float orthographicSize() const { return size_; }
    void SetOrthographicSize(float size) { size_ = size > 0.001f ? size : 0.001f; }
    // Node layers this camera draws (bit per layer); all by default.
    uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }

    // Sorting layers of a view camera; empty (the default): an ordinary camera.
    const std::vector<std::string>& viewLayers() const { return viewLayers_; }
    void SetViewLayers(std::vector<std::string> layers) { viewLayers_ = std::move(layers); }
    bool isView() const { return !viewLayers_.empty(); }
    bool DrawsLayer(const std::string& sortingLayer) const;
    // The design-screen rectangle the camera's view fills (2 * orthographicSize units from its top
    // to its bottom, centred on the camera); the whole design screen by default.
    Rect viewport() const { return viewport_; }
    void SetViewport(Rect r) {
        if (!r.Empty()) viewport_ = r;  // an empty rectangle shows nothing and keeps the last one
    }

    float pixelsPerUnit() const;                 // design pixels per world unit
    Vec3 ScreenToWorldPoint(Vec2 screen) const;  // z of the result: 0
    Vec2 WorldToScreenPoint(Vec3 world) const;

    static Camera* main();
    static std::vector<Camera*> Views();  // the enabled view cameras, in enable order
    static void Reset();  // forgets all cameras (the scene's reset destroys them anyway)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float size_ = 5;
    uint32_t cullingMask_ = 0xFFFFFFFFu;
    std::vector<std::string> viewLayers_;
    Rect viewport_{0, 0, kDesignWidth, kDesignHeight};
};

}  // namespace engine
