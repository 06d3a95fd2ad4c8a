/*
 * Checks particle emission, motion, lifetime and stopping by calling Simulate with chosen time
 * steps, then checks drawing by reading pixels back from an offscreen renderer. The emitter is
 * drawn in three ways: directly, through a graphic on a canvas, and through the main camera as
 * part of a frame. Tests set the emitter's fields first and call Play afterwards, because the
 * burst is emitted inside Play with the settings of that moment. Speeds, sizes and colours are
 * given equal ends where an exact result is needed.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/ParticleGraphic.h"
#include "engine/core/Node.h"
#include "engine/loop/FrameHooks.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/ui/Canvas.h"
#include "support/EngineFixture.h"
#include "support/RenderScene.h"

using namespace engine;

namespace {
// Seeds the random generator the same way before each test, so randomly chosen values repeat from
// run to run. The renderer some tests start is reset afterwards, so it does not carry over into
// the next one.
class Particles : public hmtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Random::InitState(3);
    }
    void TearDown() override {
        Render::Reset();
        EngineTest::TearDown();
    }
    ParticleEmitter* Make(bool play = false) {
        Node* n = Node::Create("fx");
        auto* e = n->AddComponent<ParticleEmitter>();
        e->playOnAwake = play;
        return e;
    }
};
}  // namespace

// At 10 per second, 0.25 s owes 2.5 particles: two appear and the half is kept for the next step.
// That step makes 0.5 + 2.5 = 3, while the five from the burst expire, so 7 - 5 + 3 = 5 remain.
TEST_F(Particles, BurstRateAndLifetime) {
    ParticleEmitter* e = Make();
    e->burst = 5;
    e->rate = 10;
    e->lifetime = 0.5f;
    e->Play();
    EXPECT_EQ(e->particles().size(), 5u);
    e->Simulate(0.25f);  // 2 more (2.5 owed)
    EXPECT_EQ(e->particles().size(), 7u);
    e->Simulate(0.25f);  // the burst dies at 0.5; 3 more (0.5 carried + 2.5)
    EXPECT_EQ(e->particles().size(), 5u);
    e->maxParticles = 6;
    e->Simulate(0.1f);
    EXPECT_LE(e->particles().size(), 6u);
}

TEST_F(Particles, SpeedDirectionAndGravity) {
    ParticleEmitter* e = Make();
    e->burst = 1;
    e->rate = 0;
    // Equal speed limits and no spread take chance out of the path; direction 0 points along
    // positive x.
    e->speedMin = e->speedMax = 100;
    e->spread = 0;
    e->direction = 0;
    e->gravity = {0, -100};
    e->lifetime = 5;
    e->Play();
    // A single step of 0.5 s first brings the vertical velocity to -50 and then moves the particle
    // by -50 * 0.5 = -25. Moving before updating the velocity would leave y at 0, so the order
    // matters to this result.
    e->Simulate(0.5f);
    const Particle& p = e->particles().front();
    EXPECT_NEAR(p.position.x, 50, 1e-3);
    EXPECT_NEAR(p.position.y, -25, 1e-3);  // velocity updated first in each step
}

TEST_F(Particles, StopsAfterItsDurationAndReportsOnceTheLastParticleDies) {
    ParticleEmitter* e = Make();
    e->loop = false;
    e->duration = 0.5f;
    e->rate = 20;
    e->lifetime = 0.3f;
    int stopped = 0;
    e->onStopped = [&] { ++stopped; };
    e->Play();
    // Emission ends at 0.5 s, but particles born shortly before live 0.3 s more, until about 0.8.
    // The callback waits for them; the four steps below reach 0.9.
    for (int i = 0; i < 5; ++i) e->Simulate(0.1f);
    EXPECT_FALSE(e->isEmitting());
    EXPECT_TRUE(e->IsAlive());
    EXPECT_EQ(stopped, 0);
    for (int i = 0; i < 4; ++i) e->Simulate(0.1f);
    EXPECT_FALSE(e->IsAlive());
    EXPECT_EQ(stopped, 1);
    // Simulating an emitter that has already finished must not report the stop again.
    e->Simulate(0.1f);
    EXPECT_EQ(stopped, 1);
}

TEST_F(Particles, StopClearAndPlayAgain) {
    ParticleEmitter* e = Make();
    int stopped = 0;
    e->onStopped = [&] { ++stopped; };
    e->burst = 3;
    e->Play();
    e->Stop();
    EXPECT_TRUE(e->IsAlive());  // live particles finish their life
    // Emission had already stopped, so removing the last particles completes the stop and runs the
    // callback.
    e->Clear();
    EXPECT_FALSE(e->IsAlive());
    EXPECT_EQ(stopped, 1);
    e->Play();
    // Passing true stops and clears in one call, so the second report comes at once.
    e->Stop(true);
    EXPECT_EQ(stopped, 2);
}

TEST_F(Particles, PlaysOnAwakeWithTheFrameAndMayDestroyItsNodeWhenStopped) {
    Node* n = Node::Create("oneshot");
    auto* e = n->AddComponent<ParticleEmitter>();  // plays on awake
    e->loop = false;
    e->duration = 0.1f;
    e->burst = 4;
    e->lifetime = 0.2f;
    Handle<Node> h(n);
    // The callback destroys the node that owns the emitter calling it, so the emitter must not
    // rely on itself afterwards. The node pointer is captured by value and used just this once.
    e->onStopped = [n] { Node::Destroy(n); };
    EXPECT_TRUE(e->IsAlive());
    // One second of frames, well past the 0.1 s of emission plus 0.2 s of life. The handle then
    // tests false because its node is gone.
    Frames(20, 0.05);
    EXPECT_FALSE(h);
}

TEST_F(Particles, DrawsEachParticleWithItsColourOverLife) {
    ASSERT_TRUE(Render::Init({RenderBackend::Offscreen, 720, 1280}));
    Renderer* r = Render::Get();
    ParticleEmitter* e = Make();
    e->burst = 1;
    e->rate = 0;
    e->speedMin = e->speedMax = 0;
    e->gravity = {0, 0};
    e->lifetime = 1;
    e->startColor = {1, 0, 0, 1};
    e->endColor = {0, 0, 1, 1};
    e->startSize = e->endSize = 10;
    e->Play();
    // Half of the life has passed, so the colour is midway between red and blue: 0.5 * 255 is
    // about 128 in each channel. With no speed or gravity the particle stays at the origin handed
    // to Draw.
    e->Simulate(0.5f);
    r->BeginFrame(Color::Black());
    e->Draw(*r, {100, 100});
    r->EndFrame();
    EXPECT_EQ(r->stats().drawCalls, 1);
    Color32 c = r->ReadPixel(100, 100).value();
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_NEAR(c.b, 128, 2);
}

TEST_F(Particles, AParticleGraphicDrawsTheEmitterOnItsCanvas) {
    ASSERT_TRUE(Render::Init({RenderBackend::Offscreen, 720, 1280}));
    Renderer* r = Render::Get();
    Canvas* canvas = Canvas::Create("ui");
    Node* n = Node::CreateUI("sparks", canvas->node());
    auto* e = n->AddComponent<ParticleEmitter>();
    e->playOnAwake = false;
    e->burst = 1;
    e->rate = 0;
    e->speedMin = e->speedMax = 0;
    e->startColor = e->endColor = {0, 1, 0, 1};
    e->startSize = e->endSize = 20;
    n->AddComponent<ParticleGraphic>();
    e->Play();
    hmtest::DrawCanvases(*r);
    // The particle does not move, so it is looked for at the centre of the node's rectangle.
    Rect box = n->rectTransform()->ScreenRect();
    Color32 c =
        r->ReadPixel(static_cast<int>(box.x + box.width / 2), static_cast<int>(box.y + box.height / 2))
            .value();
    EXPECT_EQ(c.g, 255);
    EXPECT_EQ(c.r, 0);
}

TEST_F(Particles, WorldEmittersDrawThroughTheMainCamera) {
    ASSERT_TRUE(Render::Init({RenderBackend::Offscreen, 720, 1280}));
    // Frames runs the hooks, and this one makes the render phase draw; the test itself never calls
    // the renderer's drawing functions.
    FrameHooks::Add(FramePhase::Render, [] { Render::Frame(); });
    hmtest::AddMainCamera();
    Node* n = Node::Create("fx");
    // One unit is 100 pixels here and screen y grows downwards, so from the centre (360, 640) this
    // is 100 left and 100 up.
    n->transform()->SetPosition({-1, 1, 0});  // (260, 540) on screen
    auto* e = n->AddComponent<ParticleEmitter>();
    e->burst = 1;
    e->rate = 0;
    e->speedMin = e->speedMax = 0;
    e->lifetime = 10;
    e->startColor = e->endColor = {0, 0, 1, 1};
    e->startSize = e->endSize = 10;
    e->Play();  // it played on awake, before the settings above
    Frames(1);
    EXPECT_EQ(Render::Get()->ReadPixel(260, 540).value().b, 255);
}
