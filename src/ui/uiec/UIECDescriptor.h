#pragma once
// The steps of a chain. Every step is a UIECDescriptor held by a shared pointer in a list:
//  - a UIECAnimation builds a sub-sequence of its own on its target (after re-targeting), which the
//    chain joins (starts with the element added just before it) or follows (appends at the end);
//  - a UIECDecorator changes the chain's sequence itself (pause, loop, callback, log line).
// Values a step computes (relative end values, random draws, the components it acts on) are fixed
// when the chain is built; callbacks test only their targets' liveness and the switch, trigger and
// group states when they run.

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "ui/uiec/UIECFields.h"
#include "ui/uiec/UIECTypes.h"

namespace engine {
class Node;
}

namespace UIEC {

class UIECDescriptor : public std::enable_shared_from_this<UIECDescriptor> {
public:
    virtual ~UIECDescriptor() = default;
    // The step kind's name, as descriptions write it ("MoveToLocal").
    virtual const char* Kind() const = 0;
    // False for steps that act on components or other chains (an editor preview leaves them out).
    virtual bool IsAllowPreview() const { return true; }
    // Lists the step's own fields for reading and writing descriptions.
    virtual void Fields(UIECFields&) {}
    // After a step was read: starts the loads its fields name (sprites, clips).
    virtual void Prepare() {}

protected:
    // Logs that the step refuses a preview and answers false.
    bool NotAllowInPreview(const std::string& text) const;
};

class UIECAnimation : public UIECDescriptor {
public:
    RunType runType = RunType::Join;
    ReTargeting reTargeting = ReTargeting::Inherit;
    std::string groupID = "Default";
    bool includeInactivated = false;  // Group/AllGroups re-targeting also reaches inactive groups
    float delayMin = 0, delayMax = 0;
    engine::Handle<engine::Node> effectTarget;

    // Re-targeting, then DoAnimation on each target; always a new sequence.
    engine::SequencePtr Do(engine::Node* target);
    // The step's sub-sequence on one target: a new sequence, empty when the target lacks what the
    // step needs.
    virtual engine::SequencePtr DoAnimation(engine::Node* target) = 0;

    void Fields(UIECFields& f) override;

protected:
    // Logs once per step that a name it addresses matched nothing.
    void ReportMissing(const std::string& what);

private:
    bool reported_ = false;
};

class UIECDecorator : public UIECDescriptor {
public:
    virtual engine::SequencePtr Do(engine::SequencePtr sequence, engine::Node* target) = 0;
};

// Builds `list` on `target` into `seq`: decorators change it, animation sub-sequences join or follow.
// Empty entries are skipped.
void BuildChain(const UIECList& list, engine::Node* target, const engine::SequencePtr& seq);

// A sequence holding one tween (or nothing when `t` is null).
engine::SequencePtr Wrap(const engine::TweenPtr& t);
// A sequence holding one callback at its time 0.
engine::SequencePtr Instant(std::function<void()> cb);

}  // namespace UIEC
