/*
 * Pointer deltas move the target, and with the restriction on each move is followed by a clamp to
 * the working area. Awake prepares the canvas scale that both the deltas and the area depend on.
 * After a change of zoom, call RefreshRestrictedRrea before CheckInArea, or the clamp uses the old
 * bounds.
 */
#include "ui/widgets/TouchDrag.h"

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "ui/frame/ViewManager.h"

engine::Canvas* MainCanvasOf(const engine::Node* n) {
    if (ViewManager* vm = ViewManager::instance()) {
        if (auto* c = vm->GetComponent<engine::Canvas>()) return c;
    }
    return n ? n->GetComponentInParent<engine::Canvas>() : nullptr;
}

void TouchDrag::Awake() {
    _canvas = MainCanvasOf(node());
    // The fallback to 1 keeps the division in OnDrag valid without a canvas.
    _canvasScale = _canvas && _canvas->scaleFactor() > 0 ? _canvas->scaleFactor() : 1;
    RefreshRestrictedRrea();
}

void TouchDrag::RefreshRestrictedRrea() {
    if (!IsRestrictedRrea) return;
    float s = transform()->localScale().x;
    engine::Vec2 size = _canvas ? _canvas->size() * _canvasScale : engine::Vec2{};
    float W = static_cast<float>(static_cast<int>(size.x) / 2);
    float H = static_cast<float>(static_cast<int>(size.y) / 2);
    // With half sizes W = 960 and H = 540, an area of {1500, -1500, -900, 900} becomes {540, -540,
    // -360, 360} at zoom 1 and {2040, -2040, -1260, 1260} at zoom 2.
    _restrictedRrea = {RestrictedRrea.x * s - W, RestrictedRrea.y * s + W, RestrictedRrea.z * s + H,
                       RestrictedRrea.w * s - H};
}

bool TouchDrag::LimitInArea(engine::Vec3& pos) const {
    engine::Vec3 before = pos;
    const DragArea& a = _restrictedRrea;
    if (pos.x != 0) {
        if (pos.x > a.x) pos.x = a.x;
        // When the scaled area is smaller than the screen the bounds cross, and this one, applied
        // last, wins.
        if (pos.x < a.y) pos.x = a.y;
    }
    if (pos.y != 0) {
        if (pos.y > a.w) pos.y = a.w;
        if (pos.y < a.z) pos.y = a.z;
    }
    return pos.x != before.x || pos.y != before.y;
}

void TouchDrag::CheckInArea() {
    if (!DragTarget) return;
    engine::Vec3 pos = DragTarget->localPosition();
    if (LimitInArea(pos)) DragTarget->SetLocalPosition(pos);
}

void TouchDrag::OnDrag(engine::PointerEventData& e) {
    if (!DragTarget) return;
    engine::Vec3 p = DragTarget->localPosition();
    // At a canvas scale of 2 a delta of 10 moves the target by 5.
    DragTarget->SetLocalPosition({p.x + e.delta.x / _canvasScale, p.y + e.delta.y / _canvasScale, p.z});
    if (IsRestrictedRrea) CheckInArea();
}

void TouchDrag::OnEndDrag(engine::PointerEventData&) {
    if (!_endCB || !DragTarget) return;
    engine::Vec3 p = DragTarget->localPosition();
    _endCB({p.x, p.y + 30});
}
