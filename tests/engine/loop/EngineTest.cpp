/*
 * Runs the whole engine from start to shutdown, once without drawing and once with a window, and
 * checks the frame counts, the hooks and a screenshot.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FrameHooks.h"
#include "engine/render/Render.h"
#include "engine/testing/Demos.h"
#include "engine/time/Time.h"
#include "support/TempDir.h"

namespace {

// Asks the application to quit in its third update, which ends a run that has no frame limit.
class QuitAfter : public engine::Component {
public:
    int frames = 0;

protected:
    void Update() override {
        if (++frames == 3) engine::Application::Quit();
    }
};

TEST(Engine, RunsUntilQuitOrTheFrameCountAndKeepsOtherServicesHooks) {
    int foreign = 0;
    int id = engine::FrameHooks::Add(engine::FramePhase::Update, [&] { ++foreign; });
    engine::EngineOptions o;
    o.backend = engine::RenderBackend::None;
    ASSERT_TRUE(engine::Engine::Start(o));
    EXPECT_TRUE(engine::FrameHooks::Has(id)) << "start does not drop hooks it did not add";
    auto* q = engine::Node::Create("q")->AddComponent<QuitAfter>();
    // No frame count is given, so only the Quit in the third update stops this run; each frame is
    // 0.01 s long.
    engine::Engine::Run(std::nullopt, 0.01);
    EXPECT_EQ(q->frames, 3);
    EXPECT_EQ(engine::Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.01f);
    EXPECT_EQ(engine::Render::Get()->stats().drawCalls, 0);

    // Starting again clears the quit request and the frame counter; otherwise the next run could
    // not count its own five frames.
    ASSERT_TRUE(engine::Engine::Start(o));  // a restart in the same process
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_EQ(engine::Time::frameCount(), 0);
    engine::Engine::Run(5, 0.01);
    EXPECT_EQ(engine::Time::frameCount(), 5);
    // The hook added before the first start ran in both runs: 3 + 5 frames.
    EXPECT_EQ(foreign, 8);
    engine::Engine::Shutdown();
    engine::FrameHooks::Remove(id);
}

// Taking the screenshot must not replace the window backend, so the backend is read again
// afterwards and one more frame is drawn.
TEST(Engine, AScreenshotComesFromSoftwareAndTheWindowStays) {
    engine::EngineOptions o;
    o.backend = engine::RenderBackend::Window;  // the dummy video driver in tests
    ASSERT_TRUE(engine::Engine::Start(o));
    ASSERT_TRUE(engine::Demos::Build("scene"));
    engine::Engine::Step(1.0 / 60);
    hmtest::TempDir tmp("engine-shot");
    auto file = tmp / "engine_window_shot.png";
    EXPECT_TRUE(engine::Engine::Screenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 100u);
    ASSERT_NE(engine::Render::Get(), nullptr);
    EXPECT_EQ(engine::Render::Get()->backend(), engine::RenderBackend::Window);
    engine::Engine::Step(1.0 / 60);  // and it still draws the next frame
    EXPECT_GT(engine::Render::Get()->stats().drawCalls, 0);
    engine::Engine::Shutdown();
}

}  // namespace
