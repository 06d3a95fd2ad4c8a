#pragma once
// Screen-space canvas scaling: a 720x1280 reference resolution, matched to the screen's height when
// width/height is at least 0.5625 (the reference's own aspect) and to its width otherwise, so the
// whole design width always fits.

namespace engine {

struct CanvasScale {
    float match = 1;                   // 0 width, 1 height
    float scaleFactor = 1;             // screen pixels per canvas unit
    float width = 720, height = 1280;  // canvas size in canvas units
};

class CanvasScaler {
public:
    static constexpr float kReferenceWidth = 720;
    static constexpr float kReferenceHeight = 1280;
    static constexpr float kMatchAspect = 0.5625f;
    static float MatchFor(float screenW, float screenH);
    // The scale for a screen, for a given match between width (0) and height (1).
    static CanvasScale Compute(float screenW, float screenH, float match);
    static CanvasScale Compute(float screenW, float screenH) {
        return Compute(screenW, screenH, MatchFor(screenW, screenH));
    }
};

}  // namespace engine
