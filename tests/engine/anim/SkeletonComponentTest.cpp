/*
 * Runs the skeleton components inside the engine's frame loop: loading data by address, playing
 * the starting clip, following the different time scales, and placing a world skeleton on screen.
 * Loading completes during a frame, so tests call Frames before they use the skeleton. Setting new
 * data or calling Initialize starts the animation over and drops the handlers, so handlers have to
 * be assigned again afterwards. Two tests do this from inside a running callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/core/Node.h"
#include "engine/loop/FrameHooks.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "support/EngineFixture.h"
#include "support/RenderScene.h"

using namespace engine;

namespace {

const std::string kDoor = "Assets/AddressableAsset/clips/test_door_SkeletonData.json";

// SkeletonData is reset on both sides of a test, so data loaded by one is not found by another.
// The asset root points to the fixtures, against which the addresses are resolved.
class Skeletons : public hmtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SkeletonData::Reset();
        Assets::SetRoot(HM_FIXTURES_DIR);
    }
    void TearDown() override {
        SkeletonData::Reset();
        Render::Reset();
        EngineTest::TearDown();
    }
    // A UI skeleton with the door's data loaded.
    SkeletonGraphic* MakeDoor(const std::string& starting = "") {
        Node* n = Node::CreateUI("door");
        auto* g = n->AddComponent<SkeletonGraphic>();
        // Set before loading, because the starting clip is played when the data arrives.
        g->startingAnimation = starting;
        bool loaded = false;
        // The callback writes to a local variable by reference, so the frame below has to run it
        // before this function returns.
        g->LoadSkeletonData(kDoor, [&] { loaded = true; });
        Frames(1);
        EXPECT_TRUE(loaded);
        return g;
    }
};

}  // namespace

TEST_F(Skeletons, LoadsDataPlaysTheStartingClipAndAdvancesWithTheFrame) {
    SkeletonGraphic* g = MakeDoor("idle");
    ASSERT_TRUE(g->valid());
    EXPECT_EQ(g->CurrentAnimationName(), "idle");
    int completes = 0;
    g->animationState()->Complete = [&](TrackEntry&) { ++completes; };
    Frames(30, 1.0 / 30);  // one second: two loops of 0.5
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(g->skeleton()->FindSlot("plate")->attachment, "plate_a");
}

// The component's own scale applies in both modes: 0.1 * 2 adds 0.2 per frame. A global scale of 0
// stops that, and unscaled time ignores the global scale, so the last frame goes from 0.2 to 0.4.
TEST_F(Skeletons, FreezeTimeScaleAndUnscaledTime) {
    SkeletonGraphic* g = MakeDoor();
    TrackEntryPtr e = g->animationState()->SetAnimation(0, "open", false);
    g->freeze = true;
    Frames(3, 0.1);
    EXPECT_FLOAT_EQ(e->trackTime(), 0);
    g->freeze = false;
    g->timeScale = 2;
    Frames(1, 0.1);
    EXPECT_NEAR(e->trackTime(), 0.2f, 1e-5);
    Time::setTimeScale(0);
    Frames(1, 0.1);
    EXPECT_NEAR(e->trackTime(), 0.2f, 1e-5);
    g->unscaledTime = true;
    Frames(1, 0.1);
    EXPECT_NEAR(e->trackTime(), 0.4f, 1e-5);
}

TEST_F(Skeletons, SwappingDataReinitialisesAndDropsHandlers) {
    SkeletonGraphic* g = MakeDoor("idle");
    bool oldHandler = false;
    g->animationState()->Complete = [&](TrackEntry&) { oldHandler = true; };
    auto other = std::make_shared<SkeletonData>();
    other->name = "other";
    // With a loop of only 0.2 s, the ten frames below complete it several times; a handler kept
    // from the old state would be noticed.
    other->animations.push_back({"idle", 0.2f, true, {}});
    g->SetSkeletonData(other);
    EXPECT_EQ(g->skeleton()->data()->name, "other");
    EXPECT_EQ(g->CurrentAnimationName(), "idle");  // the starting clip plays again on the new data
    Frames(10, 0.1);
    EXPECT_FALSE(oldHandler);
}

// The first event replaces the data whose event list is being walked. Update has to keep that list
// alive until it returns, and must not go on to "b" and "c", so the count is 1.
TEST_F(Skeletons, SwappingDataFromInsideAnEventIsSafe) {
    SkeletonGraphic* g = MakeDoor();
    auto mine = std::make_shared<SkeletonData>();  // held by nobody but the skeleton
    mine->name = "mine";
    mine->animations.push_back(
        {"burst", 1, false, {{0.1f, "a", 0, 0, ""}, {0.2f, "b", 0, 0, ""}, {0.3f, "c", 0, 0, ""}}});
    g->SetSkeletonData(mine);
    // Gives up the test's own reference, so that swapping the data releases the last outside hold
    // on it.
    mine.reset();
    int events = 0;
    g->animationState()->SetAnimation(0, "burst", false);
    g->animationState()->Event = [&](TrackEntry&, const ClipEvent&) {
        ++events;
        auto other = std::make_shared<SkeletonData>();
        other->name = "other";
        g->SetSkeletonData(other);
    };
    // One step of 0.5 s passes all three event times, so the swap happens with two events still
    // due.
    g->animationState()->Update(0.5f);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(g->skeletonData()->name, "other");
}

TEST_F(Skeletons, ReinitialisingFromInsideACompletionIsSafe) {
    SkeletonGraphic* g = MakeDoor();
    int plays = 0;
    // A std::function, so that the completion handler can call the same function again. Each round
    // assigns its handler after Initialize, which would otherwise drop it. The first call makes
    // plays 1, two completions bring it to 3, and the third starts nothing more.
    std::function<void()> play = [&] {
        g->Initialize();
        ++plays;
        TrackEntryPtr e = g->animationState()->SetAnimation(0, "close", false);
        g->animationState()->Complete = [&](TrackEntry&) {
            if (plays < 3) play();
        };
        (void)e;
    };
    play();
    Frames(20, 0.1);
    EXPECT_EQ(plays, 3);
}

// The callback reports success only. A failed load shows in the log and in valid(), so code
// waiting on the callback alone would wait forever.
TEST_F(Skeletons, AMissingClipFileLogsAndNeverCallsBack) {
    Node* n = Node::CreateUI("ghost");
    auto* g = n->AddComponent<SkeletonGraphic>();
    bool called = false;
    LogCapture log;
    g->LoadSkeletonData("Assets/AddressableAsset/Views/Nowhere/x_SkeletonData.asset", [&] { called = true; });
    Frames(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(g->valid());
    EXPECT_GE(log.Lines().size(), 1u);
    EXPECT_EQ(g->CurrentAnimationName(), "");
}

TEST_F(Skeletons, AWorldSkeletonStandsOnItsPosition) {
    ASSERT_TRUE(Render::Init({RenderBackend::Offscreen, 720, 1280}));
    FrameHooks::Add(FramePhase::Render, [] { Render::Frame(); });
    hmtest::AddMainCamera();
    Node* n = Node::Create("npc");
    n->transform()->SetPosition({1, 0, 0});  // 100 px right of the centre
    auto* s = n->AddComponent<SkeletonAnimation>();
    s->LoadSkeletonData(kDoor);
    s->color = {1, 1, 1, 1};
    Frames(2);
    // The rectangle is 120 wide and 240 high and rests on the node's position, so it reaches from
    // 400 to 520 across and from 400 down to 640.
    Rect at = s->Placement(*Camera::main());
    EXPECT_FLOAT_EQ(at.x, 460 - 60);  // 120 x 240 px, bottom centre on (460, 640)
    EXPECT_FLOAT_EQ(at.Bottom(), 640);
}
