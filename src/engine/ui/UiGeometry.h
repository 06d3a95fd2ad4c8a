#pragma once
// Mapping between a UI node's local rectangle space (y up, relative to its pivot) and the screen the
// renderer draws on (design pixels, y down). Rotation about z and scale are honoured: a sub-rectangle
// of a node maps to a quad turned by the node's world rotation around its own centre.

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Geometry.h"

namespace engine {

struct UiQuad {
    Rect dst;            // unrotated destination, design pixels
    float rotation = 0;  // degrees, clockwise on screen
};

UiQuad LocalRectToScreen(const RectTransform& rt, const Rect& local);
// The local point under a screen point (design pixels, y down).
Vec2 ScreenToLocal(const RectTransform& rt, Vec2 screen);
bool ScaleIsZero(const Transform& t);

}  // namespace engine
