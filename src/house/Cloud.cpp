/*
 * Start places each cloud at the shared spawnX, and LateUpdate moves it left until it passes
 * minMaxX.x, when Init sends it to the right end with a new height and speed.
 */
#include "house/Cloud.h"

#include "engine/core/Node.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

float Cloud::DrawY() const {
    // For a band of 16 to 22 a third is 2: BOTTOM draws from 16 to 18, MID to 20, TOP to 22.
    float third = (minMaxY.y - minMaxY.x) / 3;
    switch (location) {
        case Location::TOP: return engine::Random::Range(minMaxY.x + 2 * third, minMaxY.y);
        case Location::MID: return engine::Random::Range(minMaxY.x + third, minMaxY.x + 2 * third);
        case Location::BOTTOM: return engine::Random::Range(minMaxY.x, minMaxY.x + third);
    }
    return 0;
}

void Cloud::Init(bool isReset) {
    float y = DrawY();
    if (isReset) {
        transform()->SetPosition({minMaxX.y, y, 0});
    } else {
        transform()->SetPosition({spawnX, y, 0});
        spawnX += kSpawnStep;
    }
    speed = engine::Random::Range(speedRange.x, speedRange.y);
}

void Cloud::Start() {
    Init(false);
}

void Cloud::LateUpdate() {
    engine::Vec3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x - speed * engine::Time::deltaTime(), p.y, p.z});
    if (transform()->position().x <= minMaxX.x) Init(true);
}
