/*
 * Converts points and rectangles between window, renderer output and design space. Every
 * conversion to or from design space rests on one uniform scale and the centred viewport computed
 * from it, so the two directions undo each other.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::For(float windowW, float windowH, float outputW, float outputH) {
    Letterbox l;
    l.windowW = windowW;
    l.windowH = windowH;
    l.outputW = outputW > 0 ? outputW : windowW;
    l.outputH = outputH > 0 ? outputH : windowH;
    return l;
}

float Letterbox::Scale() const {
    float s = std::min(outputW / kDesignWidth, outputH / kDesignHeight);
    // A zero-sized output falls back to 1, which keeps OutputToDesign from dividing by zero.
    return s > 0 ? s : 1;
}

Rect Letterbox::Viewport() const {
    float s = Scale();
    float w = kDesignWidth * s, h = kDesignHeight * s;
    // For a 1000x1280 output the scale is 1 and x is (1000 - 720) / 2 = 140.
    return {(outputW - w) / 2, (outputH - h) / 2, w, h};
}

Vec2 Letterbox::WindowToOutput(Vec2 p) const {
    float sx = windowW > 0 ? outputW / windowW : 1;
    float sy = windowH > 0 ? outputH / windowH : 1;
    return {p.x * sx, p.y * sy};
}

Vec2 Letterbox::OutputToDesign(Vec2 p) const {
    Rect v = Viewport();
    float s = Scale();
    // Points on the bars are not clamped: with x = 140 as above, output x 100 gives design x -40.
    return {(p.x - v.x) / s, (p.y - v.y) / s};
}

Vec2 Letterbox::DesignToOutput(Vec2 p) const {
    Rect v = Viewport();
    float s = Scale();
    return {v.x + p.x * s, v.y + p.y * s};
}

Rect Letterbox::DesignToOutput(const Rect& r) const {
    Vec2 o = DesignToOutput(Vec2{r.x, r.y});
    float s = Scale();
    return {o.x, o.y, r.width * s, r.height * s};
}

}  // namespace engine
