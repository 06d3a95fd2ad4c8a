// Building chains: step kinds and their sub-sequences, timelines, re-targeting, stops and progress.
#include "ChainFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace uiectest {
namespace {

// Each step kind alone in a runner: the chain's length and the value it ends on.
TEST_F(ChainTest, EachStepKindBuildsItsSubSequence) {
    // One row of the table: make builds a fresh step when the row runs, duration is the length in
    // seconds the built sequence must have, and ended inspects the target once that time has
    // passed.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<UIECDescriptor>()> make;
        float duration;
        std::function<bool(Node*)> ended;
    };
    auto near = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    // The expected end values follow from the state the loop below sets up, X at 10 and scale at
    // 2. The relative move thus ends at 10 + 30 = 40 and the default scale step goes from 2 down
    // to 1, while punch and shake have to come back to 2 and 10.
    Case cases[] = {
        {"MoveToLocal", [] { return Move({50, 20, 0}, 0.4f); }, 0.4f,
         [&](Node* n) { return near(X(n), 50) && near(n->transform()->localPosition().y, 20); }},
        {"MoveToLocal relative",
         [] { return Move({30, 0, 0}, 0.2f, RunType::Follow, MoveType::Relative); }, 0.2f,
         [&](Node* n) { return near(X(n), 40); }},
        {"ScaleToLocal default", [] { return std::make_shared<ScaleToLocal>(); }, 0.5f,
         [&](Node* n) { return near(n->transform()->localScale().y, 1); }},
        {"RotateToLocal", [] {
             auto s = std::make_shared<RotateToLocal>();
             s->to = {0, 0, 90};
             return s;
         }, 0.5f, [&](Node* n) { return near(n->transform()->localEulerAngles().z, 90); }},
        {"JumpToLocal", [] {
             auto s = std::make_shared<JumpToLocal>();
             s->to = {100, 0, 0};
             s->duration = 0.6f;
             return s;
         }, 0.6f, [&](Node* n) { return near(X(n), 100); }},
        {"PunchScale returns", [] { return std::make_shared<PunchScale>(); }, 0.5f,
         [&](Node* n) { return near(n->transform()->localScale().x, 2); }},
        {"ShakePosition ends where it began", [] { return std::make_shared<ShakePosition>(); }, 0.5f,
         [&](Node* n) { return near(X(n), 10); }},
        {"Fade", [] {
             auto s = std::make_shared<Fade>();
             s->value = 0.25f;
             return s;
         }, 0.5f, [&](Node* n) { return near(n->GetComponent<engine::Image>()->color().a, 0.25f); }},
        {"UIColor random with no values takes value", [] {
             auto s = std::make_shared<UIColor>();
             // Random is chosen but no values are listed to pick from, so the step has to fall
             // back to value, whose green of 0 is what the row looks for.
             s->rnd = RandomType::Random;
             s->value = {1, 0, 0, 1};
             return s;
         }, 0.5f, [&](Node* n) { return near(n->GetComponent<engine::Image>()->color().g, 0); }},
        {"FillAmount", [] {
             auto s = std::make_shared<FillAmount>();
             s->to = 0.3f;
             return s;
         }, 0.5f, [&](Node* n) { return near(n->GetComponent<engine::Image>()->fillAmount(), 0.3f); }},
        {"CanvasGroupAlpha", [] {
             auto s = std::make_shared<CanvasGroupAlpha>();
             s->to = 0;
             return s;
         }, 0.5f, [&](Node* n) { return near(n->GetComponent<engine::CanvasGroup>()->alpha(), 0); }},
        {"TextFade without a text is empty", [] { return std::make_shared<TextFade>(); }, 0, [](Node*) { return true; }},
        {"Deactivate", [] { return std::make_shared<Deactivate>(); }, 0,
         [](Node* n) { return !n->activeSelf(); }},
        {"CanvasGroupInteractableSwitch", [] { return std::make_shared<CanvasGroupInteractableSwitch>(); }, 0,
         [](Node* n) { return !n->GetComponent<engine::CanvasGroup>()->interactable(); }},
        {"AnimatedImage at 8 FPS", [] {
             auto s = std::make_shared<AnimatedImage>();
             s->FPS = 8;
             // Four frames at 8 per second give 4 / 8 = 0.5 s. The sprites are null, so this row
             // tests the length alone.
             s->sprites.assign(4, nullptr);
             return s;
         }, 0.5f, [](Node*) { return true; }},
        {"Preset without a preset is empty", [] { return std::make_shared<Preset>(); }, 0, [](Node*) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* parent = Make("parent");
        Node* n = Make("target", parent);
        n->transform()->SetLocalPosition({10, 0, 0});
        n->transform()->SetLocalScale({2, 2, 2});
        // The graphic and canvas group steps need these components on their target. No text
        // component is added, which is why the TextFade row expects a sequence of length 0.
        n->AddComponent<engine::Image>();
        n->AddComponent<engine::CanvasGroup>();
        UIECRunner* r = Runner(n, {c.make()});
        r->RunImmediately();
        // The next check dereferences seq, so a missing sequence has to end the test here.
        ASSERT_TRUE(r->seq);
        EXPECT_NEAR(r->seq->Duration(), c.duration, 1e-4);
        // The extra 0.05 s is five frames past the end, so that rounding in the summed frame times
        // cannot leave the chain one frame short when IsRunning is checked.
        Seconds(c.duration + 0.05);
        EXPECT_TRUE(c.ended(n));
        EXPECT_FALSE(r->IsRunning());
        // Removing the parent takes the target and its runner along, so nothing from this row
        // plays on into the next.
        Node::DestroyImmediate(parent);
    }
}

TEST_F(ChainTest, JoinStartsWithThePreviousElementAndFollowAppends) {
    // The worked timeline: with Follow steps it lasts 1.6 s, with every step at Join 1.4 s.
    auto list = [](RunType run) {
        auto scale = Step<ScaleToLocal>(run);
        auto fade = Step<Fade>(RunType::Join);
        fade->duration = 0.3f;
        auto move = Move({5, 0, 0}, 0.4f, run);
        auto punch = Step<PunchScale>(RunType::Join);
        // With Follow, scale fills 0 to 0.5 with fade beside it, the pause ends at 0.7 and move at
        // 1.1, where the log sits; punch joins the log and ends at 1.6. With Join, move starts
        // together with the pause at 0.5 and ends at 0.9, so log and punch begin there and the
        // chain ends at 1.4.
        return UIECList{scale, fade, Pause(0.2f), move, std::make_shared<Log>(), punch};
    };
    Node* a = Make("a");
    a->AddComponent<engine::Image>();
    UIECRunner* r = Runner(a, list(RunType::Follow));
    r->RunImmediately();
    EXPECT_NEAR(r->seq->Duration(), 1.6f, 1e-4);
    // RunImmediately builds the sequence from the list as it is at that moment, so seq has to be
    // read again after the second run.
    r->animations = list(RunType::Join);
    r->RunImmediately();
    EXPECT_NEAR(r->seq->Duration(), 1.4f, 1e-4);

    // An empty step still counts as the last insertion: a Join step after it starts there.
    Node* b = Make("b");
    // The empty step lands at 0.5, the end of the first move, and the joined move runs from there
    // to 0.8. If the empty step were skipped as an insertion, the last move would join the first
    // at 0 and the length would be 0.5.
    UIECRunner* r2 = Runner(b, {Move({1, 0, 0}, 0.5f), Step<TextFade>(RunType::Follow), Move({1, 0, 0}, 0.3f, RunType::Join)});
    r2->RunImmediately();
    EXPECT_NEAR(r2->seq->Duration(), 0.8f, 1e-4);
}

TEST_F(ChainTest, RelativeMovesReadThePositionWhenBuilt) {
    Node* n = Make("n");
    // Both steps are built before either has moved the node, so both read X as 0 and aim at 100.
    // Reading the position when each step starts would give 200 instead.
    UIECRunner* r = Runner(n, {Move({100, 0, 0}, 0.2f, RunType::Follow, MoveType::Relative),
                               Move({100, 0, 0}, 0.2f, RunType::Follow, MoveType::Relative)});
    r->RunImmediately();
    Seconds(0.5);
    EXPECT_NEAR(X(n), 100, 1e-3);
}

TEST_F(ChainTest, GroupReTargetingStaggersMatchingActiveGroups) {
    Node* root = Make("root");
    std::vector<Node*> groups;
    // The second ID differs from the first by its surrounding spaces only and must still match, as
    // the check on groups[1] shows.
    for (const char* id : {"cards", " cards ", "other", "cards"}) {
        Node* g = Make("g", root);
        g->AddComponent<UIECGroup>()->groupID = id;
        groups.push_back(g);
    }
    groups[3]->SetActive(false);  // inactive groups are not reached by default
    auto move = Move({10, 0, 0}, 0.1f, RunType::Join);
    move->reTargeting = ReTargeting::Group;
    move->groupID = "cards";
    // Equal bounds take the chance out of the delay: each matching group waits exactly 0.2 s,
    // which makes the times below exact.
    move->delayMin = move->delayMax = 0.2f;
    Node* owner = Make("owner");
    UIECRunner* r = Runner(owner, {move});
    r->RunImmediately();
    // Two matches: the second starts after both delays (0.4 s) and ends at 0.5 s.
    EXPECT_NEAR(r->seq->Duration(), 0.5f, 1e-4);
    // At 0.35 s the first group is done, having moved from 0.2 to 0.3, and the second is still
    // inside its delay, which ends at 0.4.
    Seconds(0.35);
    EXPECT_NEAR(X(groups[0]), 10, 1e-3);
    EXPECT_NEAR(X(groups[1]), 0, 1e-3);
    Seconds(0.3);
    EXPECT_NEAR(X(groups[1]), 10, 1e-3);
    // The wrong ID and the inactive group stay put, and so does the owner, because a step aimed at
    // groups no longer acts on the node that runs it.
    EXPECT_EQ(X(groups[2]), 0);
    EXPECT_EQ(X(groups[3]), 0);
    EXPECT_EQ(X(owner), 0);

    // AllGroups with inactive ones included, random delays from the seedable source: repeatable.
    auto all = Move({20, 0, 0}, 0.1f, RunType::Join);
    // No groupID is set here: AllGroups also reaches the group called "other", and
    // includeInactivated adds the one switched off above.
    all->reTargeting = ReTargeting::AllGroups;
    all->includeInactivated = true;
    all->delayMin = 0;
    all->delayMax = 0.3f;
    // Seeds the random source right before the build, since the delays are drawn while the chain
    // is put together; the returned length therefore depends on the seed.
    auto length = [&](uint64_t seed) {
        engine::Random::InitState(seed);
        r->animations = {all};
        r->RunImmediately();
        return r->seq->Duration();
    };
    float first = length(3);
    EXPECT_EQ(length(3), first);
    // The delays add up over the groups, so four of them take at most 4 * 0.3 + 0.1 = 1.3 s, and
    // 1.5 s is enough for whatever the seed draws.
    Seconds(1.5);
    for (Node* g : groups) EXPECT_NEAR(X(g), 20, 1e-3);

    // A group ID that matches nothing does nothing and logs once.
    engine::LogCapture log;
    auto none = Move({1, 0, 0}, 0.1f, RunType::Join);
    none->reTargeting = ReTargeting::Group;
    none->groupID = "nobody";
    r->animations = {none};
    r->RunImmediately();
    r->RunImmediately();
    EXPECT_EQ(r->seq->Duration(), 0);
    EXPECT_EQ(log.Count("no group nobody"), 1u);
}

TEST_F(ChainTest, SingelActsOnItsTargetOnly) {
    Node* owner = Make("owner");
    Node* other = Make("other");
    auto move = Move({7, 0, 0}, 0.1f);
    move->reTargeting = ReTargeting::Singel;
    move->effectTarget = other;
    // Singel without an effectTarget must do nothing. Falling back to the owner would move it to
    // 9, which the last check rules out.
    auto unset = Move({9, 0, 0}, 0.1f);
    unset->reTargeting = ReTargeting::Singel;
    Runner(owner, {move, unset})->RunImmediately();
    Seconds(0.3);
    EXPECT_NEAR(X(other), 7, 1e-3);
    EXPECT_EQ(X(owner), 0);
}

// Running again while a chain plays force-stops it by its complete type.
TEST_F(ChainTest, ForceStopCompletesOrKillsByCompleteType) {
    for (auto ct : {CompleteType::CompleteWhenForceStop, CompleteType::NoCompleteWhenForceStop}) {
        SCOPED_TRACE(static_cast<int>(ct));
        Node* n = Make("n");
        std::vector<std::string> marks;
        // The move is relative so that the second run shows where the stop left the node: it adds
        // 100 to whatever position it finds.
        UIECRunner* r = Runner(n, {Move({100, 0, 0}, 1.0f, RunType::Follow, MoveType::Relative), Mark(marks, "end")}, ct);
        r->RunImmediately();
        Seconds(0.5);
        float mid = X(n);
        // Half of a linear 1 s move over 100 units is 50. One frame covers 1 unit, so the
        // tolerance allows for two frames.
        EXPECT_NEAR(mid, 50, 2);
        r->RunImmediately();  // again, from the stop's values
        bool complete = ct == CompleteType::CompleteWhenForceStop;
        // Completing jumps to 100 and fires the pending mark, so the new run ends at 200. Killing
        // leaves the node near 50 with no mark, so the new run ends near 150. The marks are
        // counted before the second chain can reach its own.
        EXPECT_NEAR(X(n), complete ? 100 : mid, 1e-3);
        EXPECT_EQ(marks.size(), complete ? 1u : 0u);
        Seconds(1.1);
        EXPECT_NEAR(X(n), (complete ? 100 : mid) + 100, 1e-3);
        Node::DestroyImmediate(n);
    }
}

TEST_F(ChainTest, StoppingAnEndlessLoopRewindsOrLeavesIt) {
    for (auto ct : {CompleteType::CompleteWhenForceStop, CompleteType::NoCompleteWhenForceStop}) {
        Node* n = Make("n");
        auto loop = std::make_shared<Loop>();
        UIECRunner* r = Runner(n, {loop, Move({100, 0, 0}, 1.0f)}, ct);  // Loop at the head loops all
        r->RunImmediately();
        // Each pass lasts 1 s, so 2.5 s is halfway through the third pass and X is back at about
        // 50.
        Seconds(2.5);
        EXPECT_TRUE(r->IsRunning());
        EXPECT_NEAR(X(n), 50, 2);
        r->StopImmediately();
        EXPECT_FALSE(r->IsRunning());
        // An endless chain has no end to jump to, so completing it puts the node back at its start
        // value of 0; the other type leaves it where it was.
        EXPECT_NEAR(X(n), ct == CompleteType::CompleteWhenForceStop ? 0 : 50, 2);
        Node::DestroyImmediate(n);
    }
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(ChainTest, StartingAChainStopsEveryChainOnItsNode) {
    Node* n = Make("n");
    std::vector<std::string> marks;
    UIECRunner* a = Runner(n, {Pause(1), Mark(marks, "a")});
    UIECRunner* b = Runner(n, {Pause(1), Mark(marks, "b")}, CompleteType::NoCompleteWhenForceStop);
    auto* anim = n->AddComponent<UIECAnimator>();
    // The animator is a different component from the two runners but shares their node, so the
    // rule has to hold across component types.
    anim->animations = {Pause(1), Mark(marks, "anim")};
    a->RunImmediately();
    b->RunImmediately();  // completes a
    // Each chain is stopped by its own complete type, not by that of the chain being started: a
    // completes and writes its mark, while b is killed later and never writes one.
    EXPECT_EQ(marks, std::vector<std::string>{"a"});
    anim->OnCustomChannel();  // kills b
    anim->animations.clear();
    anim->OnCustomChannel();  // an empty list still stops the others: completes the animator's chain
    EXPECT_EQ(marks, (std::vector<std::string>{"a", "anim"}));
    Seconds(0.1);
    EXPECT_FALSE(anim->IsRunning());

    // Disabling the node completes its chain at once, pending callbacks aimed elsewhere included.
    Node* other = Make("other");
    other->SetActive(false);
    auto on = Step<Activate>(RunType::Follow);
    on->reTargeting = ReTargeting::Singel;
    on->effectTarget = other;
    a->animations = {Pause(1), on};
    a->RunImmediately();
    // No frames pass between this call and the check, so the Activate step due after 1 s can only
    // have run because disabling the node completed the chain.
    n->SetActive(false);
    EXPECT_TRUE(other->activeSelf());
}

// A chain stopped from inside its own callback, or whose node goes away mid-run, ends cleanly.
TEST_F(ChainTest, StopFromItsOwnCallbackAndDestroyedTargetsEndCleanly) {
    Node* n = Make("n");
    std::vector<std::string> marks;
    UIECRunner* r = Runner(n, {});
    auto stop = std::make_shared<Event>();
    stop->callback.AddListener([&] {
        marks.push_back("stop");
        r->StopImmediately();
    });
    auto again = std::make_shared<Event>();
    again->callback.AddListener([&] {
        marks.push_back("again");
        r->animations = {Move({5, 0, 0}, 0.1f)};
        r->RunImmediately();  // starting a chain from the running one's callback
    });
    // StopImmediately completes this chain, so the remaining callbacks still run in list order,
    // each once. The "again" callback replaces the list while the old chain is finishing, and
    // "tail" must arrive all the same; the new chain then takes the node to 5.
    r->animations = {Pause(0.1f), stop, Mark(marks, "after"), Pause(0.1f), again, Mark(marks, "tail")};
    r->RunImmediately();
    Seconds(0.5);
    EXPECT_EQ(marks, (std::vector<std::string>{"stop", "after", "again", "tail"}));
    EXPECT_NEAR(X(n), 5, 1e-3);

    // The target of a pending step is destroyed: its callback does nothing, no tween stays alive.
    Node* victim = Make("victim");
    victim->SetActive(false);
    auto on = Step<Activate>(RunType::Follow);
    on->reTargeting = ReTargeting::Singel;
    on->effectTarget = victim;
    auto move = Move({9, 0, 0}, 1, RunType::Join);
    move->reTargeting = ReTargeting::Singel;
    move->effectTarget = victim;
    // The move plays from 0 to 1 s, the pause is appended after it and Activate is due at 1.5 s.
    // Destroying the victim at 0.2 s therefore hits both a tween in progress and a callback that
    // has yet to fire.
    r->animations = {move, Pause(0.5f), on};
    r->RunImmediately();
    Seconds(0.2);
    Node::Destroy(victim);
    // This brings the total to 1.7 s, past the moment at which Activate is due.
    Seconds(1.5);
    EXPECT_FALSE(r->IsRunning());
    Node::Destroy(n);
    Seconds(0.1);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(ChainTest, ProgressCountsCompletedLoops) {
    Node* n = Make("n");
    auto loop = std::make_shared<Loop>();
    loop->loops = 3;
    UIECRunner* r = Runner(n, {Move({1, 0, 0}, 0.5f), loop});
    // An idle runner reports progress 0 out of a full duration of 1. The same pair has to come
    // back after the chain ends.
    EXPECT_EQ(r->progress, 0);
    EXPECT_EQ(r->fullDuration, 1);
    r->RunImmediately();
    Seconds(0.8);
    // At 0.8 s one pass of 0.5 s is complete and the second is 0.3 s in. Progress counts both
    // parts, against a full duration of 3 * 0.5 = 1.5 s.
    EXPECT_NEAR(r->progress, 0.8f, 0.03f);
    EXPECT_NEAR(r->fullDuration, 1.5f, 1e-4);
    Seconds(1);
    EXPECT_EQ(r->progress, 0);
    EXPECT_EQ(r->fullDuration, 1);

    loop->loops = -1;  // endless: the full duration follows the elapsed time
    r->RunImmediately();
    // Two full passes and 0.2 s of the third give 1.2 for both values, so progress never runs past
    // the full duration.
    Seconds(1.2);
    EXPECT_NEAR(r->fullDuration, r->progress, 1e-5);
    EXPECT_NEAR(r->progress, 1.2f, 0.03f);
}

}  // namespace
}  // namespace uiectest
