/*
 * Update first settles a zoom that has ended, then reads fingers and wheel, and both inputs change
 * the scale through Zoom. The first step of a gesture sets _needAIScan and fires the start event;
 * the flag stays set until fewer than two fingers are down, so the grid is scanned once per
 * gesture and not per step.
 */
#include "ui/widgets/TouchScale.h"

#include <algorithm>

#include "core/events/ListenerManager.h"
#include "engine/core/Node.h"
#include "engine/path/PathComponents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "ui/widgets/TouchDrag.h"

bool TouchScale::isEnlarge(engine::Vec2 oP1, engine::Vec2 oP2, engine::Vec2 nP1, engine::Vec2 nP2) {
    // Only the distances count; equal ones give false, which Zoom takes as a step down.
    return (nP1 - nP2).Length() > (oP1 - oP2).Length();
}

void TouchScale::Start() {
    engine::Canvas* c = MainCanvasOf(node());
    _canvasScale = c ? c->scaleFactor() : 1;
    _curScale = InitialScale;
    transform()->SetLocalScale({InitialScale, InitialScale, InitialScale});
    if (TouchDragCtl) {
        // The scale is set before this because the drag area depends on the zoom, and the clamp
        // needs the new area.
        TouchDragCtl->RefreshRestrictedRrea();
        TouchDragCtl->CheckInArea();
    }
}

void TouchScale::SetDragEnabled(bool on) {
    if (TouchDragCtl && TouchDragCtl->enabled() != on) TouchDragCtl->SetEnabled(on);
}

void TouchScale::Zoom(bool enlarge) {
    float step = ScaleRatio * _canvasScale;
    // The clamp needs MinScale <= MaxScale. With a step of 0.1, 1.95 goes up to 2, not 2.05.
    _curScale = std::clamp(_curScale + (enlarge ? step : -step), MinScale, MaxScale);
    _scaleTemp = {_curScale, _curScale, _curScale};
    transform()->SetLocalScale(_scaleTemp);
    if (TouchDragCtl) {
        TouchDragCtl->RefreshRestrictedRrea();
        TouchDragCtl->CheckInArea();
    }
    if (!_needAIScan) {
        _needAIScan = true;
        ListenerManager::Trigger(GEventType::MapScaleStart);
    }
}

void TouchScale::Update() {
    engine::Vec3 p = transform()->localPosition();
    if (AStart) AStart->graph().SetCenter({p.x + 300, p.y + 500});
    const auto& touches = engine::EventSystem::touches();
    int count = static_cast<int>(touches.size());
    // This comes before the input is read, so a wheel step made at the end of one frame is settled
    // at the start of the next.
    if (_needAIScan && count < 2) {
        if (AStart) {
            // A zoom of 1.5 gives 150, 105 and 30.
            AStart->graph().SetDimensions(static_cast<int>(_curScale * 100), static_cast<int>(_curScale * 70),
                                          _curScale * 20);
            AStart->Scan();
        }
        _needAIScan = false;
        ListenerManager::Trigger(GEventType::MapScaleEnd);
    }
    // A count of 0 leaves the drag as it is: when both fingers lift together it stays off until a
    // single touch comes.
    if (count == 1) SetDragEnabled(true);
    if (count >= 2) {
        SetDragEnabled(false);
        engine::Vec2 n1 = touches[0].position, n2 = touches[1].position;
        bool moved = touches[0].phase == engine::TouchPhase::Moved || touches[1].phase == engine::TouchPhase::Moved;
        if (_pinching && moved) Zoom(isEnlarge(oldPosition1, oldPosition2, n1, n2));
        oldPosition1 = n1;
        oldPosition2 = n2;
        _pinching = true;
        return;
    }
    _pinching = false;
    // Ctrl+wheel on a desktop: one step per frame that has a pinch.
    const auto& pinch = engine::EventSystem::pinch();
    if (pinch.active && pinch.delta != 0) Zoom(pinch.delta > 0);
}
