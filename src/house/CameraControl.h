#pragma once
// The house camera: one finger pans, two fingers (or Ctrl+wheel) zoom, the view stays inside
// bounds that widen as the player zooms in, LookAt and CameraFocus tween it to targets, the zoom
// comes back when the build window closes, and IsWork holds for 0.1 s after a drag or pinch so the
// tap that ends one is not taken as a click. Other features switch the component off while they
// cover the house.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

struct CameraBounds {
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

class CameraControl : public engine::Component {
public:
    static inline CameraControl* instance = nullptr;
    static constexpr float kWorkTime = 0.1f;
    static constexpr float kDragWorkSqr = 0.0005f;
    static constexpr float kFocusTime = 0.3f;

    float InitScale = 7;
    float MaxScale = 7;   // the closest zoom (smallest size)
    float MinScale = 20;  // the farthest zoom (largest size)
    float LeftBoundary = -10, RightBoundary = 10, UpBoundary = 5, DownBoundary = -5;

    bool IsWork() const { return _workCD > 0; }
    float currentZoom() const { return _curScale; }
    CameraBounds bounds() const { return _bounds; }
    bool lookAtRunning() const { return _lookAt; }

    void LookAt(engine::Transform* target, float duration);
    void SetOrthographicSize(float size);  // at once, unclamped; the bounds follow
    void ResetOrthographicSize();
    // One zoom step of `s` (a pinch gives the change of finger distance x 0.1).
    void ZoomStep(float s);
    // Clamps v into (min, max): below min becomes min, then above max becomes max.
    static float Clamp(float v, float min, float max);
    // "x=.. y=.. size=..": where the camera is, for scripts and the tree view.
    std::optional<std::string> TextContent() const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DeriveBounds();
    void DragTo(engine::Vec2 screen);
    void TweenZoom(float to);
    engine::Vec3 ClampPos(engine::Vec3 p) const;

    engine::Camera* _camera = nullptr;
    bool _fingerDown = false;
    float _workCD = 0;
    engine::Vec3 _dragStart;
    float _lastPinch = -1;
    CameraBounds _bounds;
    float _curScale = 7, _storedScale = 7, _initScale = 7;
    bool _lookAt = false;
};
