/*
 * Measures a polyline and finds positions along it. SetPoints caches the total length, and
 * LerpLine scales a 0 to 1 position by that cache, so points edited directly need another
 * SetPoints call, which may be given no points.
 */
#include "ui/widgets/UIConnectLine.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kDeg2Rad90 = 1.5707964f;
}

void UIConnectLine::SetPoints(const std::optional<std::vector<engine::Vec2>>& newPoints) {
    if (newPoints) points = *newPoints;
    length = GetLength();
}

float UIConnectLine::GetLength() const {
    float sum = 0;
    for (size_t i = 1; i < points.size(); ++i) sum += (points[i] - points[i - 1]).Length();
    return sum;
}

void UIConnectLine::SetCap(CapIDEnum capID, CapTypeEnum capType, float capSize, std::optional<engine::Color> capColor,
                           float angleOffset) {
    engine::Color c = capColor.value_or(engine::Color::White());
    if (capID == CapIDEnum::Start) {
        capStartType = capType;
        capStartSize = capSize;
        capStartColor = c;
        capStartAngleOffset = angleOffset;
    } else {
        capEndType = capType;
        capEndSize = capSize;
        capEndColor = c;
        capEndAngleOffset = angleOffset;
    }
}

std::pair<int, float> UIConnectLine::GetPreviousPointELength(float pos01) const {
    float target = length * pos01, before = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        float seg = (points[i] - points[i - 1]).Length();
        // For points (0, 0), (3, 0), (3, 4) the length is 7; position 0.5 gives target 3.5, past
        // the first segment's 3, so the result is (1, 3).
        if (before + seg >= target) return {static_cast<int>(i - 1), before};
        before += seg;
    }
    return {0, 0};
}

std::pair<engine::Vec2, float> UIConnectLine::LerpLine(float pos01) const {
    if (points.size() < 2) return {points.empty() ? engine::Vec2{} : points[0], kDeg2Rad90};
    auto [k, before] = GetPreviousPointELength(pos01);
    engine::Vec2 a = points[static_cast<size_t>(k)], b = points[static_cast<size_t>(k) + 1];
    float d = (b - a).Length();
    // Continuing that example, f is (3.5 - 3) / 4 = 0.125 and the position is (3, 0.5). Coinciding
    // points give d = 0, where f stays 0 instead of dividing by zero.
    float f = d > 0 ? std::clamp((length * pos01 - before) / d, 0.0f, 1.0f) : 0.0f;
    return {a + (b - a) * f, std::atan2(a.y - b.y, a.x - b.x) + kDeg2Rad90};
}
