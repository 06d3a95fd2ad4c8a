#pragma once
// The transform of a UI node: a rectangle placed inside its parent's rectangle by anchors (fractions
// of the parent rect, min and max), a pivot (fraction of its own rect), the anchored position (pivot
// relative to the anchor reference point) and the size delta (size beyond the anchored span).
// Screen rectangles are in logical screen pixels, y-down (see Screen), for a canvas whose world
// units are logical pixels with y up from the bottom edge.

#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() { isRect_ = true; }

    // Setters of anchors, pivot and size mark the layout dirty when they change a value; the
    // anchored position does not (layouts read sizes, never positions).
    Vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v) { Change(anchorMin_, v); }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v) { Change(anchorMax_, v); }
    void SetAnchors(Vec2 mn, Vec2 mx) { Change(anchorMin_, mn), Change(anchorMax_, mx); }
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 v) { Change(pivot_, v); }
    Vec2 anchoredPosition() const { return anchored_; }
    void SetAnchoredPosition(Vec2 v) { anchored_ = v, MarkMoved(); }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v) { Change(sizeDelta_, v); }

    // Edges of the rect relative to the anchor corners (stretching layouts).
    Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 v);
    Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 v);
    enum class Axis { Horizontal, Vertical };
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors and pivot together, as the usual "stretch to fill the parent" preset.
    void StretchToParent();

    Rect rect() const;  // local space, relative to the pivot
    Vec2 size() const { return rect().size(); }
    Rect rectInParent() const;  // the rect moved to the parent's local space (ignores rotation/scale)
    Rect parentRect() const;    // the parent's rect, or an empty rect at its origin
    // World corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;
    Rect ScreenRect() const;  // bounding box of the world corners on screen (y-down)
    bool ContainsScreenPoint(Vec2 screen) const;

    // Local position derived from anchors and anchored position (z from the stored position).
    Vec3 ComputeLocalPosition() const;
    void SetFromLocalPosition(Vec3 p);
    void CopyFrom(const Transform& o) override;

private:
    friend class Transform;
    Rect ComputeRect() const;  // from the parent's rect
    void Change(Vec2& field, Vec2 v) {
        if (field == v) return;
        field = v;
        MarkMoved();
        MarkLayoutDirty();
    }
    void MarkLayoutDirty();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchored_;
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
