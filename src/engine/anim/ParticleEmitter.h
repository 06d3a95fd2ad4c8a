#pragma once
// A small particle emitter on a node: a burst when it starts and/or a steady rate, each particle
// living `lifetime` seconds, leaving at a random speed and direction within a spread, pulled by
// gravity, its colour and size blending from start to end over its life. A non-looping emitter emits
// for `duration` seconds; once it emits no more and its last particle died it has stopped, and
// `onStopped` runs (once per play). Positions are in pixels from the node, y up. On a UI node a
// ParticleGraphic draws them; elsewhere they draw in the world through the main camera (at
// `pixelsPerUnit`), in a pass after the world skeletons.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Geometry.h"

namespace engine {

class Renderer;

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
};

class ParticleEmitter : public Component {
public:
    HM_CLONEABLE(ParticleEmitter)
    ParticleEmitter() = default;
    ParticleEmitter(const ParticleEmitter&) = default;
    ~ParticleEmitter() override;

    // Settings.
    bool playOnAwake = true;
    bool loop = true;
    float duration = 1;  // seconds of emission per run when not looping
    int burst = 0;       // particles at the start of each run
    float rate = 10;     // particles per second while emitting
    float lifetime = 1;
    float speedMin = 50, speedMax = 100;
    float direction = 90;  // degrees, 0 = +x, 90 = up
    float spread = 30;     // +- degrees around the direction
    Vec2 gravity{0, -200};
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float startSize = 8, endSize = 4;
    int maxParticles = 200;
    bool unscaledTime = false;
    float pixelsPerUnit = 100;
    std::function<void()> onStopped;

    void Play();                    // starts a run (from the beginning when already playing)
    void Stop(bool clear = false);  // stops emitting; live particles fade out unless cleared
    void Clear();                   // removes every live particle
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Steps by `dt` seconds (the component's Update does this with the frame time).
    void Simulate(float dt);
    // Draws each particle as a square around origin + (x, -y) * scale (design coordinates).
    void Draw(Renderer& r, PointF origin, float scale = 1, const Color& tint = Color::White()) const;
    static void DrawWorld(Renderer& r);  // every enabled emitter outside a canvas

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Emit(int count);
    void CheckStopped();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool running_ = false;  // a run that has not reported its stop yet
    float time_ = 0;
    float pending_ = 0;  // fractional particles owed by the rate
};

}  // namespace engine
