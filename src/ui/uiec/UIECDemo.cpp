/*
 * Builds a scene of boxes, each with a group and a runner holding one kind of step, and a button
 * that starts them. The step functions only fill in step objects; sequences are built from them
 * later, when a chain is run. A click plays the button's animator, whose chain counts the play and
 * sends a runner start to the groups sharing one ID. Nodes outside a box that steps act on are
 * created before those steps, which store a reference to them.
 */
#include "ui/uiec/UIECDemo.h"

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Demos.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/frame/UILayout.h"
#include "ui/uiec/UIECAnimator.h"
#include "ui/uiec/UIECControlSteps.h"
#include "ui/uiec/UIECDecorators.h"
#include "ui/uiec/UIECGraphicSteps.h"
#include "ui/uiec/UIECGroup.h"
#include "ui/uiec/UIECInstantSteps.h"
#include "ui/uiec/UIECMediaSteps.h"
#include "ui/uiec/UIECRunner.h"
#include "ui/uiec/UIECTextSteps.h"
#include "ui/uiec/UIECTransformSteps.h"
#include "ui/uiec/UIECTrigger.h"

namespace UIEC {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

// This ID and the channel below are used both by Family and by the play button's RunnerStart.
// Change one side alone and the button no longer finds the boxes or their runners.
constexpr const char* kFamily = "family";
constexpr const char* kPlay = "play";

// Steps join by default; one made here is appended instead, so it waits for the chain so far to
// end.
template <class T>
std::shared_ptr<T> Follow() {
    auto s = std::make_shared<T>();
    s->runType = RunType::Follow;
    return s;
}

// Points the step at a fixed node instead of the one the chain runs on. The run type stays Join
// unless the caller changes it.
template <class T>
std::shared_ptr<T> At(Node* target) {
    auto s = std::make_shared<T>();
    s->reTargeting = ReTargeting::Singel;
    s->effectTarget = target;
    return s;
}

// A family row: a labelled box that is a group with a runner of `steps`.
Node* Family(Node* root, const std::string& name, int row, UIECList steps) {
    // Rows are 140 apart: row 0 sits at 400, row 6 at -440.
    float y = 400 - row * 140.0f;
    UILayout::Label(name + "Label", root, {-230, y}, {220, 60}, name, 28, engine::TextAnchor::MiddleLeft,
                    Color::White());
    Node* box = UILayout::Panel(name, root, {0, y}, {90, 90}, Color::FromBytes(90, 160, 220))->node();
    box->AddComponent<engine::CanvasGroup>();
    box->AddComponent<UIECGroup>()->groupID = kFamily;
    auto* runner = box->AddComponent<UIECRunner>();
    runner->channel = kPlay;
    runner->animations = std::move(steps);
    return box;
}

// By the durations set here, the move and the spin share 0 to 0.3 s, the jump ends at 0.7 s, the
// punch at 1.0 s and the shake at 1.3 s.
UIECList TransformSteps() {
    auto right = Follow<MoveToLocal>();
    right->to = {120, 0, 0};
    right->type = MoveType::Relative;
    right->duration = 0.3f;
    // Left at Join, so the box turns while it moves.
    auto spin = std::make_shared<RotateToLocal>();
    spin->to = {0, 0, 360};
    spin->mode = 1;
    spin->duration = 0.3f;
    auto jump = Follow<JumpToLocal>();
    jump->to = {0, 0, 0};  // relative ends are read when built: back where the box stood
    jump->type = MoveType::Relative;
    jump->jumpPower = 40;
    jump->numJumps = 2;
    jump->duration = 0.4f;
    auto punch = Follow<PunchScale>();
    punch->duration = 0.3f;
    auto shake = Follow<ShakeRotation>();
    shake->duration = 0.3f;
    return {right, spin, jump, punch, shake};
}

UIECList GraphicSteps() {
    auto colour = Follow<UIColor>();
    colour->rnd = RandomType::Random;
    colour->values = {Color::FromBytes(240, 140, 60), Color::FromBytes(120, 220, 120), Color::FromBytes(230, 90, 160)};
    colour->duration = 0.3f;
    auto fade = Follow<Fade>();
    fade->value = 0.4f;
    fade->duration = 0.2f;
    auto back = Follow<Fade>();
    back->value = 1;
    back->duration = 0.2f;
    // Joins the step before it, so it starts together with the fade back to 1.
    auto group = std::make_shared<CanvasGroupAlpha>();
    group->to = 1;
    return {colour, fade, back, group};
}

// Both text nodes lie outside the row's box, hence the fixed targets. Counting and typing start
// together and take 0.8 s; the font size follows from 0.8 to 1.0 s.
UIECList TextSteps(Node* typed, Node* counter) {
    auto count = At<TMPCounter>(counter);
    count->to = 1000;
    count->thousandsSeparator = true;
    count->duration = 0.8f;
    auto type = At<Text>(typed);
    type->value = UIECDemo::kTyped;
    type->duration = 0.8f;
    auto size = At<TMPFontSize>(typed);
    size->value = 34;
    size->runType = RunType::Follow;
    size->duration = 0.2f;
    return {count, type, size};
}

UIECList InstantSteps(Node* blink) {
    auto off = At<Deactivate>(blink);
    auto on = At<Activate>(blink);
    // Has to follow: joined, it would start with an earlier element instead of waiting out the
    // default 0.5 s pause. The two switches after it join it and run at the same moment.
    on->runType = RunType::Follow;
    return {off, std::make_shared<Interval>(), on, std::make_shared<CanvasGroupInteractableSwitch>(),
            std::make_shared<CanvasGroupInteractableSwitch>()};
}

UIECList MediaSteps() {
    auto frames = std::make_shared<AnimatedImage>();
    // At 6 frames a second, one pass over the three sprites takes 0.5 s.
    frames->FPS = 6;
    frames->resetToOriginal = true;
    for (const char* a : {"Demo/uiec_frame_a", "Demo/uiec_frame_b", "Demo/uiec_frame_c"})
        frames->sprites.push_back(engine::Sprite::Placeholder(a, 90, 90));
    auto preset = Follow<Preset>();
    preset->preset = std::make_shared<UIECPreset>();
    auto punch = std::make_shared<PunchPosition>();
    punch->duration = 0.3f;
    preset->preset->animations = {punch};
    return {frames, preset};
}

// The trigger is set at 0 and checked after the 0.5 s pause. Check and toggle only hold callbacks
// at their time 0, so the toggle comes at 0.5 s as well, although it follows.
UIECList ControlSteps(Node* lamp) {
    auto set = std::make_shared<TriggerSet>();
    set->trigger = "lit";
    auto check = Follow<TriggerCheck>();
    // Must be the name set above. The check consumes it by default, so each play has to set it
    // again.
    check->trigger = "lit";
    check->successAnimation = std::make_shared<CallAnimationChannels>();
    // Names the channel of the animator that Build adds to the Control box.
    check->successAnimation->channel = "lit";
    auto toggle = At<GroupSwitch>(lamp);
    toggle->runType = RunType::Follow;
    return {set, std::make_shared<Interval>(), check, toggle};
}

UIECList DecoratorSteps() {
    // Stands first but covers the steps after it too. With yoyo and two rounds, the box grows to
    // 1.3 in 0.3 s and shrinks back in the next 0.3 s.
    auto loop = std::make_shared<Loop>();
    loop->loops = 2;
    loop->loopType = engine::LoopType::Yoyo;
    auto scale = Follow<ScaleToLocal>();
    scale->to = {1.3f, 1.3f, 1};
    scale->duration = 0.3f;
    auto log = std::make_shared<Log>();
    log->value = "uiec demo row done";
    return {loop, std::make_shared<Blank>(), scale, log};
}

// Counts the plays in the status line.
std::shared_ptr<Event> CountPlays(Node* status) {
    auto done = std::make_shared<Event>();
    // Event has a RunType enum of its own, so Follow<T>() can't make one. Joined, the count
    // changes as the button's punch starts, not 0.2 s later.
    done->runType = Event::RunType::Join;
    engine::Handle<Node> h(status);
    // A shared counter, so copies of the callback go on with one count; the lambda could not
    // change a plain captured int without being mutable.
    auto plays = std::make_shared<int>(0);
    done->callback.AddListener([h, plays] {
        auto* t = h ? h->GetComponent<engine::Text>() : nullptr;
        // The count goes up only when there is a text to show it: the first play writes "played
        // 1".
        if (t) t->SetText("played " + std::to_string(++*plays));
    });
    return done;
}

}  // namespace

Node* UIECDemo::Build() {
    engine::Canvas* canvas = engine::Canvas::Create("UiecDemo");
    Node* root = canvas->node();
    UILayout::Panel("Background", root, {0, 0}, {720, 1280}, Color::FromBytes(40, 44, 60))->SetRaycastTarget(false);
    UILayout::Label("Title", root, {0, 560}, {640, 80}, "事件链演示", 40, engine::TextAnchor::MiddleCenter,
                    Color::White());
    Node* status =
        UILayout::Label("Status", root, {0, 480}, {640, 50}, "played 0", 28, engine::TextAnchor::MiddleCenter,
                        Color::White())
            ->node();

    Node* typed = UILayout::Label("Typed", root, {200, 260}, {260, 60}, "", 28, engine::TextAnchor::MiddleLeft,
                                  Color::White())
                      ->node();
    Node* counter = UILayout::Label("Counter", root, {200, 200}, {260, 50}, "0", 28,
                                    engine::TextAnchor::MiddleLeft, Color::White())
                        ->node();
    Node* blink = UILayout::Panel("Blink", root, {200, 120}, {40, 40}, Color::FromBytes(250, 220, 80))->node();

    Family(root, "Transform", 0, TransformSteps());
    Family(root, "Graphic", 1, GraphicSteps());
    Family(root, "Text", 2, TextSteps(typed, counter));
    Family(root, "Instant", 3, InstantSteps(blink));
    Family(root, "Media", 4, MediaSteps());
    // Starts with no steps, because its toggle needs the lamp created further down.
    Node* control = Family(root, "Control", 5, {});
    // The row's TriggerSet and TriggerCheck act on the trigger set of the box they run on, which
    // is this one.
    control->AddComponent<UIECTrigger>();
    auto* lit = control->AddComponent<UIECAnimator>();
    lit->channel = "lit";
    auto flash = std::make_shared<PunchScale>();
    flash->duration = 0.3f;
    lit->animations = {flash};
    Node* lamp = UILayout::Panel("Lamp", root, {200, -300}, {40, 40}, Color::FromBytes(250, 120, 80))->node();
    auto* lampGroup = lamp->AddComponent<UIECGroup>();
    // Differs from kFamily, so the play button's group re-targeting passes the lamp by.
    lampGroup->groupID = "lamp";
    lampGroup->stat = Stat::Show;
    auto dim = std::make_shared<Fade>();
    dim->value = 0.2f;
    dim->duration = 0.2f;
    auto bright = std::make_shared<Fade>();
    bright->duration = 0.2f;
    lampGroup->hides = {dim};
    lampGroup->shows = {bright};
    // Family has already added the runner, so it can be fetched here and given its steps.
    control->GetComponent<UIECRunner>()->animations = ControlSteps(lamp);
    Family(root, "Decorators", 6, DecoratorSteps());

    // The play button starts every family's runner through group re-targeting, 0.1 s apart.
    auto* button = UILayout::MakeButton("PlayButton", root, {0, -520}, {300, 90}, Color::FromBytes(60, 120, 200),
                                        "播放", "Caption");
    auto* play = button->node()->AddComponent<UIECAnimator>();
    play->useEvents = UIECUseEvents::OnPointerClick;
    auto start = std::make_shared<RunnerStart>();
    start->channel = kPlay;
    start->reTargeting = ReTargeting::Group;
    start->groupID = kFamily;
    // Equal bounds take the chance out of the draw: each group's delay is 0.1 s.
    start->delayMin = start->delayMax = 0.1f;
    auto press = std::make_shared<PunchScale>();
    press->duration = 0.2f;
    // The count and the runner start both join, so neither waits for the punch to finish.
    play->animations = {press, CountPlays(status), start};
    return root;
}

void UIECDemo::Register() {
    // Only stores the function; the scene is built when the demo is started, and the returned root
    // is not needed here.
    engine::Demos::Register("uiec", [] { Build(); });
}

}  // namespace UIEC
