#pragma once
// Geometry helpers for drawing. Drawing uses the engine's Vec2 and Rect in design coordinates:
// x, y of a Rect is its top-left corner, y grows downwards, as on the screen.

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

inline bool IsEmpty(const Rect& r) {
    return r.width <= 0 || r.height <= 0;
}

inline Rect Intersect(const Rect& a, const Rect& b) {
    float l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    float r = std::min(a.x + a.width, b.x + b.width), btm = std::min(a.y + a.height, b.y + b.height);
    return {l, t, std::max(0.0f, r - l), std::max(0.0f, btm - t)};
}

}  // namespace engine
