#pragma once
// Fits the camera's orthographic size to the screen from the 720x1280 design at 100 pixels a
// unit, and publishes the fitted size: the zoom at which things pinned over the map keep scale 1.

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

class AdaptationCamera2D : public engine::Component {
public:
    static inline float initOrthographicSize = 6.4f;

    float PPU = 100;
    float defaultWidth = 720, defaultHeight = 1280;
    float width = 720, height = 1280;
    float defaultRatio = 0, actualRatio = 0;
    bool wideMode = false;

    // The fitted size for a screen of w x h pixels.
    float Fit(float screenWidth, float screenHeight);

protected:
    void Awake() override;
};
