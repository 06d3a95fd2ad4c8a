#pragma once
// Drags a large UI element (a map) with one finger or the mouse and keeps it inside an area that
// depends on its zoom and the screen size. The area is set in the target's unscaled units and
// worked out again (RefreshRestrictedRrea) whenever the zoom changes.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

// Four floats (x, y, z, w).
struct DragArea {
    float x = 0, y = 0, z = 0, w = 0;
};

class TouchDrag : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    engine::RectTransform* DragTarget = nullptr;
    bool IsRestrictedRrea = false;
    DragArea RestrictedRrea;  // x, y, z, w in the target's unscaled units

    void RefreshRestrictedRrea();
    void CheckInArea();
    // Clamps `pos` into the working area; true when it changed anything.
    bool LimitInArea(engine::Vec3& pos) const;
    // Called at the end of a drag with the target's local x and its local y + 30.
    void BindEndCB(std::function<void(engine::Vec2)> func) { _endCB = std::move(func); }
    // Largest x, smallest x, smallest y, largest y of the target's local position.
    DragArea restrictedArea() const { return _restrictedRrea; }

    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    void Awake() override;

private:
    std::function<void(engine::Vec2)> _endCB;
    float _canvasScale = 1;
    DragArea _restrictedRrea;
    engine::Canvas* _canvas = nullptr;
};

// The canvas of the window manager (or, without one, the canvas above `n`).
engine::Canvas* MainCanvasOf(const engine::Node* n);
