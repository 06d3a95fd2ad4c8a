#pragma once
// A cubic Bézier curve sampled into points: 5 to 15 segments, more where the control polygon bends.

#include <array>
#include <vector>

#include "engine/core/Math.h"

class UISpline {
public:
    static constexpr int minPoints = 5;
    static constexpr int maxPoints = 15;

    std::array<engine::Vec2, 4> controlPoints{};
    std::vector<engine::Vec2> points = std::vector<engine::Vec2>(1);
    int steps = 0;

    void SetControlPoints(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3);
    static int CalculateNumberOfPointsInLine(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3);
    // steps + 1 points from p0 to p3; also kept in `points`.
    std::vector<engine::Vec2> GetCurve(int steps);
    static engine::Vec3 GetPoint(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t);
};
