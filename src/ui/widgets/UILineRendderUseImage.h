#pragma once
// Straight lines drawn by stretching and turning an ordinary image between two points.

#include "engine/core/Math.h"

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

class UILineRendderUseImage {
public:
    // Puts the image object under mapContent, between start and end, behind its siblings.
    static engine::RectTransform* CreateLine(engine::Vec2 start, engine::Vec2 end, engine::Node* mapContent,
                                             engine::Node* m_LinePfb, float lineSize = 5);
    static void UpdataLine(engine::RectTransform* line, engine::Vec2 start, engine::Vec2 end);
    static engine::Vec2 GetBetweenPoint(engine::Vec2 start, engine::Vec2 end) { return (start + end) * 0.5f; }
    // Signed degrees, counter-clockwise positive, from end - start to straight down (0, -1).
    static float GetAngle(engine::Vec2 start, engine::Vec2 end);
};
