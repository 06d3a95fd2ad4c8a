// The event-chain demo driven headless: a tap on the play button runs a chain of every step family.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "ui/uiec/UIECDemo.h"
#include "ui/uiec/UIECGroup.h"
#include "ui/uiec/UIECRunner.h"

namespace {

TEST(UIECDemo, PlayRunsEveryFamilyToItsEnd) {
    // No render backend is used, so the test reads the demo's state from its nodes and the log.
    engine::Driver driver(engine::RenderBackend::None);
    ASSERT_TRUE(driver.ok());
    // Echo is a global setting, which is why the last line of the test turns it on again.
    engine::Log::SetEcho(false);
    UIEC::UIECDemo::Build();
    driver.Step();
    EXPECT_EQ(engine::Driver::Text("#Status"), "played 0");
    ASSERT_TRUE(driver.Tap("#PlayButton"));
    driver.Advance(0.15);
    EXPECT_EQ(engine::Driver::Text("#Status"), "played 1");
    // The families start 0.1 s apart: the first runs, the last has not begun yet.
    auto runner = [](const char* name) { return engine::Driver::Find(std::string("#") + name)->GetComponent<UIEC::UIECRunner>(); };
    EXPECT_TRUE(runner("Transform")->IsRunning());
    EXPECT_FALSE(runner("Decorators")->IsRunning());
    // Now 0.75 s after the tap. The seventh family starts at 6 * 0.1 = 0.6 s, so it has begun by
    // this point.
    driver.Advance(0.6);
    EXPECT_TRUE(runner("Decorators")->IsRunning());
    EXPECT_TRUE(runner("Text")->IsRunning());
    driver.Advance(3);
    for (const char* f : {"Transform", "Graphic", "Text", "Instant", "Media", "Control", "Decorators"})
        EXPECT_FALSE(runner(f)->IsRunning()) << f;
    EXPECT_EQ(engine::Driver::Text("#Counter"), "1,000");
    EXPECT_EQ(engine::Driver::Text("#Typed"), UIEC::UIECDemo::kTyped);
    EXPECT_TRUE(engine::Driver::Shown("#Blink"));
    // The moves of this row have to bring it back to its starting X, or a second play would begin
    // from a shifted position.
    EXPECT_NEAR(engine::Driver::Find("#Transform")->transform()->localPosition().x, 0, 1e-3);
    EXPECT_EQ(engine::Driver::Find("#Lamp")->GetComponent<UIEC::UIECGroup>()->stat, UIEC::Stat::Hide);
    EXPECT_TRUE(driver.log().Contains("uiec demo row done"));
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);

    ASSERT_TRUE(driver.Tap("#PlayButton"));
    // The lamp switches on every play: the first leaves it at Hide, the second at Show, so its
    // state must carry over between runs.
    driver.Advance(4);
    EXPECT_EQ(engine::Driver::Text("#Status"), "played 2");
    EXPECT_EQ(engine::Driver::Find("#Lamp")->GetComponent<UIEC::UIECGroup>()->stat, UIEC::Stat::Show);
    engine::Log::SetEcho(true);
}

}  // namespace
