/*
 * Jitters a node while a countdown runs. The ShockScreen event starts it, and Update then spends
 * the time and asks for new offsets; another event meanwhile restarts the full Duration.
 */
#include "house/ShockScreenCtl.h"

#include "core/events/ListenerManager.h"
#include "engine/core/Node.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

void ShockScreenCtl::Awake() {
    ListenerManager::Add(GEventType::ShockScreen, {{this, "ShockScreenCtl::StartShake"}, [this](const EventArgs&) {
                             StartShake();
                         }}, this);
}

void ShockScreenCtl::OnDestroy() {
    ListenerManager::RemoveAll(this);
}

void ShockScreenCtl::StartShake() {
    _timeLeft = Duration;
    _running = true;
    Shake();
}

void ShockScreenCtl::Shake() {
    engine::Vec3 p = transform()->localPosition();
    // The offset replaces x and y instead of adding to them, so shakes don't pile up; z is kept.
    transform()->SetLocalPosition({engine::Random::Range(0.f, Amplitude.x), engine::Random::Range(0.f, Amplitude.y), p.z});
    _nextOffset = ShakeSpeed;
}

void ShockScreenCtl::Update() {
    if (!_running) return;
    float dt = engine::Time::deltaTime();
    _timeLeft -= dt;
    if (_timeLeft < 0) {
        transform()->SetLocalPosition({0, 0, 0});
        _running = false;
        return;
    }
    _nextOffset -= dt;
    if (_nextOffset <= 0) Shake();
}
