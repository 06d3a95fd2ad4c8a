#pragma once
// An orthographic 2D camera. It looks down the z axis at its node's world position; the design
// screen (720x1280) shows 2 * orthographicSize world units from top to bottom. Screen coordinates
// are design pixels, y-down from the top-left (what pointer events carry); world space is y-up.
// The main camera is the first enabled camera tagged "MainCamera", else the first enabled one.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
public:
    HM_CLONEABLE(Camera)

    float orthographicSize() const { return size_; }
    void SetOrthographicSize(float size) { size_ = size > 0.001f ? size : 0.001f; }
    // Node layers this camera draws (bit per layer); all by default.
    uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }

    float pixelsPerUnit() const;                 // design pixels per world unit
    Vec3 ScreenToWorldPoint(Vec2 screen) const;  // z of the result: 0
    Vec2 WorldToScreenPoint(Vec3 world) const;

    static Camera* main();
    static void Reset();  // forgets all cameras (the scene's reset destroys them anyway)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float size_ = 5;
    uint32_t cullingMask_ = 0xFFFFFFFFu;
};

}  // namespace engine
