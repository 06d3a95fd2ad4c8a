/*
 * Places a UI node's rectangle within its parent's and turns edits made in other terms (edges, a
 * fixed size, a local position) back into the stored anchors, anchored position and size delta.
 * Reads go through Refresh, which recomputes a stale rect after the parents' own. Code here that
 * writes a field directly must therefore call MarkMoved afterwards, while size edits go through
 * SetSizeDelta so that the layout is marked dirty as well.
 */
#include "engine/core/RectTransform.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"

namespace engine {

void RectTransform::MarkLayoutDirty() {
    if (Node* n = node()) n->MarkLayoutDirty();
}

Rect RectTransform::parentRect() const {
    Transform* p = parent();
    const RectTransform* pr = p ? p->asRect() : nullptr;
    return pr ? pr->rect() : Rect();
}

Rect RectTransform::rect() const {
    Refresh();
    return rect_;
}

Rect RectTransform::ComputeRect() const {
    Rect pr = parentRect();
    // A parent 200 wide with anchors 0.25 to 0.75 spans 100; a size delta of 20 makes 120, and a
    // pivot of 0.5 then puts the left edge at -60.
    Vec2 size = Vec2::Scale(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec3 RectTransform::ComputeLocalPosition() const {
    Rect pr = parentRect();
    // The reference point is the pivot's place within the anchored span: for a parent from -100 to
    // 100, anchors 0 and 1 and pivot 0.25, it is -50.
    Vec2 ref = pr.min() + Vec2::Scale(pr.size(), anchorMin_ + Vec2::Scale(anchorMax_ - anchorMin_, pivot_));
    Vec2 p = ref + anchored_;
    return {p.x, p.y, pos_.z};
}

void RectTransform::SetFromLocalPosition(Vec3 p) {
    Vec3 now = ComputeLocalPosition();
    // Adding only the difference cancels the reference point out, so the anchors stay untouched.
    anchored_ += Vec2(p.x - now.x, p.y - now.y);
    pos_.z = p.z;
    MarkMoved();
}

Rect RectTransform::rectInParent() const {
    Rect r = rect();
    Vec3 lp = localPosition();
    return {lp.x + r.x, lp.y + r.y, r.width, r.height};
}

// offsetMin = anchoredPosition - sizeDelta * pivot; offsetMax = anchoredPosition + sizeDelta * (1 - pivot).
Vec2 RectTransform::offsetMin() const {
    return anchored_ - Vec2::Scale(sizeDelta_, pivot_);
}
Vec2 RectTransform::offsetMax() const {
    return anchored_ + Vec2::Scale(sizeDelta_, Vec2(1, 1) - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 d = v - offsetMin();
    SetSizeDelta(sizeDelta_ - d);
    // Shrinking by d pulls the max edge back by d * (1 - pivot); this shift restores it, so only
    // the min edge moves.
    anchored_ += Vec2::Scale(d, Vec2(1, 1) - pivot_);
    MarkMoved();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    SetSizeDelta(sizeDelta_ + d);
    anchored_ += Vec2::Scale(d, pivot_);
    MarkMoved();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vec2 span = Vec2::Scale(parentRect().size(), anchorMax_ - anchorMin_);
    Vec2 sd = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // The size delta covers what the anchored span lacks: 300 over a span of 200 stores 100,
        // and a wider span gives a negative value.
        sd.x = size - span.x;
    } else {
        sd.y = size - span.y;
    }
    SetSizeDelta(sd);
}

void RectTransform::StretchToParent() {
    SetAnchors({0, 0}, {1, 1});
    anchored_ = {0, 0};
    // Needed here because SetSizeDelta marks nothing when the size delta is already zero.
    MarkMoved();
    SetSizeDelta({0, 0});
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    Matrix3x4 m = localToWorldMatrix();
    out[0] = m.MultiplyPoint({r.x, r.y, 0});
    out[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
    out[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

Rect RectTransform::ScreenRect() const {
    Vec3 c[4];
    GetWorldCorners(c);
    Vec2 lo{c[0].x, c[0].y}, hi = lo;
    for (auto& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // y-up world to y-down screen: the top edge becomes the minimum.
    return Rect::MinMax(Screen::UiToScreen({lo.x, hi.y}), Screen::UiToScreen({hi.x, lo.y}));
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 ui = Screen::ScreenToUi(screen);
    // Testing in local space makes rotation and scale count; points on the edges are inside.
    Vec3 local = InverseTransformPoint({ui.x, ui.y, 0});
    Rect r = rect();
    return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.width && local.y <= r.y + r.height;
}

void RectTransform::CopyFrom(const Transform& o) {
    if (const RectTransform* r = o.asRect()) {
        // The fields below are written without Change, so the layout and the caches are marked by
        // hand.
        MarkLayoutDirty();
        anchorMin_ = r->anchorMin_;
        anchorMax_ = r->anchorMax_;
        pivot_ = r->pivot_;
        anchored_ = r->anchored_;
        sizeDelta_ = r->sizeDelta_;
        pos_ = r->pos_;
        euler_ = r->euler_;
        scale_ = r->scale_;
        MarkMoved();
    } else {
        Transform::CopyFrom(o);
    }
}

}  // namespace engine
