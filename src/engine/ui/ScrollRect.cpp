/*
 * Moves a content rect inside a viewport by dragging, wheel, scrollbars and inertia. These paths
 * work out a new anchored position and pass it to SetContentAnchoredPosition, which holds locked
 * axes still and calls NotifyIfMoved to update the scrollbars and tell listeners. CalculateOffset
 * supplies the correction that keeps the content over the view. Step runs each frame from
 * LateUpdate: it springs or coasts when no drag is on, measures the speed during a drag, and
 * reports moves made from outside.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
namespace {

RectTransform* AsRect(Component* c) {
    // The cast is unchecked, so the component passed in must be a Transform.
    return c ? static_cast<Transform*>(c)->asRect() : nullptr;
}

// How far an over-stretched elastic content actually moves: less and less the further it is pulled.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize without reaching it. Pulling 100 past the edge of a view 100
    // long moves the content about 35.5: (1 - 1 / 1.55) * 100.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards target that carries its speed in `velocity` between calls. dt
// must be above 0 because the overshoot branch divides by it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    // Polynomial approximation of e^-x, which stays stable for large time steps.
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True once the step has reached or passed the target. Snapping to it also sets the velocity
    // to 0, so the content does not swing back and forth.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

float Axis(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vec2& v, int axis, float x) {
    (axis == 0 ? v.x : v.y) = x;
}

}  // namespace

void ScrollRect::OnCloned(const CloneMap& map) {
    content_ = map.Map(content_.get());
    viewport_ = map.Map(viewport_.get());
    hbar_ = map.Map(hbar_.get());
    vbar_ = map.Map(vbar_.get());
}

RectTransform* ScrollRect::content() const {
    return AsRect(content_.get());
}
RectTransform* ScrollRect::viewport() const {
    RectTransform* v = AsRect(viewport_.get());
    // Without a viewport of its own, the node's rect serves as the view.
    return v ? v : node()->rectTransform();
}
Scrollbar* ScrollRect::horizontalScrollbar() const {
    return static_cast<Scrollbar*>(hbar_.get());
}
Scrollbar* ScrollRect::verticalScrollbar() const {
    return static_cast<Scrollbar*>(vbar_.get());
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    hbar_ = s;
    if (s)
        s->onValueChanged.AddListener([h = Handle<Component>(this)](float v) {
            // updatingBars_ is set while UpdateScrollbars writes to the bars, so the rect's own
            // update does not come back as a scroll request.
            if (auto* self = static_cast<ScrollRect*>(h.get()); self && !self->updatingBars_)
                self->SetNormalized(0, v);
        });
    UpdateScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    vbar_ = s;
    if (s)
        s->onValueChanged.AddListener([h = Handle<Component>(this)](float v) {
            if (auto* self = static_cast<ScrollRect*>(h.get()); self && !self->updatingBars_)
                self->SetNormalized(1, v);
        });
    UpdateScrollbars();
}

Rect ScrollRect::viewBounds() const {
    RectTransform* v = viewport();
    return v ? v->rect() : Rect{};
}

// Box around the content's four corners in the viewport's local space, the same space as
// viewBounds, so the two can be compared directly even if the content is scaled or rotated.
Rect ScrollRect::contentBounds() const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{-lo.x, -lo.y};
    for (const Vec3& w : corners) {
        Vec2 p = v->InverseTransformPoint(w).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

// Returns what to add after moving the content by `delta` so that it covers the view again; zero
// means it already does. With the view at 0..100 and content 200 long starting at 10, the result
// is -10. Axes that are switched off give 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted || !content()) return offset;
    Rect view = viewBounds(), cont = contentBounds();
    Vec2 pivot = content()->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float cmin = Axis(cont.min(), axis), csize = Axis(cont.size(), axis), vsize = Axis(view.size(), axis);
        // Content smaller than the view counts as filling it, aligned at its pivot.
        if (csize < vsize) {
            // Content 50 long at the top of a view of 100 with pivot 1 has cmin 50, which becomes
            // 0 with size 100. It therefore rests at the top and is not pulled elsewhere.
            cmin -= (vsize - csize) * Axis(pivot, axis);
            csize = vsize;
        }
        float vmin = Axis(view.min(), axis), vmax = vmin + vsize;
        float mn = cmin + Axis(delta, axis), mx = mn + csize;
        // At most one of the two cases can hold, because csize is at least vsize here.
        if (mn > vmin)
            SetAxis(offset, axis, vmin - mn);
        else if (mx < vmax)
            SetAxis(offset, axis, vmax - mx);
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* c = content();
    if (!c) return;
    Vec2 p = c->anchoredPosition();
    if (hasPrev_ && p == prevPosition_) return;
    // Stored before the listeners run, so a listener that gets back here without moving the
    // content returns early and does not recurse.
    prevPosition_ = p;
    hasPrev_ = true;
    UpdateScrollbars();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEnable() {
    hasPrev_ = false;
    if (content()) {
        // The current position becomes the baseline, so enabling alone does not count as a move.
        prevPosition_ = content()->anchoredPosition();
        hasPrev_ = true;
    }
    UpdateScrollbars();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content() || !isActiveAndEnabled()) return;
    // The layout is brought up to date first, because the limits in OnDrag depend on the content's
    // size.
    if (Node* n = content()->node()) LayoutRebuilder::RebuildTree(n);
    pointerStartLocal_ = ScreenToLocal(*viewport(), e.screenPosition);
    contentStartPosition_ = content()->anchoredPosition();
    framePosition_ = contentStartPosition_;
    hasFrame_ = true;
    velocity_ = {};
    dragging_ = true;
    onBeginDrag.Invoke(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content()) return;
    Vec2 local = ScreenToLocal(*viewport(), e.screenPosition);
    // Worked out from the start of the drag, not from the previous event, so the corrections below
    // do not build up and the content stays under the pointer when it returns.
    Vec2 pos = contentStartPosition_ + (local - pointerStartLocal_);
    // contentBounds measures the content where it is now, so the delta is taken from the current
    // position.
    Vec2 offset = CalculateOffset(pos - content()->anchoredPosition());
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Rect view = viewBounds();
        // pos is now at the limit. Subtracting the damped overshoot lets it go past the edge in
        // the direction of the pull, but by less than the pointer moved.
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (!dragging_) return;
    // velocity_ is left as Step measured it, and that is the speed inertia continues with.
    dragging_ = false;
    onEndDrag.Invoke(e);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content() || !isActiveAndEnabled()) return;
    Vec2 d = e.scrollDelta;
    // Wheel y is positive away from the user, which has to lower the content (y up) to show what
    // lies above.
    d.y = -d.y;
    if (vertical && !horizontal) {
        // With one scroll axis, the stronger wheel direction drives it, so a sideways wheel also
        // scrolls a vertical list.
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0;
    }
    Vec2 pos = content()->anchoredPosition() + d * scrollSensitivity;
    // Only Clamped is limited here. Elastic content may overshoot, and Step springs it back.
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content()->anchoredPosition());
    SetContentAnchoredPosition(pos);
}

void ScrollRect::LateUpdate() {
    Step(Time::unscaledDeltaTime());
}

void ScrollRect::Step(float dt) {
    RectTransform* c = content();
    if (!c) return;
    Vec2 offset = CalculateOffset({});
    Vec2 pos = c->anchoredPosition();
    // A dt of 0 skips the motion and still reaches NotifyIfMoved, which RecycleList uses to
    // announce a position it has set itself.
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            float v = Axis(velocity_, axis), p = Axis(pos, axis), o = Axis(offset, axis);
            if (movementType == MovementType::Elastic && o != 0) {
                p = SmoothDamp(p, p + o, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate: at 0.25, half a second takes 400 down to 200.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
            SetAxis(velocity_, axis, v);
            SetAxis(pos, axis, p);
        }
        if (movementType == MovementType::Clamped) {
            // Checked again for the proposed position. An axis that hits the edge loses its speed,
            // so it does not keep pushing against it.
            Vec2 o = CalculateOffset(pos - c->anchoredPosition());
            pos += o;
            if (o.x != 0) velocity_.x = 0;
            if (o.y != 0) velocity_.y = 0;
        }
        SetContentAnchoredPosition(pos);
    }
    if (dragging_ && inertia && dt > 0) {
        Vec2 now = c->anchoredPosition();
        Vec2 fresh = (now - (hasFrame_ ? framePosition_ : now)) / dt;
        // Blends in the newest speed by 10 * dt, a fifth at 0.02 s, so one uneven frame does not
        // decide the speed at release.
        velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
    }
    framePosition_ = c->anchoredPosition();
    hasFrame_ = true;
    NotifyIfMoved();
}

float ScrollRect::horizontalNormalizedPosition() const {
    Rect view = viewBounds(), cont = contentBounds();
    // Content that fits has no range to divide by, so the result is just one end or the other.
    // Otherwise a view at 0, 100 wide, over content at -50, 300 wide, gives 50 / 200 = 0.25.
    if (cont.width <= view.width) return view.x > cont.x ? 1.0f : 0.0f;
    return (view.x - cont.x) / (cont.width - view.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    Rect view = viewBounds(), cont = contentBounds();
    // As y points up, 0 is the bottom of the content and 1 the top.
    if (cont.height <= view.height) return view.y > cont.y ? 1.0f : 0.0f;
    return (view.y - cont.y) / (cont.height - view.height);
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    // Each axis moves and notifies by itself, so listeners can be called twice and see the new x
    // with the old y.
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* c = content();
    if (!c) return;
    if (Node* n = c->node()) LayoutRebuilder::RebuildTree(n);
    Rect view = viewBounds(), cont = contentBounds();
    float hidden = Axis(cont.size(), axis) - Axis(view.size(), axis);
    // Inverse of the normalized position: with 200 hidden, value 0.25 and the view starting at 0,
    // the content must start at -50. The value is not clamped.
    float targetMin = Axis(view.min(), axis) - value * hidden;
    float shift = targetMin - Axis(cont.min(), axis);
    if (std::fabs(shift) < 0.001f) return;
    Vec2 p = c->anchoredPosition();
    SetAxis(p, axis, Axis(p, axis) + shift);
    bool& allowed = axis == 0 ? horizontal : vertical;
    bool keep = allowed;
    allowed = true;  // code may position an axis the user cannot drag
    SetContentAnchoredPosition(p);
    allowed = keep;
    // Drops the remaining speed so that inertia does not carry the content away from the requested
    // position.
    SetAxis(velocity_, axis, 0);
}

void ScrollRect::UpdateScrollbars() {
    if (updatingBars_ || !content()) return;
    updatingBars_ = true;
    Rect view = viewBounds(), cont = contentBounds();
    if (Scrollbar* h = horizontalScrollbar()) {
        // The handle shows the visible share of the content: a view of 100 over content of 400
        // gives 0.25, capped at 1 when everything fits.
        h->SetSize(cont.width > 0 ? std::min(1.0f, view.width / cont.width) : 1);
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar()) {
        v->SetSize(cont.height > 0 ? std::min(1.0f, view.height / cont.height) : 1);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
    updatingBars_ = false;
}

}  // namespace engine
