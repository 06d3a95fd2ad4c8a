#pragma once
// Plain 2D geometry for drawing: axis-aligned rectangles (x, y is the top-left corner,
// y grows downwards, as on the screen).

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

// Points are the engine's one 2D vector type; the old name stays for code written against it.
using PointF = Vec2;

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;

    bool operator==(const RectF&) const = default;
    bool Empty() const { return w <= 0 || h <= 0; }
    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    // Half-open: the right and bottom edges are outside.
    bool Contains(PointF p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    RectF Intersect(const RectF& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
    }
};

}  // namespace engine
