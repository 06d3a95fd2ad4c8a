/*
 * Converts between a rect transform's local space and screen pixels, one way for drawing quads and
 * the other for locating screen points.
 */
#include "engine/ui/UiGeometry.h"

#include <cmath>

#include "engine/core/Screen.h"

namespace engine {

UiQuad LocalRectToScreen(const RectTransform& rt, const Rect& local) {
    // Goes by the centre, which stays put when the quad turns about it.
    Vec3 center = rt.TransformPoint(Vec3(local.x + local.width / 2, local.y + local.height / 2, 0));
    Vec2 c = Screen::UiToScreen(center.xy());
    Vec3 s = rt.lossyScale();
    // Absolute scale keeps mirrored sizes positive: 100 wide at scale -2 gives 200.
    float w = local.width * std::fabs(s.x), h = local.height * std::fabs(s.y);
    return {{c.x - w / 2, c.y - h / 2, w, h}, -rt.rotation()};
}

Vec2 ScreenToLocal(const RectTransform& rt, Vec2 screen) {
    return rt.InverseTransformPoint(Vec3(Screen::ScreenToUi(screen))).xy();
}

bool ScaleIsZero(const Transform& t) {
    Vec3 s = t.localScale();
    // Looks at this node's own scale, not its parents'; zero on either axis leaves no area.
    return s.x == 0 || s.y == 0;
}

}  // namespace engine
