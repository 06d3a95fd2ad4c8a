/*
 * Spawns, moves and draws short-lived squares, with one shared list of enabled emitters feeding a
 * single world pass. A run begins in Play, which fires the burst; Simulate then moves and ages the
 * particles, adds the rate's share and ends in CheckStopped, which reports the end of the run.
 * Draw only reads the particles, so the world pass and a UI graphic can each call it with their
 * own origin and scale.
 */
#include "engine/anim/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct WorldEmitters {
    std::vector<ParticleEmitter*> enabled;
    std::weak_ptr<int> passToken;  // expires when the render passes are dropped
};

WorldEmitters& World() {
    static WorldEmitters w;
    return w;
}

}  // namespace

void ParticleEmitter::OnEnable() {
    World().enabled.push_back(this);
    // The pass's lambda keeps the token alive, so an expired token means a new pass is needed;
    // while it lives, further emitters share that pass and are not drawn twice.
    if (World().passToken.expired()) {
        auto token = std::make_shared<int>(0);
        World().passToken = token;
        Render::AddPass(Render::kWorldPass + 2, [token](Renderer& r) { ParticleEmitter::DrawWorld(r); });
    }
}

void ParticleEmitter::OnDisable() {
    std::erase(World().enabled, this);
}

ParticleEmitter::~ParticleEmitter() {
    // The list holds raw pointers, so one left behind would dangle in the next DrawWorld.
    std::erase(World().enabled, this);
}

void ParticleEmitter::DrawWorld(Renderer& r) {
    Camera* cam = Camera::main();
    if (!cam) return;
    for (ParticleEmitter* e : World().enabled) {
        if (e->node()->rectTransform() || e->particles_.empty())
            continue;  // UI emitters draw with their canvas
        if (!(cam->cullingMask() & (1u << (e->node()->layer() & 31)))) continue;
        Vec2 at = cam->WorldToScreenPoint(e->transform()->position());
        e->Draw(r, {at.x, at.y}, cam->pixelsPerUnit() / (e->pixelsPerUnit > 0 ? e->pixelsPerUnit : 100));
    }
}

void ParticleEmitter::Awake() {
    if (playOnAwake) Play();
}

void ParticleEmitter::Update() {
    Simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// Particles of an earlier run stay alive and count towards maxParticles, which can shorten the new
// burst.
void ParticleEmitter::Play() {
    emitting_ = true;
    running_ = true;
    time_ = 0;
    pending_ = 0;
    Emit(burst);
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
    CheckStopped();
}

void ParticleEmitter::Clear() {
    particles_.clear();
    CheckStopped();
}

void ParticleEmitter::Emit(int count) {
    constexpr float kDeg = 3.14159265f / 180;
    // Negative when maxParticles was lowered below the live count; the loop then adds nothing.
    count = std::min(count, maxParticles - static_cast<int>(particles_.size()));
    for (int i = 0; i < count; ++i) {
        float ang = (direction + Random::Range(-spread, spread)) * kDeg;
        float speed = Random::Range(std::min(speedMin, speedMax), std::max(speedMin, speedMax));
        particles_.push_back(
            {{0, 0}, {std::cos(ang) * speed, std::sin(ang) * speed}, 0, std::max(0.001f, lifetime)});
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (dt < 0) dt = 0;
    for (auto& p : particles_) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        float span = dt;
        if (!loop && time_ + dt >= duration) {
            // Only the part of the step inside the duration emits: with duration 1, time_ 0.95 and
            // dt 0.1, span is 0.05.
            span = std::max(0.0f, duration - time_);
            emitting_ = false;
        }
        time_ += dt;
        pending_ += rate * span;
        int n = static_cast<int>(pending_);
        // The fraction carries over, so rate 10 at 0.016 s a frame gives its first particle on the
        // seventh frame (1.12, keeping 0.12).
        pending_ -= n;
        Emit(n);
    }
    // Must stay last, as the callback may destroy this emitter.
    CheckStopped();
}

void ParticleEmitter::CheckStopped() {
    if (!running_ || IsAlive()) return;
    // Cleared before the callback, so a Play inside it starts a run that reports its own stop.
    running_ = false;
    if (onStopped) {
        auto cb = onStopped;  // the callback may destroy this component's node
        cb();
    }
}

void ParticleEmitter::Draw(Renderer& r, PointF origin, float scale, const Color& tint) const {
    for (const auto& p : particles_) {
        float f = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        Color c = Color{
            startColor.r + (endColor.r - startColor.r) * f, startColor.g + (endColor.g - startColor.g) * f,
            startColor.b + (endColor.b - startColor.b) * f, startColor.a + (endColor.a - startColor.a) * f};
        float size = (startSize + (endSize - startSize) * f) * scale;
        r.FillRect({origin.x + p.position.x * scale - size / 2, origin.y - p.position.y * scale - size / 2,
                    size, size},
                   c * tint);
    }
}

}  // namespace engine
