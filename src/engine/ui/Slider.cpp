/*
 * Turns pointer positions into values and values into anchor spans, for a slider and a scrollbar.
 * Input passes through Along to a fraction of the track, then through Set, which limits the value,
 * redraws and tells listeners if it changed. UpdateVisuals goes the other way, placing the parts
 * with SetSpan. A slider also reacts to a press, while a scrollbar moves only on a drag, after
 * OnBeginDrag has stored the grab offset.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
namespace {

bool Horizontal(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

// Places `rt` to cover [from, to] of its parent along the direction's axis.
void SetSpan(RectTransform* rt, SliderDirection d, float from, float to) {
    if (!rt) return;
    if (Reversed(d)) {
        // Mirrors the span for reversed directions: 0 to 0.3 becomes 0.7 to 1. The old `to` is
        // needed for the new `from`, hence the temporary.
        float f = 1 - to;
        to = 1 - from;
        from = f;
    }
    Vec2 mn = rt->anchorMin(), mx = rt->anchorMax();
    if (Horizontal(d)) {
        mn.x = from, mx.x = to;
        mn.y = 0, mx.y = 1;
    } else {
        mn.y = from, mx.y = to;
        mn.x = 0, mx.x = 1;
    }
    rt->SetAnchors(mn, mx);
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, 0});
}

// The pointer's place along the direction in the rect of `area`, 0..1.
float Along(const RectTransform& area, SliderDirection d, Vec2 screen) {
    Vec2 local = ScreenToLocal(area, screen);
    Rect r = area.rect();
    // An area without extent gives 0 instead of dividing by zero. With x -50 and width 200, a
    // local x of 100 gives 0.75, or 0.25 when reversed.
    float t = Horizontal(d) ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                            : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    return Reversed(d) ? 1 - t : t;
}

RectTransform* AsRect(Component* c) {
    return c ? static_cast<Transform*>(c)->asRect() : nullptr;
}

}  // namespace

void Slider::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    fill_ = map.Map(fill_.get());
    handle_ = map.Map(handle_.get());
}

void Slider::SetRange(float mn, float mx) {
    min_ = mn;
    max_ = mx;
    // Setting the same value again pulls it into the new range: 8 in a range of 0 to 5 becomes 5,
    // and listeners run.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // A minimum above the maximum works too: from 10 to 0, a value of 7 gives 0.3.
    return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_);
}
void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * t);
}

RectTransform* Slider::fillRect() const {
    return AsRect(fill_.get());
}
void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}
RectTransform* Slider::handleRect() const {
    return AsRect(handle_.get());
}
void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs ordered bounds, and SetRange accepts them in either order.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    // Runs last, so listeners read the new value, and a listener that sets the same value again
    // does not recurse.
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    SetSpan(fillRect(), direction_, 0, t);
    SetSpan(handleRect(), direction_, t, t);
}

void Slider::FromPointer(const PointerEventData& e) {
    // The handle is anchored in its parent, so the pointer is measured there too; otherwise the
    // slider's own rect serves.
    const RectTransform* area =
        handleRect() && handleRect()->parent() ? handleRect()->parent()->asRect() : nullptr;
    if (!area) area = node()->rectTransform();
    if (area) SetNormalizedValue(Along(*area, direction_, e.screenPosition));
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FromPointer(e);
}

void Scrollbar::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    handle_ = map.Map(handle_.get());
}

void Scrollbar::SetSize(float s) {
    size_ = std::clamp(s, 0.0f, 1.0f);
    UpdateVisuals();
}

RectTransform* Scrollbar::handleRect() const {
    return AsRect(handle_.get());
}
void Scrollbar::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    // With 5 steps the value snaps to quarters: 0.6 becomes round(2.4) / 4 = 0.5. Below 2 steps it
    // stays continuous, which also avoids dividing by zero.
    if (steps_ > 1) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

void Scrollbar::UpdateVisuals() {
    // The value is a place in the room the handle leaves free: size 0.2 and value 0.5 cover 0.4 to
    // 0.6.
    float from = value_ * (1 - size_);
    SetSpan(handleRect(), direction_, from, from + size_);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    const RectTransform* area = node()->rectTransform();
    if (!area) return;
    float t = Along(*area, direction_, e.screenPosition);
    float from = value_ * (1 - size_);
    // Keeps the grabbed point under the pointer. A drag begun off the handle holds it by its
    // middle.
    grabOffset_ = (t >= from && t <= from + size_) ? t - from : size_ / 2;
}

void Scrollbar::OnDrag(PointerEventData& e) {
    const RectTransform* area = node()->rectTransform();
    if (!area || !IsInteractable()) return;
    float t = Along(*area, direction_, e.screenPosition);
    float room = 1 - size_;
    // Inverts UpdateVisuals: t 0.65, offset 0.05 and room 0.8 give 0.75. A handle that fills the
    // track has no room, so the value is 0.
    SetValue(room > 0 ? (t - grabOffset_) / room : 0);
}

}  // namespace engine
