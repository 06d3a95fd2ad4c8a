/*
 * Lays an image node between two points: centred on their midpoint, as tall as their distance and
 * turned to match. CreateLine reparents and returns the node it is given, not a copy; UpdataLine
 * later moves the same transform.
 */
#include "ui/widgets/UILineRendderUseImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"

namespace {

void Place(engine::RectTransform* rt, engine::Vec2 start, engine::Vec2 end) {
    engine::Vec2 mid = UILineRendderUseImage::GetBetweenPoint(start, end);
    rt->SetLocalPosition({mid.x, mid.y, 0});
    // GetAngle measures from the line to straight down, so the negated value turns down onto the
    // line. From (0, 0) to (10, 0) it returns -90, and the image turns by +90.
    rt->SetLocalEulerAngles({0, 0, -UILineRendderUseImage::GetAngle(start, end)});
}

}  // namespace

float UILineRendderUseImage::GetAngle(engine::Vec2 start, engine::Vec2 end) {
    engine::Vec2 from = end - start, to{0, -1};
    // Coinciding points have no direction; they give angle 0, and the callers keep a height of at
    // least 1.
    if (from.Length() <= 0) return 0;
    float cross = from.x * to.y - from.y * to.x, dot = from.x * to.x + from.y * to.y;
    return std::atan2(cross, dot) * 180 / 3.14159265f;
}

engine::RectTransform* UILineRendderUseImage::CreateLine(engine::Vec2 start, engine::Vec2 end, engine::Node* mapContent,
                                                         engine::Node* m_LinePfb, float lineSize) {
    if (!m_LinePfb || !m_LinePfb->rectTransform()) return nullptr;
    m_LinePfb->SetParent(mapContent, false);
    engine::RectTransform* rt = m_LinePfb->rectTransform();
    Place(rt, start, end);
    rt->SetLocalScale({1, 1, 1});
    rt->SetSizeDelta({lineSize, std::max(1.0f, (end - start).Length())});
    m_LinePfb->SetAsFirstSibling();
    return rt;
}

void UILineRendderUseImage::UpdataLine(engine::RectTransform* line, engine::Vec2 start, engine::Vec2 end) {
    if (!line) return;
    Place(line, start, end);
    line->SetSizeDelta({5, std::max(1.0f, (end - start).Length())});
}
