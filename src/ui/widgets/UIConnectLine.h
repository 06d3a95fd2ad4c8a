#pragma once
// One polyline of a UICLineRenderer: its points, width and colour, optional end caps and markers
// that travel along it.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

enum class CapTypeEnum { none = 0, Square = 1, Circle = 2, Triangle = 3 };
enum class CapIDEnum { Start = 0, End = 1 };

// Markers drawn along a line: `pointCount` shapes spaced evenly, moving by `speed` (its sign gives
// the direction) either as a fraction of the line per second (lerp) or at a constant speed.
struct UICLineAnimation {
    enum class AnimationTypeEnum { lerp = 0, constantSpeed = 1 };
    AnimationTypeEnum Type = AnimationTypeEnum::lerp;
    bool isActive = false;
    int pointCount = 1;
    float size = 10;
    engine::Color color = engine::Color::White();
    CapTypeEnum DrawType = CapTypeEnum::Triangle;
    float speed = 0.5f;
    float time = 0;  // the stored phase
};

struct UIConnectLine {
    static engine::Color Bytes(int r, int g, int b) { return engine::Color::FromBytes(r, g, b, 255); }

    CapTypeEnum capStartType = CapTypeEnum::none;
    float capStartSize = 0;
    engine::Color capStartColor{0, 0, 0, 0};
    float capStartAngleOffset = 0;
    CapTypeEnum capEndType = CapTypeEnum::none;
    float capEndSize = 0;
    engine::Color capEndColor{0, 0, 0, 0};
    float capEndAngleOffset = 0;
    std::string ID;
    float width = 5;
    engine::Color selectedColor = Bytes(127, 90, 240);
    engine::Color hoverColor = Bytes(44, 182, 125);
    engine::Color defaultColor = Bytes(255, 255, 254);
    engine::Color color = defaultColor;
    std::vector<engine::Vec2> points;
    float linePosition01 = 0;
    float length = 0;  // cached by SetPoints
    UICLineAnimation lineAnimation;

    // Replaces the points when given; always recomputes `length`.
    void SetPoints(const std::optional<std::vector<engine::Vec2>>& newPoints);
    float GetLength() const;
    // Start sets the start cap, any other id the end cap; no colour means opaque white.
    void SetCap(CapIDEnum capID, CapTypeEnum capType, float capSize = 5,
                std::optional<engine::Color> capColor = std::nullopt, float angleOffset = 0);
    // (segment index, length before it) of the first segment reaching length * pos01; (0, 0) if none.
    std::pair<int, float> GetPreviousPointELength(float pos01) const;
    // (position, angle in radians) at pos01 of the length.
    std::pair<engine::Vec2, float> LerpLine(float pos01) const;
};
