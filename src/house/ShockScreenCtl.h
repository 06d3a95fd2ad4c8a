#pragma once
// Shakes its object for Duration seconds on ShockScreen: a new random offset (never negative) every
// ShakeSpeed seconds, then back exactly to the local origin.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ShockScreenCtl : public engine::Component {
public:
    engine::Vec2 Amplitude{5, 5};
    float ShakeSpeed = 0.05f;
    float Duration = 0.5f;

    bool running() const { return _running; }
    void StartShake();
    void Shake();  // one new offset

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float _timeLeft = 0, _nextOffset = 0;
    bool _running = false;
};
