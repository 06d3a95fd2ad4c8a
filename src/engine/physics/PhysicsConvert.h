#pragma once
// Unit conversion between the engine (pixels, degrees) and Box2D (metres, radians). Internal.

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics_detail {

constexpr float kPpm = PhysicsWorld::kPixelsPerMetre;
constexpr float kDegPerRad = 57.29577951f;

inline b2Vec2 ToMetres(Vec2 p) {
    return {p.x / kPpm, p.y / kPpm};
}
inline Vec2 ToPixels(b2Vec2 v) {
    return {v.x * kPpm, v.y * kPpm};
}

}  // namespace engine::physics_detail
