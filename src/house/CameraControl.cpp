/*
 * Turns touches, wheel input and focus events into a camera position and an orthographic size.
 * Gesture zooms, direct size changes and zoom tweens all end in DeriveBounds, which rescales the
 * pan limits and pulls the camera back inside them. Drags clamp against those same limits. Update
 * reads the input each frame but gives it up while a LookAt runs. Awake must come first, as it
 * finds the camera and installs the listeners and the world-to-screen hook that OnDestroy takes
 * down.
 */
#include "house/CameraControl.h"

#include <cmath>
#include <cstdio>

#include "core/events/ListenerManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

float CameraControl::Clamp(float v, float min, float max) {
    if (v < min) v = min;
    if (v > max) v = max;
    return v;
}

void CameraControl::Awake() {
    instance = this;
    _camera = node()->GetComponent<engine::Camera>();
    // MaxScale is passed as the lower limit because a closer zoom is a smaller size: 7 to 20 by
    // default.
    _initScale = _curScale = Clamp(InitScale, MaxScale, MinScale);
    if (_camera) _camera->SetOrthographicSize(_curScale);
    DeriveBounds();
    // Scripts and the test driver tap world objects where this camera shows them.
    engine::Screen::SetWorldToScreen([](engine::Vec3 w) {
        engine::Camera* cam = engine::Camera::main();
        return cam ? cam->WorldToScreenPoint(w) : engine::Screen::UiToScreen({w.x, w.y});
    });
    // The focus point is not clamped here; the steps of the zoom tween do that through
    // DeriveBounds. The camera keeps its own z.
    ListenerManager::Add(GEventType::CameraFocus, {{this, "CameraControl::OnCameraFocus"}, [this](const EventArgs& a) {
                             auto p = EventArg<engine::Vec3>(a, 0);
                             float size = Clamp(EventArg<float>(a, 1), MaxScale, MinScale);
                             engine::Vec3 to{p.x, p.y, transform()->position().z};
                             engine::NodeTweens::Move(transform(), to, kFocusTime);
                             TweenZoom(size);
                         }}, this);
    // True stores the current size and false tweens back to it, so the two events have to come in
    // that order.
    ListenerManager::Add(GEventType::RoomUpgradeViewSwitch, {{this, "CameraControl::OnViewSwitch"}, [this](const EventArgs& a) {
                             if (EventArg<bool>(a, 0)) _storedScale = _curScale;
                             else TweenZoom(_storedScale);
                         }}, this);
}

void CameraControl::OnDestroy() {
    ListenerManager::RemoveAll(this);
    ScheduleHelper::UnScheduleOwner(this);
    // If another camera has taken over instance since, the hook now serves that one and must stay.
    if (instance != this) return;
    instance = nullptr;
    engine::Screen::SetWorldToScreen(nullptr);
}

void CameraControl::TweenZoom(float to) {
    engine::Tweens::To<float>([this] { return _curScale; }, [this](const float& v) {
        _curScale = v;
        if (_camera) _camera->SetOrthographicSize(v);
        DeriveBounds();
    }, to, kFocusTime)->SetTarget(transform());
}

// The limits shrink as the size grows: at size 14 with InitScale 7, k is 0.5 and x runs from -5 to
// 5 instead of -10 to 10. _curScale must be above 0, since it is the divisor.
void CameraControl::DeriveBounds() {
    float k = InitScale / _curScale;
    _bounds = {LeftBoundary * k, RightBoundary * k, DownBoundary * k, UpBoundary * k};
    transform()->SetPosition(ClampPos(transform()->position()));
}

engine::Vec3 CameraControl::ClampPos(engine::Vec3 p) const {
    return {Clamp(p.x, _bounds.xMin, _bounds.xMax), Clamp(p.y, _bounds.yMin, _bounds.yMax), p.z};
}

void CameraControl::SetOrthographicSize(float size) {
    _curScale = size;
    if (_camera) _camera->SetOrthographicSize(size);
    DeriveBounds();
}

void CameraControl::ResetOrthographicSize() {
    SetOrthographicSize(_initScale);
}

// A positive step zooms in: fingers moving 50 pixels apart give s = 5, and the size drops by 0.5.
// A size set outside the range returns to it here.
void CameraControl::ZoomStep(float s) {
    float size = _camera ? _camera->orthographicSize() : _curScale;
    _curScale = Clamp(size + s * -0.1f, MaxScale, MinScale);
    if (_camera) _camera->SetOrthographicSize(_curScale);
    DeriveBounds();
    _workCD = kWorkTime;
}

void CameraControl::DragTo(engine::Vec2 screen) {
    if (!_camera) return;
    // Moving the camera by this difference brings the grabbed world point back under the finger,
    // so _dragStart stays valid for the whole drag.
    engine::Vec3 delta = _dragStart - _camera->ScreenToWorldPoint(screen);
    engine::Vec3 p = transform()->position();
    transform()->SetPosition(ClampPos({p.x + delta.x, p.y + delta.y, p.z}));
    if (delta.x * delta.x + delta.y * delta.y > kDragWorkSqr) _workCD = kWorkTime;
}

void CameraControl::Update() {
    // The time runs down only with the finger up, so a drag held still counts as work until 0.1 s
    // after release.
    if (_workCD > 0 && !_fingerDown) _workCD -= engine::Time::deltaTime();
    if (_lookAt) return;
    const auto& touches = engine::EventSystem::touches();
    if (touches.size() == 2) {
        engine::Vec2 d = touches[0].screenPosition - touches[1].screenPosition;
        float dist = std::sqrt(d.x * d.x + d.y * d.y);
        // -1 means no pinch is under way; the first frame then gives a change of 0 and no jump.
        if (_lastPinch == -1) _lastPinch = dist;
        ZoomStep((dist - _lastPinch) * 0.1f);
        _lastPinch = dist;
        return;
    }
    // Ctrl+wheel on a desktop stands in for the two fingers.
    const auto& pinch = engine::EventSystem::pinch();
    if (pinch.active && touches.empty()) {
        ZoomStep(pinch.delta * 0.1f);
        return;
    }
    if (touches.size() != 1) {
        _fingerDown = false;
    } else if (touches[0].phase == engine::TouchPhase::Began) {
        _fingerDown = true;
        if (_camera) _dragStart = _camera->ScreenToWorldPoint(touches[0].screenPosition);
    } else if (touches[0].phase == engine::TouchPhase::Moved) {
        DragTo(touches[0].screenPosition);
    }
    _lastPinch = -1;
}

// Update does not run while disabled, so a leftover _workCD would keep IsWork true, and a finger
// lifted meanwhile would go unnoticed.
void CameraControl::OnDisable() {
    _fingerDown = false;
    _lastPinch = -1;
    _workCD = 0;
}

void CameraControl::LookAt(engine::Transform* target, float duration) {
    if (!target) return;
    _fingerDown = false;
    _lastPinch = -1;
    _lookAt = true;
    engine::Vec3 p = target->position();
    engine::Vec3 to = ClampPos({p.x, p.y, -1});
    if (duration <= 0) {
        transform()->SetPosition(to);
    } else {
        engine::NodeTweens::Move(transform(), to, duration);
    }
    // Input returns after the same duration as the move, also when the camera jumped at once.
    ScheduleHelper::ScheduleOnce({this, "CameraControl::LookAtEnd"}, [this] { _lookAt = false; }, duration);
}

std::optional<std::string> CameraControl::TextContent() const {
    char buf[96];
    engine::Vec3 p = transform()->position();
    std::snprintf(buf, sizeof buf, "x=%.2f y=%.2f size=%.2f", p.x, p.y, _curScale);
    return std::string(buf);
}
