#pragma once
// The mapping between the window and the fixed portrait design space (720x1280). The design space
// is scaled uniformly to fit the renderer output and centred; the rest are black bars.
// Window coordinates are what the OS reports for the mouse (points); output coordinates are renderer
// pixels (larger than window coordinates on high-DPI screens).

#include "engine/render/Geometry.h"

namespace engine {

constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;

struct Letterbox {
    float windowW = kDesignWidth, windowH = kDesignHeight;
    float outputW = kDesignWidth, outputH = kDesignHeight;

    // A window of the given size whose output has `outputW` x `outputH` pixels (same as the window
    // size when zero).
    static Letterbox For(float windowW, float windowH, float outputW = 0, float outputH = 0);

    float Scale() const;    // output pixels per design unit
    Rect Viewport() const;  // the design area in output pixels
    Vec2 WindowToOutput(Vec2 window) const;
    Vec2 OutputToDesign(Vec2 output) const;
    Vec2 WindowToDesign(Vec2 window) const { return OutputToDesign(WindowToOutput(window)); }
    Vec2 DesignToOutput(Vec2 design) const;
    Rect DesignToOutput(const Rect& design) const;
    static bool InDesign(Vec2 design) { return Rect{0, 0, kDesignWidth, kDesignHeight}.Contains(design); }
};

}  // namespace engine
