#pragma once
// Scrolls the texture of the raw image on its node: every frame in which a speed is not 0 the
// texture rectangle moves by (SpeedX, SpeenY) texture units (per frame, not per second; no wrap).

#include "engine/core/Component.h"
#include "engine/render/Geometry.h"

class RawImage;

class UIImageUVMoveHelp : public engine::Component {
public:
    float SpeedX = 0;
    float SpeenY = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    RawImage* _img = nullptr;
    engine::Rect _uvRect;
};
