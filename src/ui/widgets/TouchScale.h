#pragma once
// Zooms its element (a map) in fixed steps between MinScale and MaxScale while two fingers move
// (each moving frame one step, larger when they spread, smaller otherwise); the mouse wheel with
// Ctrl, which the input turns into a pinch, stands in for the fingers on a desktop. The drag is off
// while two fingers are down. The walk grid follows the map and is rebuilt at the zoom once the
// gesture ends (MapScaleStart when a gesture first changes the zoom, MapScaleEnd after the rebuild).
// A new two-finger gesture takes its start positions on its first frame, so that frame never jumps.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
class PathGrid;
}  // namespace engine
class TouchDrag;

class TouchScale : public engine::Component {
public:
    engine::Transform* target = nullptr;  // not used by the behaviour
    TouchDrag* TouchDragCtl = nullptr;
    float ScaleRatio = 0.1f;
    float InitialScale = 1;
    float MinScale = 1;
    float MaxScale = 2;
    engine::PathGrid* AStart = nullptr;
    engine::Vec2 oldPosition1, oldPosition2;

    static bool isEnlarge(engine::Vec2 oP1, engine::Vec2 oP2, engine::Vec2 nP1, engine::Vec2 nP2);
    float curScale() const { return _curScale; }
    bool needAIScan() const { return _needAIScan; }

protected:
    void Start() override;
    void Update() override;

private:
    void Zoom(bool enlarge);
    void SetDragEnabled(bool on);

    float _curScale = 0;
    float _canvasScale = 0;
    engine::Vec3 _scaleTemp;
    bool _needAIScan = false;
    bool _pinching = false;  // two fingers were down last frame
};
