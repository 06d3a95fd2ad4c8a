#pragma once
// Plain 2D geometry for drawing. Rectangles are engine::Rect (engine/core/Math.h); on screen its
// x, y is the top-left corner and y grows downwards.

#include "engine/core/Math.h"

namespace engine {

// Points are the engine's one 2D vector type; the old name stays for code written against it.
using PointF = Vec2;

}  // namespace engine
