#pragma once
// A cloud drifting right to left across a band of the sky, wrapping around at the left end.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Cloud : public engine::Component {
public:
    enum class Location { TOP = 0, MID = 1, BOTTOM = 2 };
    static inline float spawnX = -15;  // x of the next first placement, shared by every cloud
    static constexpr float kSpawnStep = 8;

    Location location = Location::TOP;
    engine::Vec2 minMaxX{-15, 15};
    engine::Vec2 minMaxY{16, 22};
    engine::Vec2 speedRange{0.05f, 0.2f};
    float speed = 0;

    void Init(bool isReset);
    float DrawY() const;  // a y in the cloud's third of the band

protected:
    void Start() override;
    void LateUpdate() override;
};
