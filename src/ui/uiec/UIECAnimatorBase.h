#pragma once
// The base of the chain components (UIECAnimator, UIECRunner, UIECGroup): owns the sequence of its
// last run on its node.
//
// Running a chain first force-stops every chain component on the node (this one included), then
// builds the list into a new sequence that starts on the tween manager's next update. A forced stop
// ends a component's sequence by its completeType: CompleteWhenForceStop jumps to the end running
// every callback not yet run (an endless loop, which cannot complete, is rewound to its start and
// killed); NoCompleteWhenForceStop kills it where it stands. Disabling the component or its node
// force-stops the node's chains. After the frame's updates `progress` and `fullDuration` follow the
// live sequence (0 and 1 without one).

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "ui/uiec/UIECTypes.h"

namespace UIEC {

class UIECAnimatorBase : public engine::Component {
public:
    float progress = 0;
    float fullDuration = 1;
    CompleteType completeType = CompleteType::CompleteWhenForceStop;
    engine::SequencePtr seq;

    void DoAnimation(const UIECList& animations);
    void StopAnimation();
    void DoProgress();
    bool IsRunning() const { return seq && seq->IsActive(); }

protected:
    void LateUpdate() override { DoProgress(); }
    void OnDisable() override { StopAnimation(); }

private:
    void ForceStop();
};

}  // namespace UIEC
