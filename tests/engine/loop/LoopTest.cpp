/*
 * Drives whole frames through the loop and checks what ran, in which order, and what the clock
 * reads afterwards. The first test compares a journal that hooks and a recorder component both
 * write to, and the next two count fixed steps under a changed time scale and a long stall. The
 * last one runs no frame and calls the focus and pause entry points directly. Journals are
 * compared whole, so an extra message fails a test just as a missing or misplaced one does.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/loop/FrameHooks.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using engine::FrameHooks;
using engine::FramePhase;
using engine::Node;
using engine::Time;

namespace {

using LoopTest = hmtest::EngineTest;

TEST_F(LoopTest, OneFrameRunsThePhasesInOrder) {
    auto& j = journal;
    // The fixed step equals the frame length, so each frame below is expected to hold exactly one
    // fixed step.
    Time::setFixedDeltaTime(1.0f / 60);
    // Listed in the reverse of the expected running order, so the journal can only come out right
    // if the phase decides and not the order of registration.
    struct Phase {
        FramePhase phase;
        const char* name;
    } phases[] = {{FramePhase::Render, "render"},
                  {FramePhase::AfterUpdate, "after"},
                  {FramePhase::Update, "hooks"},
                  {FramePhase::EarlyUpdate, "early"},
                  {FramePhase::FixedUpdate, "fixedHook"},
                  {FramePhase::PointerEvents, "pointer"},
                  {FramePhase::OsEvents, "os"}};
    for (auto& p : phases) FrameHooks::Add(p.phase, [&j, n = p.name] { j.push_back(n); });
    Node* n = Node::Create("n");
    n->AddComponent<hmtest::Recorder>(&j, "c");
    // Drops anything written while the recorder was being added, so that the comparison covers the
    // frame alone.
    j.clear();
    engine::Assets::SetRoot(HM_ASSETS_DIR);
    Node* doomed = Node::Create("doomed");
    Node::Destroy(doomed);

    engine::Loop::RunFrame(1.0 / 60);
    EXPECT_EQ(j, (std::vector<std::string>{"os", "pointer", "fixedHook", "early", "c:Start", "c:Update",
                                           "hooks", "c:LateUpdate", "after", "render"}))
        << "a component only has FixedUpdate once started";
    EXPECT_EQ(engine::Scene::FindRoot("doomed"), nullptr) << "destroy queue runs at the end";
    j.clear();
    engine::Loop::RunFrame(1.0 / 60);
    // Start is gone in the second frame, and the component's FixedUpdate now comes before the hook
    // of the same phase.
    EXPECT_EQ(j, (std::vector<std::string>{"os", "pointer", "c:FixedUpdate", "fixedHook", "early", "c:Update",
                                           "hooks", "c:LateUpdate", "after", "render"}));
}

TEST_F(LoopTest, TimeScaleZeroFreezesScaledTimeAndFixedSteps) {
    int fixed = 0;
    FrameHooks::Add(FramePhase::FixedUpdate, [&] { ++fixed; });
    Time::setTimeScale(0);
    Frames(60);
    EXPECT_EQ(Time::deltaTime(), 0);
    EXPECT_EQ(Time::time(), 0);
    EXPECT_EQ(fixed, 0);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-9);
    EXPECT_EQ(Time::frameCount(), 60);

    Time::setTimeScale(2);
    // 30 frames of 1/60 s are 0.5 s of real time, doubled to 1 s; 1 / 0.02 gives 50 steps, and
    // rounding may move one step across the end.
    Frames(30);  // 1 s scaled at 0.02 s per step
    EXPECT_NEAR(Time::time(), 1.0, 1e-5);
    EXPECT_NEAR(fixed, 50, 1);
}

TEST_F(LoopTest, AStallIsClampedAndDoesNotFastForward) {
    int fixed = 0;
    FrameHooks::Add(FramePhase::FixedUpdate, [&] { ++fixed; });
    engine::Loop::RunFrame(5.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
    // 17 steps of 0.02 s cover 0.34 s, while 5 s without the clamp would need 250.
    EXPECT_LE(fixed, 17) << "at most the clamped frame's worth of steps";
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5.0, 1e-9) << "real time still counts the stall";
}

class FocusProbe : public engine::Component {
public:
    // Has to be set before a message arrives, since both handlers use it unchecked.
    std::vector<std::string>* log = nullptr;

protected:
    void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
};

TEST_F(LoopTest, FocusAndPauseReachActiveComponentsAndListeners) {
    auto& j = journal;
    Node::Create("on")->AddComponent<FocusProbe>()->log = &j;
    Node* off = Node::Create("off");
    off->AddComponent<FocusProbe>()->log = &j;
    // This probe writes to the same journal, so a message reaching the inactive node would show up
    // as a second "blur".
    off->SetActive(false);
    engine::Application::AddFocusListener([&](bool f) { j.push_back(f ? "L:focus" : "L:blur"); });
    engine::Application::SetFocus(false);
    engine::Application::SetFocus(false);  // unchanged: nothing
    engine::Application::SetPause(true);
    engine::Application::SetFocus(true);
    EXPECT_EQ(j, (std::vector<std::string>{"blur", "L:blur", "pause", "focus", "L:focus"}));
}

}  // namespace
