// Decorators, control steps that steer other chains, UI events and trigger sets.
#include "ChainFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace uiectest {
namespace {

// RunImmediately builds a new sequence from the current step list, so a test can replace
// r->animations and run the same runner again. Blank adds no time, which leaves the 0.5 s of the
// pause.
TEST_F(ChainTest, DecoratorsShapeTheSequence) {
    Node* n = Make("n");
    std::vector<std::string> marks;
    UIECRunner* r = Runner(n, {std::make_shared<Blank>(), Pause(0.5f)});
    r->RunImmediately();
    EXPECT_NEAR(r->seq->Duration(), 0.5f, 1e-5);

    // Event Join fires with the one-second tween's start, Follow after it.
    r->animations = {Move({1, 0, 0}, 1), Mark(marks, "join", Event::RunType::Join), Mark(marks, "follow")};
    r->RunImmediately();
    Seconds(0.1);
    EXPECT_EQ(marks, std::vector<std::string>{"join"});
    Seconds(1);
    EXPECT_EQ(marks, (std::vector<std::string>{"join", "follow"}));

    // A random interval draws from min to max when built, repeatably from the seed.
    auto random = std::make_shared<Interval>();
    random->rnd = RandomType::Random;
    random->min = 0.2f;
    random->max = 0.4f;
    r->animations = {random};
    // The same seed before both builds must give exactly the same length. The duration is known
    // before a frame has passed, so the draw happens while the sequence is built.
    engine::Random::InitState(11);
    r->RunImmediately();
    float d = r->seq->Duration();
    EXPECT_GE(d, 0.2f);
    EXPECT_LE(d, 0.4f);
    engine::Random::InitState(11);
    r->RunImmediately();
    EXPECT_EQ(r->seq->Duration(), d);

    // Several loops: the last wins, for the whole sequence.
    auto twice = std::make_shared<Loop>();
    twice->loops = 2;
    auto thrice = std::make_shared<Loop>();
    thrice->loops = 3;
    thrice->loopType = engine::LoopType::Yoyo;
    r->animations = {twice, Pause(0.2f), thrice};
    r->RunImmediately();
    EXPECT_EQ(r->seq->Loops(), 3);
    // 3 x 0.2 s = 0.6 s. The loops do not multiply to 6, and it does not matter that one stands
    // before the pause and the other after it.
    EXPECT_NEAR(r->seq->Duration(), 0.6f, 1e-5);
}

TEST_F(ChainTest, LogWritesTheColouredLineAtTheChainsEnd) {
    engine::LogCapture log;
    auto warn = std::make_shared<Log>();
    warn->type = Log::Type::Warning;
    warn->c = {1, 0, 0, 0.5f};
    warn->value = "start";
    // The colour is written as six hex digits, so the alpha of 0.5 leaves no trace in the line.
    EXPECT_EQ(warn->Line(), "<color=yellow>[UIEC] Warning:</color> <color=#FF0000>start</color>");
    auto plain = std::make_shared<Log>();
    EXPECT_EQ(plain->Line(), "<color=orange>[UIEC] Log:</color> <color=#FFFFFF></color>");
    Node* n = Make("n");
    Runner(n, {Pause(0.2f), warn})->RunImmediately();
    Seconds(0.1);
    // At 0.1 s the pause of 0.2 s is still running; the line is written when the chain reaches the
    // step, not when it is built.
    EXPECT_EQ(log.Count("[UIEC] Warning"), 0u);
    Seconds(0.2);
    EXPECT_EQ(log.Count("<color=yellow>[UIEC] Warning:</color> <color=#FF0000>start</color>"), 1u);
}

TEST_F(ChainTest, AnimationChannelsByNameOrByEventFlag) {
    Node* target = Make("target");
    std::vector<std::string> marks;
    // Adds one animator to the target whose chain does nothing but record its tag, so the marks
    // show which animators were called and in what order.
    auto animator = [&](const char* channel, int events, const char* tag) {
        auto* a = target->AddComponent<UIECAnimator>();
        a->channel = channel;
        a->useEvents = events;
        a->animations = {Mark(marks, tag)};
        return a;
    };
    animator("tabs", UIECUseEvents::Custom, "tabs");
    // The blanks around the name are deliberate: channel names are compared without them, so this
    // animator answers to "tabs" as well.
    animator(" tabs ", UIECUseEvents::OnPointerClick, "tabs-click");
    animator("other", UIECUseEvents::OnPointerClick | UIECUseEvents::OnPointerEnter, "other-click");
    auto call = Step<CallAnimationChannels>();
    // Singel with an effectTarget sends the step to that node instead of the runner's own. The
    // runner sits on owner, which has no animator.
    call->reTargeting = ReTargeting::Singel;
    call->effectTarget = target;
    call->channel = "tabs";
    Node* owner = Make("owner");
    UIECRunner* r = Runner(owner, {call});

    r->RunImmediately();  // Custom: both animators of the channel, whatever their events
    Seconds(0.05);
    EXPECT_EQ(marks, (std::vector<std::string>{"tabs", "tabs-click"}));

    marks.clear();
    call->channels = UIECUseEvents::OnPointerClick;  // the flag: every animator that listens to it
    r->RunImmediately();
    Seconds(0.05);
    // A flag other than Custom selects by event and ignores the channel name, which is why
    // "other-click" answers although call->channel is still "tabs". One matching bit is enough,
    // since that animator also listens to OnPointerEnter.
    EXPECT_EQ(marks, (std::vector<std::string>{"tabs-click", "other-click"}));

    // A real click reaches the animators of the clicked node by their flags.
    marks.clear();
    target->AddComponent<engine::Image>();
    engine::EventSystem::SendClick(target);
    Seconds(0.05);
    EXPECT_EQ(marks, (std::vector<std::string>{"tabs-click", "other-click"}));

    // A channel that names nothing does nothing and logs once.
    engine::LogCapture log;
    call->channels = UIECUseEvents::Custom;
    call->channel = "nothing";
    r->RunImmediately();
    r->RunImmediately();
    // Two runs, one line: a chain that repeats must not fill the log with the same message.
    EXPECT_EQ(log.Count("no animator of channel \"nothing\""), 1u);
}

TEST_F(ChainTest, StopChannelsEventChannelsAndRunners) {
    Node* target = Make("target");
    std::vector<std::string> marks;
    // The tests never start this chain, so "a-end" never shows up in the marks. The animator
    // matters by being there, because the stop step below looks for nodes that have one.
    auto* a = target->AddComponent<UIECAnimator>();
    a->channel = "x";
    a->animations = {Pause(1), Mark(marks, "a-end")};
    auto* ev = target->AddComponent<UIECEvent>();
    ev->channel = "ev";
    ev->events.AddListener([&] { marks.push_back("event"); });
    UIECRunner* r1 = Runner(target, {Pause(1), Mark(marks, "r1-end")});
    r1->channel = "run";
    UIECRunner* r2 = Runner(target, {Pause(1), Mark(marks, "r2-end")});
    r2->channel = "run";

    // Takes a step of whatever type and points it at target; the steps share these two fields, so
    // one generic lambda serves them all.
    auto single = [&](auto step) {
        step->reTargeting = ReTargeting::Singel;
        step->effectTarget = target;
        return step;
    };
    auto start = single(Step<RunnerStart>());
    start->channel = "run";
    Node* owner = Make("owner");
    // In this test driver is the runner that plays the control steps. It sits on another node, so
    // stopping the chains of target does not stop the chain that gives the order.
    UIECRunner* driver = Runner(owner, {start});
    driver->RunImmediately();
    Seconds(0.05);
    // The second runner's start completes the first: only the second plays on.
    EXPECT_EQ(marks, std::vector<std::string>{"r1-end"});
    EXPECT_TRUE(r2->IsRunning());

    // Stop without Custom stops every chain of a node that has an animator.
    auto stop = single(Step<StopAnimationChannels>());
    // Neither runner has an event flag or an animation channel of its own, yet r2 is stopped: the
    // step acts on the node's chains as a whole.
    stop->channels = UIECUseEvents::OnPointerClick;
    driver->animations = {stop};
    driver->RunImmediately();
    Seconds(0.05);
    EXPECT_FALSE(r2->IsRunning());
    // Stopping completes a chain instead of cutting it off: the mark behind r2's one-second pause
    // is made although that second has not passed.
    EXPECT_EQ(marks, (std::vector<std::string>{"r1-end", "r2-end"}));

    auto events = single(Step<CallEventChannels>());
    events->channel = "ev";
    driver->animations = {events};
    driver->RunImmediately();
    Seconds(0.05);
    EXPECT_EQ(marks.back(), "event");
}

TEST_F(ChainTest, GroupStatesAndGroupSteps) {
    Node* g = Make("g");
    auto* group = g->AddComponent<UIECGroup>();
    std::vector<std::string> marks;
    group->shows = {Mark(marks, "show")};
    group->hides = {Mark(marks, "hide")};
    auto step = [&](auto s) {
        s->reTargeting = ReTargeting::Singel;
        s->effectTarget = g;
        return s;
    };
    Node* owner = Make("owner");
    UIECRunner* r = Runner(owner, {step(Step<GroupShow>()), step(Step<GroupSwitch>()), step(Step<GroupHide>())});
    // The group's state has not been set yet, and a group in its starting state Fixed takes no
    // part in showing, hiding or switching.
    r->RunImmediately();  // Fixed ignores all three
    Seconds(0.05);
    EXPECT_TRUE(marks.empty());

    // Assigning the state plays nothing, so the "show" recorded next comes from the step.
    group->stat = Stat::Show;
    r->animations = {step(Step<GroupShow>())};
    r->RunImmediately();
    Seconds(0.05);
    EXPECT_EQ(marks, std::vector<std::string>{"show"});  // a shown group plays shows again
    r->animations = {step(Step<GroupSwitch>()), std::make_shared<Interval>(), step(Step<GroupSwitch>())};
    r->RunImmediately();
    Seconds(1);
    // The first "show" is left from the run before. The two switches add "hide" and then "show",
    // each turning the state the previous one left, so the group ends as it began.
    EXPECT_EQ(marks, (std::vector<std::string>{"show", "hide", "show"}));
    EXPECT_EQ(group->stat, Stat::Show);
}

TEST_F(ChainTest, TriggerStepsAndChecks) {
    Node* n = Make("n");
    auto* set = n->AddComponent<UIECTrigger>();
    std::vector<std::string> marks;
    auto* ok = n->AddComponent<UIECAnimator>();
    ok->channel = "ok";
    ok->animations = {Mark(marks, "ok")};
    auto* fail = n->AddComponent<UIECEvent>();
    fail->channel = "fail";
    fail->events.AddListener([&] { marks.push_back("fail"); });

    auto check = Step<TriggerCheck>();
    check->trigger = "door";
    // The nested steps get a channel but no target of their own. They find the animator and the
    // event on n, the node the check was aimed at; owner has neither.
    check->successAnimation = std::make_shared<CallAnimationChannels>();
    check->successAnimation->channel = "ok";
    check->failureEvent = std::make_shared<CallEventChannels>();
    check->failureEvent->channel = "fail";
    auto setDoor = Step<TriggerSet>();
    setDoor->trigger = "door";
    Node* owner = Make("owner");
    auto single = [&](auto s) {
        s->reTargeting = ReTargeting::Singel;
        s->effectTarget = n;
        return s;
    };
    // Order matters: the set step has to come before the check, or the check would find no trigger
    // and call the failure event.
    UIECRunner* r = Runner(owner, {single(setDoor), single(check)});
    r->RunImmediately();
    Seconds(0.05);
    EXPECT_EQ(marks, std::vector<std::string>{"ok"});  // consumed by the check
    r->animations = {single(check)};
    r->RunImmediately();
    Seconds(0.05);
    // The same check now fails because the first one used the trigger up.
    EXPECT_EQ(marks, (std::vector<std::string>{"ok", "fail"}));

    // Kept when useTrigger is off; a switch removes it; set twice and used once leaves it absent.
    check->useTrigger = false;
    set->SetTrigger("door");
    r->RunImmediately();
    r->RunImmediately();
    Seconds(0.05);
    // Both runs add a mark, from 2 to 4, and the trigger is still there afterwards: with
    // useTrigger off a check reads it without removing it.
    EXPECT_EQ(marks.size(), 4u);
    EXPECT_TRUE(set->HasTrigger("door"));
    auto sw = single(Step<TriggerSwitch>());
    sw->trigger = "door";
    r->animations = {sw};
    r->RunImmediately();
    Seconds(0.05);
    EXPECT_FALSE(set->HasTrigger("door"));
    set->SetTrigger(" door ");
    set->SetTrigger(" door ");
    set->UseTrigger(" door ");
    // Setting a trigger that is already set does not stack, so a single use empties the list.
    EXPECT_TRUE(set->triggers.empty());
    EXPECT_FALSE(set->HasTrigger("door"));
}

TEST_F(ChainTest, AnimatedImageSetsFramesAndRestores) {
    Node* n = Make("n");
    auto* image = n->AddComponent<engine::Image>();
    auto original = engine::Sprite::Placeholder("orig");
    image->SetSprite(original);
    auto step = Step<AnimatedImage>();
    step->FPS = 8;
    step->resetToOriginal = true;
    std::vector<std::shared_ptr<const engine::Sprite>> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(engine::Sprite::Placeholder("f"));
    step->sprites = frames;
    UIECRunner* r = Runner(n, {step});
    r->RunImmediately();
    // 4 frames at 8 per second last 0.5 s.
    EXPECT_NEAR(r->seq->Duration(), 0.5f, 1e-5);
    Seconds(0.2);
    // 0.2 s x 8 = 1.6, so the second frame, index 1, is showing.
    EXPECT_EQ(image->sprite(), frames[1]);
    Seconds(0.32);
    // At 0.52 s the frames have run out and resetToOriginal has put back the sprite the image had
    // before the chain ran.
    EXPECT_EQ(image->sprite(), original);

    // PlayAudio adds a source to its first target and keeps it.
    auto audio = Step<PlayAudio>();
    Runner(n, {audio})->RunImmediately();
    ASSERT_TRUE(audio->source);
    EXPECT_EQ(audio->source->node(), n);
    Node* other = Make("other");
    Runner(other, {audio})->RunImmediately();
    // The step holds on to the source it made on its first run. Playing it from a runner on
    // another node uses that source again and adds none there.
    EXPECT_EQ(audio->source->node(), n);
    EXPECT_EQ(other->GetComponent<engine::AudioSource>(), nullptr);
}

}  // namespace
}  // namespace uiectest
