/*
 * Samples a cubic curve into points, with a segment count chosen from the angles at the two inner
 * control points. SetControlPoints stores the control points before calling GetCurve, which reads
 * them from the member.
 */
#include "ui/widgets/UISpline.h"

#include <algorithm>
#include <cmath>

namespace {

// Unsigned degrees between a and b (0 when either has no length).
float Angle(engine::Vec2 a, engine::Vec2 b) {
    float la = a.Length(), lb = b.Length();
    if (la <= 0 || lb <= 0) return 0;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    float c = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0f, 1.0f);
    return std::acos(c) * 180 / 3.14159265f;
}

float SinDeg(float deg) {
    return std::sin(deg * 3.14159265f / 180);
}

}  // namespace

int UISpline::CalculateNumberOfPointsInLine(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3) {
    float a1 = Angle(p0 - p1, p3 - p1);
    float a2 = Angle(p3 - p2, p0 - p2);
    float s = std::max(std::fabs(SinDeg(a1)), std::fabs(SinDeg(a2)));
    // Inner control points (0, 10) and (10, 10) between ends (0, 0) and (10, 0) give 45 degrees
    // each: 0.707 * 10 + 5 truncates to 12. The small addition keeps a result just under a whole
    // number from losing a segment.
    return static_cast<int>(s * (maxPoints - minPoints) + minPoints + 1e-4f);
}

std::vector<engine::Vec2> UISpline::GetCurve(int n) {
    n = std::max(n, 1);
    std::vector<engine::Vec2> out(static_cast<size_t>(n) + 1);
    const auto& c = controlPoints;
    for (int i = 0; i < n; ++i) {
        engine::Vec3 p = GetPoint(c[0], c[1], c[2], c[3], static_cast<float>(i) / static_cast<float>(n));
        out[static_cast<size_t>(i)] = {p.x, p.y};
    }
    // The end point is copied, not computed, so the curve ends on it exactly.
    out.back() = c[3];
    points = out;
    return out;
}

engine::Vec3 UISpline::GetPoint(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float u = 1 - t;
    engine::Vec2 p = p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    return {p.x, p.y, 0};
}

void UISpline::SetControlPoints(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3) {
    steps = CalculateNumberOfPointsInLine(p0, p1, p2, p3);
    controlPoints = {p0, p1, p2, p3};
    points = GetCurve(steps);
}
