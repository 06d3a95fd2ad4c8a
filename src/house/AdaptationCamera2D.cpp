/*
 * Derives an orthographic size from the screen's aspect ratio once, in Awake, applies it to the
 * camera on the same node and stores the value read back from that camera.
 */
#include "house/AdaptationCamera2D.h"

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

float AdaptationCamera2D::Fit(float screenWidth, float screenHeight) {
    defaultRatio = defaultWidth / defaultHeight;
    actualRatio = screenHeight > 0 ? screenWidth / screenHeight : defaultRatio;
    wideMode = actualRatio > 1;
    if (!wideMode) {
        // Narrower than the design, the size grows to keep the full width visible: 720x1560 gives
        // 7.8, against 6.4 at 720x1280.
        if (actualRatio < defaultRatio) return width / actualRatio * 0.5f / PPU;
        return width / defaultRatio * 0.5f / PPU;
    }
    float a = screenHeight / screenWidth;
    if (a < defaultRatio) return width * 0.5f / PPU;
    // A 1600x1200 screen has a = 0.75, giving 720 * (0.75 / 0.5625) * 0.5 / 100 = 4.8.
    return width * (a / defaultRatio) * 0.5f / PPU;
}

void AdaptationCamera2D::Awake() {
    float size = Fit(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    if (auto* cam = node()->GetComponent<engine::Camera>()) {
        cam->SetOrthographicSize(size);
        initOrthographicSize = cam->orthographicSize();
    }
}
