#pragma once
// A point or direction in the world plane (y up), used by path-finding and physics.

#include <cmath>

namespace engine {

struct PlaneVec {
    float x = 0, y = 0;
    constexpr PlaneVec operator+(PlaneVec o) const { return {x + o.x, y + o.y}; }
    constexpr PlaneVec operator-(PlaneVec o) const { return {x - o.x, y - o.y}; }
    constexpr PlaneVec operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const PlaneVec&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(PlaneVec a, PlaneVec b) { return (a - b).Length(); }
};

}  // namespace engine
