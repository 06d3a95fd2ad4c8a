#pragma once
// A scroll view: drags and the wheel move its content inside the viewport, horizontally and/or
// vertically. Movement is unrestricted, elastic (pulled past an edge it springs back) or clamped;
// with inertia a released drag keeps moving and slows down. The normalized position is 0..1 per
// axis (0 left / bottom). Value-changed runs whenever the content moves; begin- and end-drag
// listeners run around a drag. Optional scrollbars follow and drive the position.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    HM_CLONEABLE(ScrollRect)
    void OnCloned(const CloneMap& map) override;
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const;
    void SetContent(RectTransform* rt) { content_ = rt; }
    RectTransform* viewport() const;  // its own rect when none is set
    void SetViewport(RectTransform* rt) { viewport_ = rt; }
    Scrollbar* horizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* s);

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity left after one second
    float scrollSensitivity = 60;     // content units per wheel step

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
    // Content rect in viewport space and the viewport's own rect (after layouts).
    Rect contentBounds() const;
    Rect viewBounds() const;
    // How far the content must move to sit inside the allowed range once moved by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;

    UiEvent<Vec2> onValueChanged;
    UiEvent<PointerEventData&> onBeginDrag;
    UiEvent<PointerEventData&> onEndDrag;

    void OnInitializePotentialDrag(PointerEventData& e) override {
        velocity_ = {};
        (void)e;
    }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    // The spring and inertia step; called every late frame with the unscaled frame time.
    void Step(float dt);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void SetContentAnchoredPosition(Vec2 p);
    void SetNormalized(int axis, float v);
    void UpdateScrollbars();
    void NotifyIfMoved();

    Handle<Component> content_, viewport_, hbar_, vbar_;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStartLocal_;
    Vec2 contentStartPosition_;
    Vec2 prevPosition_;
    bool hasPrev_ = false;
    Vec2 framePosition_;  // at the last step, for the drag velocity
    bool hasFrame_ = false;
    bool updatingBars_ = false;
};

}  // namespace engine
