/*
 * Steps that let one chain drive other components on a target node: animators, event components,
 * runners, groups and trigger sets. DoAnimation looks the components up while the chain is being
 * built and appends callbacks; the calls themselves happen when playback reaches them. Each
 * callback holds a handle and does nothing if its component or node is no longer usable. When
 * nothing matches, the step reports it and still returns an empty sequence. Trigger steps share
 * one callback and differ in Act, which reads the trigger set at playback time.
 */
#include "ui/uiec/UIECControlSteps.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "ui/uiec/UIECAnimator.h"
#include "ui/uiec/UIECEvent.h"
#include "ui/uiec/UIECGroup.h"
#include "ui/uiec/UIECRunner.h"
#include "ui/uiec/UIECTrigger.h"

namespace UIEC {

namespace {

// The component while it and its node are still there.
template <class T>
T* Live(const engine::Handle<engine::Component>& h) {
    // The cast is unchecked, so T must be the type the handle was made from, as CallOn ensures.
    auto* c = static_cast<T*>(h.get());
    return c && Usable(c->node()) ? c : nullptr;
}

// Appends to `seq` a callback that calls `fn` on the component while it lives.
template <class T, class Fn>
void CallOn(const engine::SequencePtr& seq, T* c, Fn fn) {
    // The callback may run long after the build, so it captures a handle and not the raw pointer.
    engine::Handle<engine::Component> h(c);
    seq->AppendCallback([h, fn] {
        if (T* live = Live<T>(h)) fn(*live);
    });
}

// Custom by channel, then each other flag in ascending order, over the target's components of T.
template <class T>
bool CallChannels(const engine::SequencePtr& seq, engine::Node* target, int channels, const std::string& channel) {
    // The result says that a call was appended, not that something will play: UIECAnimator::React
    // still filters by the component's own useEvents.
    bool any = false;
    for (T* c : target->GetComponents<T>()) {
        if ((channels & UIECUseEvents::Custom) && SameName(c->channel, channel)) {
            CallOn(seq, c, [](T& x) { x.OnCustomChannel(); });
            any = true;
        }
        // The flag doubles each round, so one bit is tested at a time; a mask with two flags in
        // range appends two callbacks per component, the smaller flag first. The channel name
        // plays no part here.
        for (int flag = kFirstEventFlag; flag <= kLastEventFlag; flag <<= 1) {
            if (!(channels & flag)) continue;
            CallOn(seq, c, [flag](T& x) { x.React(flag); });
            any = true;
        }
    }
    return any;
}

std::string OnNode(const std::string& what, const engine::Node* n) {
    return what + " on " + n->name();
}

}  // namespace

void UIECChannelStep::Fields(UIECFields& f) {
    UIECAnimation::Fields(f);
    f.Flags("channels", channels);
    f.Field("channel", channel);
}

engine::SequencePtr CallAnimationChannels::DoAnimation(engine::Node* target) {
    auto seq = engine::Tweens::NewSequence();
    if (!CallChannels<UIECAnimator>(seq, target, channels, channel))
        ReportMissing(OnNode("no animator of channel \"" + channel + "\"", target));
    return seq;
}

engine::SequencePtr CallEventChannels::DoAnimation(engine::Node* target) {
    auto seq = engine::Tweens::NewSequence();
    if (!CallChannels<UIECEvent>(seq, target, channels, channel))
        ReportMissing(OnNode("no event component of channel \"" + channel + "\"", target));
    return seq;
}

engine::SequencePtr StopAnimationChannels::DoAnimation(engine::Node* target) {
    auto seq = engine::Tweens::NewSequence();
    bool any = false;
    for (UIECAnimator* a : target->GetComponents<UIECAnimator>()) {
        // The name filters only when the Custom bit is set; without it every animator on the
        // target matches, and the other flags are not looked at.
        if ((channels & UIECUseEvents::Custom) && !SameName(a->channel, channel)) continue;
        // StopAnimation force-stops all chain components on the node, so one matching animator is
        // enough to stop chains of other channels there too.
        CallOn(seq, a, [](UIECAnimator& x) { x.StopAnimation(); });
        any = true;
    }
    if (!any) ReportMissing(OnNode("no animator of channel \"" + channel + "\" to stop", target));
    return seq;
}

void UIECRunnerStep::Fields(UIECFields& f) {
    UIECAnimation::Fields(f);
    f.Field("channel", channel);
}

engine::SequencePtr RunnerStart::DoAnimation(engine::Node* target) {
    auto seq = engine::Tweens::NewSequence();
    bool any = false;
    for (UIECRunner* r : target->GetComponents<UIECRunner>()) {
        // Channel names need not be unique: each runner with this name gets its own callback, in
        // component order.
        if (!SameName(r->channel, channel)) continue;
        CallOn(seq, r, [](UIECRunner& x) { x.RunImmediately(); });
        any = true;
    }
    if (!any) ReportMissing(OnNode("no runner of channel \"" + channel + "\"", target));
    return seq;
}

engine::SequencePtr RunnerStop::DoAnimation(engine::Node* target) {
    auto seq = engine::Tweens::NewSequence();
    bool any = false;
    for (UIECRunner* r : target->GetComponents<UIECRunner>()) {
        if (!SameName(r->channel, channel)) continue;
        CallOn(seq, r, [](UIECRunner& x) { x.StopAnimation(); });
        any = true;
    }
    if (!any) ReportMissing(OnNode("no runner of channel \"" + channel + "\"", target));
    return seq;
}

engine::SequencePtr UIECGroupStep::DoAnimation(engine::Node* target) {
    auto seq = engine::Tweens::NewSequence();
    auto* g = target->GetComponent<UIECGroup>();
    if (!g) {
        ReportMissing(OnNode("no group", target));
        return seq;
    }
    // There is no default case, so a new GroupAction value without a case here would give an empty
    // sequence with no report.
    switch (action_) {
        case GroupAction::Show:
            CallOn(seq, g, [](UIECGroup& x) { x.Show(); });
            break;
        case GroupAction::Hide:
            CallOn(seq, g, [](UIECGroup& x) { x.Hide(); });
            break;
        case GroupAction::Switch:
            CallOn(seq, g, [](UIECGroup& x) { x.Switch(); });
            break;
        case GroupAction::Stop:
            CallOn(seq, g, [](UIECGroup& x) { x.StopAnimation(); });
            break;
    }
    return seq;
}

void UIECTriggerStep::Fields(UIECFields& f) {
    UIECAnimation::Fields(f);
    f.Field("trigger", trigger);
}

engine::SequencePtr UIECTriggerStep::DoAnimation(engine::Node* target) {
    auto seq = engine::Tweens::NewSequence();
    auto* set = target->GetComponent<UIECTrigger>();
    if (!set) {
        ReportMissing(OnNode("no trigger set", target));
        return seq;
    }
    // The step outlives no chain it built: the callback holds the step for its own run.
    auto self = std::static_pointer_cast<UIECTriggerStep>(shared_from_this());
    // Act runs at playback, so it sees trigger changes made by earlier callbacks of the same
    // chain.
    CallOn(seq, set, [self](UIECTrigger& x) { self->Act(x, x.node()); });
    return seq;
}

void TriggerSet::Act(UIECTrigger& set, engine::Node*) {
    set.SetTrigger(trigger);
}

void TriggerRelease::Act(UIECTrigger& set, engine::Node*) {
    set.UseTrigger(trigger);
}

void TriggerSwitch::Act(UIECTrigger& set, engine::Node*) {
    // Tested once before either call, so a single run never does both.
    if (set.HasTrigger(trigger)) {
        set.UseTrigger(trigger);
    } else {
        set.SetTrigger(trigger);
    }
}

namespace {

// Reads or writes an embedded step that must be of kind T.
template <class T>
void EmbeddedStep(UIECFields& f, const char* name, std::shared_ptr<T>& step) {
    // The field is read and written through the base pointer. On reading, a missing step stays
    // null without an error, while a step of another kind leaves the member null and fails the
    // read with the expected kind in the message.
    std::shared_ptr<UIECDescriptor> any = step;
    f.Field(name, any);
    if (!f.Reading()) return;
    step = std::dynamic_pointer_cast<T>(any);
    if (any && !step) f.Fail(std::string(name) + " must be a " + T().Kind() + " step");
}

}  // namespace

void TriggerCheck::Fields(UIECFields& f) {
    UIECTriggerStep::Fields(f);
    f.Field("useTrigger", useTrigger);
    EmbeddedStep(f, "successAnimation", successAnimation);
    EmbeddedStep(f, "failureAnimation", failureAnimation);
    EmbeddedStep(f, "successEvent", successEvent);
    EmbeddedStep(f, "failureEvent", failureEvent);
}

void TriggerCheck::Act(UIECTrigger& set, engine::Node* target) {
    // The first step may destroy the target, so it is held by handle and checked again before the
    // second step.
    engine::Handle<engine::Node> keep(target);
    // The outcome is fixed before the trigger is used, because UseTrigger could change what
    // HasTrigger answers. A failed check never uses the trigger.
    bool success = set.HasTrigger(trigger);
    if (success && useTrigger) set.UseTrigger(trigger);
    UIECAnimation* first = success ? static_cast<UIECAnimation*>(successEvent.get()) : failureEvent.get();
    UIECAnimation* second = success ? static_cast<UIECAnimation*>(successAnimation.get()) : failureAnimation.get();
    // The event goes before the animation, and either may be absent: on success with only
    // successAnimation set, the first line does nothing and the second plays it.
    if (first && Usable(keep.get())) first->Do(keep.get());
    if (second && Usable(keep.get())) second->Do(keep.get());
}

}  // namespace UIEC
