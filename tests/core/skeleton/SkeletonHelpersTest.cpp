// The skeleton helpers over the clip player, and the one-shot particle companion.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/GameReset.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/BootFeatures.h"
#include "core/skeleton/ParticleSystemStopCallBack.h"
#include "core/skeleton/SpineHelper.h"
#include "core/skeleton/SpriteSpineHelper.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "support/EngineFixture.h"

using engine::Node;

namespace {

// Paths under which the fixture registers its data. The data-swap tests ask for the second one,
// and use an unregistered path for a load that must not complete.
const std::string kFigure = "Assets/AddressableAsset/Clips/test/figure_SkeletonData.json";
const std::string kFigure2 = "Assets/AddressableAsset/Clips/test/figure2_SkeletonData.json";

// Returns a new object on each call, with the name as the only difference, so a test can tell from
// the name whether a swap took place. The clips "idle", "walk" and "run" last one second, which
// makes 30 frames of 1/30 s exactly one loop. "jump" lasts half a second and carries the events,
// listed in time order.
std::shared_ptr<const engine::SkeletonData> FigureData(const std::string& name) {
    auto d = std::make_shared<engine::SkeletonData>();
    d->name = name;
    d->slots = {{"hat", "hat_1"}};
    d->animations = {
        {"idle", 1.0f, true, {}},
        {"walk", 1.0f, true, {}},
        {"run", 1.0f, true, {}},
        {"jump",
         0.5f,
         false,
         {{0.1f, "GuideEnd", 0, 0, "103"},
          {0.2f, "zidan", 0, 0, ""},
          {0.3f, "music", 0, 0, "7"},
          {0.35f, "music", 0, 0, "5"},
          {0.4f, "wink", 0, 0, "left"}}},
    };
    return d;
}

class SkeletonHelpers : public hmtest::EngineTest {
protected:
    // The figures are registered last, after both resets, so that neither reset can take them away
    // again.
    void SetUp() override {
        EngineTest::SetUp();
        GameReset::Run();
        engine::SkeletonData::Reset();
        engine::SkeletonData::Register(kFigure, FigureData("figure"));
        engine::SkeletonData::Register(kFigure2, FigureData("figure2"));
    }
    // Undoes the set-up in reverse, with the base class last, so the game state is cleared while
    // the engine fixture is still up.
    void TearDown() override {
        GameReset::Run();
        engine::SkeletonData::Reset();
        EngineTest::TearDown();
    }
    // The child with the skeleton is built before the helper is added, because the helper looks
    // for its skeleton as soon as it is attached: the missing-skeleton test sees the complaint
    // right after AddComponent, with no frame run.
    SpineHelper* MakeUi() {
        Node* n = Node::CreateUI("helper");
        Node* child = Node::CreateUI("figure(Clone)", n);
        auto* g = child->AddComponent<engine::SkeletonGraphic>();
        g->SetSkeletonData(FigureData("figure"));
        return n->AddComponent<SpineHelper>();
    }
    // The world helper gets its skeleton by assignment instead, and it has to be in place before
    // the frame below. Until that frame has run, the helper's animation state is not bound.
    SpriteSpineHelper* MakeWorld(Node* parent = nullptr) {
        Node* n = Node::Create("npc", parent);
        auto* a = n->AddComponent<engine::SkeletonAnimation>();
        a->SetSkeletonData(FigureData("figure"));
        auto* h = n->AddComponent<SpriteSpineHelper>();
        h->_skeletonAnimation = a;
        Frames(1);  // Start binds
        return h;
    }
};

}  // namespace

TEST_F(SkeletonHelpers, UiHelperFindsItsSkeletonAndOnePlayReplacesEveryTrack) {
    SpineHelper* h = MakeUi();
    ASSERT_NE(h->skeleton(), nullptr);
    EXPECT_EQ(h->SkeletonName(), "figure");
    h->PlayAnim("idle");
    // Plays on another track while "idle" still loops on track 0, to show that a new play clears
    // the other tracks and moves the helper's current index.
    h->PlayAnim(1, "walk", true);
    EXPECT_EQ(h->CurStateName(), "walk");  // the loop on track 0 is gone
    EXPECT_EQ(h->_trackIndex, 1);
}

TEST_F(SkeletonHelpers, CallbackFormRunsOnceAtTheFirstCompletion) {
    SpineHelper* h = MakeUi();
    std::vector<std::string> got;
    h->PlayAnim(
        0, "walk", true, [&](const std::string& names) { got.push_back(names); }, false);
    // 90 frames of 1/30 s are 3 s, so the one-second clip completes three times. The callback is
    // heard at the first, and the helper has let go of it by the end.
    Frames(90, 1.0 / 30);  // three loops
    EXPECT_EQ(got, std::vector<std::string>{"walk"});
    EXPECT_FALSE(h->_callBack);

    int bound = 0;
    h->BindCallBack([&](const std::string&) { ++bound; });
    // Two more seconds give two completions, both heard. After the unbind a further second passes
    // with one more completion, and the count stays at 2.
    Frames(60, 1.0 / 30);
    EXPECT_EQ(bound, 2);  // a bound callback hears every loop
    h->UnbindCallBack();
    Frames(30, 1.0 / 30);
    EXPECT_EQ(bound, 2);
}

TEST_F(SkeletonHelpers, StartFrameFormStartsLaterForTheFirstRunOnly) {
    SpineHelper* h = MakeUi();
    int completes = 0;
    // The last argument is a start frame at 30 frames per second: frame 15 is 15 / 30 = 0.5 s into
    // the clip.
    h->PlayAnim(0, "idle", true, 15);
    h->BindCallBack([&](const std::string&) { ++completes; });
    EXPECT_FLOAT_EQ(h->GetCurAnimCurPlayingTime(), 0.5f);
    // 14 frames bring the clip from 0.5 s to about 0.967 s, just short of its end; two more reach
    // 1.033 s and complete it.
    Frames(14, 1.0 / 30);
    EXPECT_EQ(completes, 0);
    Frames(2, 1.0 / 30);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h->resetAnimationStart);
    // The late start is taken off the track entry at the first completion, so the loops after it
    // begin at 0 again.
    EXPECT_FLOAT_EQ(h->skeleton()->animationState()->GetCurrent(0)->animationStart(), 0.f);
}

TEST_F(SkeletonHelpers, ContinueFormKeepsThePositionAndOthersRestart) {
    SpineHelper* h = MakeUi();
    h->PlayAnim(0, "walk", true);
    Frames(12, 1.0 / 30);  // 0.4 s
    // The fourth argument asks to keep the position: "run" begins 0.4 s in, where "walk" had got
    // to, which leaves 0.6 s of its one second. With false, below, the clip begins at 0.
    h->PlayAnim(0, "run", true, true);
    EXPECT_EQ(h->CurStateName(), "run");
    EXPECT_NEAR(h->GetCurAnimCurPlayingTime(), 0.4f, 1e-4);
    EXPECT_NEAR(h->GetTimeToEnd(), 0.6f, 1e-4);
    h->PlayAnim(0, "walk", true, false);
    EXPECT_FLOAT_EQ(h->GetCurAnimCurPlayingTime(), 0.f);

    // The helper forgets its track entry at once, whereas the state's own name is read after a
    // frame has run.
    h->StopAnim();
    EXPECT_EQ(h->_trackEntry, nullptr);
    Frames(1);
    EXPECT_EQ(h->CurStateName(), "<none>");
}

TEST_F(SkeletonHelpers, PauseHoldsTheStateAndResumeGoesOn) {
    SpineHelper* h = MakeUi();
    h->PlayAnim(0, "walk", true);
    h->Pause();
    // A third of a second passes while paused and must not move the clip. The three frames after
    // Resume then account for the whole 0.1 s.
    Frames(10, 1.0 / 30);
    EXPECT_FLOAT_EQ(h->GetCurAnimCurPlayingTime(), 0.f);
    h->Resume();
    Frames(3, 1.0 / 30);
    EXPECT_NEAR(h->GetCurAnimCurPlayingTime(), 0.1f, 1e-4);
}

TEST_F(SkeletonHelpers, EventRouterEndsTutorialStepsRaisesBulletsAndLogsTheRest) {
    SpineHelper* h = MakeUi();
    std::vector<int> steps;
    // The event string "103" has to arrive here as step 10300.
    BootFeatures::calls.guideStepEnd = [&](int s) { steps.push_back(s); };
    int bullets = 0;
    ListenerManager::Add(GEventType::MiniGame1SpawnBullet,
                         {{nullptr, "test"}, [&](const EventArgs&) { ++bullets; }});
    engine::LogCapture log;
    // Lowered to Debug during the play so that the line about the unrouted "wink" event can be
    // captured, then put back to Info.
    engine::Log::SetLevel(engine::LogLevel::Debug);
    h->PlayAnim(0, "jump", false);
    // 20 frames are about 0.67 s, past the 0.5 s clip, so its five events have all fired by the
    // checks.
    Frames(20, 1.0 / 30);
    engine::Log::SetLevel(engine::LogLevel::Info);
    EXPECT_EQ(steps, std::vector<int>{10300});
    EXPECT_EQ(bullets, 1);
    EXPECT_TRUE(log.Contains("figure event call back name = wink, string = left"));
    EXPECT_FALSE(log.Contains("name = music"));  // "music" is routed to the audio manager:
    // "5" asks for its sound (missing here, so the manager names it), "7" asks for none
    EXPECT_EQ(log.Count("音频在Resource中不存在"), 1u);
    EXPECT_EQ(log.Count("音频在Resource中不存在,请检查音频资源--path---kaimen"), 1u);
}

TEST_F(SkeletonHelpers, MissingSkeletonOrDataIsReportedAndSkipped) {
    engine::LogCapture log;
    Node* bare = Node::CreateUI("bare");
    auto* h = bare->AddComponent<SpineHelper>();
    EXPECT_TRUE(log.Contains("bare has no UI skeleton"));
    // Without a skeleton a play logs and returns, and the queries give neutral answers: an empty
    // name and a length of 0.
    h->PlayAnim("idle");
    EXPECT_TRUE(log.Contains("bare has no skeleton to play"));
    EXPECT_EQ(h->CurStateName(), "");
    EXPECT_FLOAT_EQ(h->GetCurAnimTime(), 0.f);

    Node* empty = Node::CreateUI("empty");
    Node::CreateUI("figure", empty)->AddComponent<engine::SkeletonGraphic>();
    auto* e = empty->AddComponent<SpineHelper>();
    // The form with a track number goes first because the log keeps its lines: after the name-only
    // form has reported the missing data, the check for silence could no longer hold.
    e->PlayAnim(0, "idle", true);  // silent form
    EXPECT_FALSE(log.Contains("skeleton data of figure is missing"));
    e->PlayAnim("idle");
    EXPECT_TRUE(log.Contains("skeleton data of figure is missing"));
}

TEST_F(SkeletonHelpers, UiDataSwapKeepsTheHelperWorking) {
    SpineHelper* h = MakeUi();
    bool done = false;
    h->ChangeSpineData(kFigure2, [&] { done = true; });
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(h->skeleton()->skeletonData()->name, "figure2");
    // The path is not registered, so the load fails, and the callback must stay unused over
    // several frames rather than run without data.
    bool never = false;
    h->ChangeSpineData("Assets/AddressableAsset/Clips/nothing_SkeletonData.json", [&] { never = true; });
    Frames(3);
    EXPECT_FALSE(never);
}

TEST_F(SkeletonHelpers, WorldPlayHidesAtTheEndOfTheFirstLoopWhenAsked) {
    SpriteSpineHelper* h = MakeWorld();
    int completes = 0;
    std::vector<std::string> events;
    // Time scale 2 and hiding at the end are both asked for here. 14 frames cover 14 / 30 * 2 =
    // 0.93 s of the clip, and the 16th frame reaches 1.07 s, which completes the loop and hides
    // the node.
    h->Play(
        "walk", true, [&] { ++completes; }, [&](const std::string& n) { events.push_back(n); }, 2.f, true);
    EXPECT_FLOAT_EQ(h->animationState->timeScale(), 2.f);
    Frames(14, 1.0 / 30);  // 0.93 s of clip time
    EXPECT_TRUE(h->node()->activeSelf());
    Frames(2, 1.0 / 30);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h->node()->activeSelf());

    // Shown again by hand, since the first play hid it. At the kept scale of 2, "jump" takes 0.25
    // s of real time, well inside the 20 frames. Hiding is not asked for this time, so the node
    // stays active after the end.
    h->node()->SetActive(true);
    h->Play("jump", false, nullptr, [&](const std::string& n) { events.push_back(n); });
    EXPECT_FLOAT_EQ(h->animationState->timeScale(), 2.f);  // -1 keeps it
    Frames(20, 1.0 / 30);
    EXPECT_EQ(events, (std::vector<std::string>{"GuideEnd", "zidan", "music", "music", "wink"}));
    EXPECT_TRUE(h->node()->activeSelf());
    EXPECT_EQ(h->GetCurAnimationName(), "jump");
}

TEST_F(SkeletonHelpers, HitTintFadesFromItsColourToWhite) {
    SpriteSpineHelper* h = MakeWorld();
    const engine::Color red{1, 0, 0, 1};
    h->SetHitTime(0.3f, red);
    engine::Skeleton* s = h->_skeletonAnimation->skeleton();
    EXPECT_FLOAT_EQ(s->color.g, 0.f);
    // 3 * 0.05 = 0.15 s is half of the 0.3 s fade, so green has risen from 0 to 0.5. Four more
    // frames make 0.35 s, past the end, where the colour must be exactly white and not overshoot.
    Frames(3, 0.05);
    EXPECT_NEAR(s->color.g, 0.5f, 1e-4);
    Frames(4, 0.05);
    EXPECT_FLOAT_EQ(s->color.g, 1.f);

    h->SetHitTime(0, red);
    Frames(10, 0.05);
    EXPECT_FLOAT_EQ(s->color.g, 0.f);  // a tint of no length stays
}

TEST_F(SkeletonHelpers, WorldDataSwapCarriesOnThePlayingAnimation) {
    SpriteSpineHelper* h = MakeWorld();
    h->Play("walk", true);
    bool done = false;
    h->ChangeSpineData(kFigure2, [&] { done = true; });
    EXPECT_FALSE(done);  // registered data arrives at once; the set-up waits for the timer tick
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(h->_skeletonAnimation->skeletonData()->name, "figure2");
    EXPECT_EQ(h->GetCurAnimationName(), "walk");
    int completes = 0;
    // Set after the swap, so a completion can reach it only through handlers attached to the new
    // state. 31 frames run just over the one-second clip, once.
    h->_completeCallback = [&] { ++completes; };
    Frames(31, 1.0 / 30);
    EXPECT_EQ(completes, 1);  // the handlers are bound to the new state
}

TEST_F(SkeletonHelpers, WorldDataSwapOnAnInactiveObjectLeavesItInactiveWhereItWas) {
    Node* parent = Node::Create("room");
    SpriteSpineHelper* h = MakeWorld(parent);
    h->node()->transform()->SetLocalPosition({35, 7, 0});
    h->node()->SetActive(false);
    int done = 0;
    // Setting up new data needs an active object, so the helper shows the node for one tick at
    // kHiddenX, then restores its position and inactive state on the next. The callback waits for
    // that second tick, so its caller never sees the node out of place.
    h->ChangeSpineData(kFigure2, [&] { ++done; });
    Frames(1);  // first tick: shown out of sight
    EXPECT_TRUE(h->node()->activeSelf());
    EXPECT_FLOAT_EQ(h->node()->transform()->localPosition().x, SpriteSpineHelper::kHiddenX);
    EXPECT_EQ(done, 0);
    Frames(1);  // second tick: back and hidden
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(h->node()->activeSelf());
    EXPECT_FLOAT_EQ(h->node()->transform()->localPosition().x, 35.f);
    EXPECT_NE(h->animationState, nullptr);

    // A failed load must leave the earlier data on the skeleton and must not run the callback.
    bool never = false;
    h->ChangeSpineData("Assets/AddressableAsset/Clips/nothing_SkeletonData.json", [&] { never = true; });
    Frames(3);
    EXPECT_FALSE(never);
    EXPECT_EQ(h->_skeletonAnimation->skeletonData()->name, "figure2");
}

TEST_F(SkeletonHelpers, WorldHelperWithoutStateLogsItsPath) {
    engine::LogCapture log;
    Node* a = Node::Create("house");
    Node* b = Node::Create("room", a);
    Node* c = Node::Create("door", b);
    // The skeleton is given no data, so no state exists to bind. Start logs the node's path from
    // the root down, and a later play names the parent.
    c->AddComponent<engine::SkeletonAnimation>();
    auto* h = c->AddComponent<SpriteSpineHelper>();
    Frames(1);
    EXPECT_TRUE(log.Contains("house -> room -> door"));
    h->Play("idle", true);
    EXPECT_TRUE(log.Contains("animation state is missing under room"));
    EXPECT_EQ(h->CurStateName(), "");
}

TEST_F(SkeletonHelpers, OneShotParticlesDestroyTheirObjectWhenStoppedOrDisabled) {
    Node* n = Node::Create("burst");
    auto* em = n->AddComponent<engine::ParticleEmitter>();
    // One burst and no steady rate: emission ends after 0.1 s and the last particle dies 0.2 s
    // later, so the effect stops by itself within the frames run below.
    em->burst = 3;
    em->rate = 0;
    em->duration = 0.1f;
    em->lifetime = 0.2f;
    n->AddComponent<ParticleSystemStopCallBack>();
    // A handle reads as null once its node is destroyed, where the raw pointer would dangle.
    engine::Handle<Node> handle(n);
    Frames(1);
    // Looping has to be off, or the emitter would never stop and the object would never be
    // destroyed.
    EXPECT_FALSE(em->loop);
    Frames(30);
    EXPECT_EQ(handle.get(), nullptr);

    Node* m = Node::Create("smoke");
    m->AddComponent<engine::ParticleEmitter>();
    m->AddComponent<ParticleSystemStopCallBack>();
    engine::Handle<Node> h2(m);
    Frames(1);
    // The second way out: this emitter has not run its course, and deactivating the node alone
    // must lead to its destruction by the next frame.
    m->SetActive(false);
    Frames(1);
    EXPECT_EQ(h2.get(), nullptr);
}

TEST_F(SkeletonHelpers, CopiesOfATemplateDriveTheirOwnSkeletons) {
    SpineHelper* ui = MakeUi();
    // Filled in before copying, so the template holds a reference into its own children. The
    // copy's reference must lead to the copied child, or playing on the copy would move the
    // template.
    ui->_skeleton = ui->node()->GetComponentInChildren<engine::SkeletonGraphic>(true);
    Node* uiCopy = Node::Instantiate(*ui->node());
    auto* uiHelper = uiCopy->GetComponent<SpineHelper>();
    ASSERT_NE(uiHelper, nullptr);
    EXPECT_TRUE(uiHelper->_skeleton->node()->IsChildOf(uiCopy));

    SpriteSpineHelper* world = MakeWorld();
    // The same rule for the world helper, whose reference MakeWorld has set to a component on its
    // own node.
    Node* worldCopy = Node::Instantiate(*world->node());
    auto* worldHelper = worldCopy->GetComponent<SpriteSpineHelper>();
    ASSERT_NE(worldHelper, nullptr);
    EXPECT_EQ(worldHelper->_skeletonAnimation, worldCopy->GetComponent<engine::SkeletonAnimation>());
}
