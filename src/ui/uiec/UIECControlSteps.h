#pragma once
// Steps that start, stop or steer other chain components on the target: animators and event
// components by channel or UI-event flag, runners by channel, groups, and named triggers. The
// components are looked up when the chain is built; the callbacks (all at time 0 of the step's
// sub-sequence) act on them when the chain gets there, unless they are gone by then. A step whose
// channel, group or trigger set matches nothing does nothing and logs it once.

#include <memory>
#include <string>

#include "ui/uiec/UIECTweenStep.h"

namespace UIEC {

class UIECControlStep : public UIECAnimation {
public:
    bool IsAllowPreview() const override { return NotAllowInPreview(""); }
};

class UIECChannelStep : public UIECControlStep {
public:
    int channels = UIECUseEvents::Custom;
    std::string channel = "Default";
    void Fields(UIECFields& f) override;
};

// Custom runs the animators of the matching channel; each other flag sends that UI event to every
// animator of the target (which runs only when its own useEvents has it).
class CallAnimationChannels : public UIECChannelStep {
public:
    UIEC_KIND(CallAnimationChannels)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

// The same over the target's UIECEvent components.
class CallEventChannels : public UIECChannelStep {
public:
    UIEC_KIND(CallEventChannels)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

// Stops the chains of the target's node through its animators: with Custom those of the matching
// channel, without it every animator.
class StopAnimationChannels : public UIECChannelStep {
public:
    UIEC_KIND(StopAnimationChannels)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class UIECRunnerStep : public UIECControlStep {
public:
    std::string channel = "Default";
    void Fields(UIECFields& f) override;
};

class RunnerStart : public UIECRunnerStep {
public:
    UIEC_KIND(RunnerStart)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class RunnerStop : public UIECRunnerStep {
public:
    UIEC_KIND(RunnerStop)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

// What a group step does to the target's first group.
enum class GroupAction { Show, Hide, Switch, Stop };

class UIECGroupStep : public UIECControlStep {
public:
    engine::SequencePtr DoAnimation(engine::Node* target) override;

protected:
    explicit UIECGroupStep(GroupAction a) : action_(a) {}

private:
    GroupAction action_;
};

class GroupShow : public UIECGroupStep {
public:
    UIEC_KIND(GroupShow)
    GroupShow() : UIECGroupStep(GroupAction::Show) {}
};
class GroupHide : public UIECGroupStep {
public:
    UIEC_KIND(GroupHide)
    GroupHide() : UIECGroupStep(GroupAction::Hide) {}
};
class GroupSwitch : public UIECGroupStep {
public:
    UIEC_KIND(GroupSwitch)
    GroupSwitch() : UIECGroupStep(GroupAction::Switch) {}
};
class GroupStop : public UIECGroupStep {
public:
    UIEC_KIND(GroupStop)
    GroupStop() : UIECGroupStep(GroupAction::Stop) {}
};

class UIECTrigger;

class UIECTriggerStep : public UIECControlStep {
public:
    std::string trigger = "Default";
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;

protected:
    // What the callback does with the target's trigger set.
    virtual void Act(UIECTrigger& set, engine::Node* target) = 0;
};

class TriggerSet : public UIECTriggerStep {
public:
    UIEC_KIND(TriggerSet)

protected:
    void Act(UIECTrigger& set, engine::Node*) override;
};

class TriggerRelease : public UIECTriggerStep {
public:
    UIEC_KIND(TriggerRelease)

protected:
    void Act(UIECTrigger& set, engine::Node*) override;
};

class TriggerSwitch : public UIECTriggerStep {
public:
    UIEC_KIND(TriggerSwitch)

protected:
    void Act(UIECTrigger& set, engine::Node*) override;
};

// Decides when its callback runs: with the name set (consumed first when useTrigger), the success
// steps run on the target, else the failure steps; each starts on its own, joined to no chain.
class TriggerCheck : public UIECTriggerStep {
public:
    UIEC_KIND(TriggerCheck)
    bool useTrigger = true;
    std::shared_ptr<CallAnimationChannels> successAnimation, failureAnimation;
    std::shared_ptr<CallEventChannels> successEvent, failureEvent;
    void Fields(UIECFields& f) override;

protected:
    void Act(UIECTrigger& set, engine::Node* target) override;
};

}  // namespace UIEC
