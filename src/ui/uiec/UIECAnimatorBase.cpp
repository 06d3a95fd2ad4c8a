/*
 * Starts, stops and measures the tween sequence of a chain component; a new run first stops the
 * node's chains, then links its sequence to the node's life.
 */
#include "ui/uiec/UIECAnimatorBase.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "ui/uiec/UIECDescriptor.h"

namespace UIEC {

void UIECAnimatorBase::DoAnimation(const UIECList& animations) {
    StopAnimation();
    auto s = engine::Tweens::NewSequence();
    engine::Handle<engine::Node> self(node());
    s->SetLink([self] { return static_cast<bool>(self); });
    seq = s;
    BuildChain(animations, node(), s);
}

void UIECAnimatorBase::StopAnimation() {
    // Handles, because a completion callback may destroy a component that is still waiting in this
    // list.
    std::vector<engine::Handle<engine::Component>> chains;
    for (auto* c : node()->GetComponents<UIECAnimatorBase>()) chains.emplace_back(c);
    for (auto& h : chains) {
        if (auto* c = static_cast<UIECAnimatorBase*>(h.get())) c->ForceStop();
    }
}

void UIECAnimatorBase::ForceStop() {
    if (!IsRunning()) return;
    // Taken first: a callback run by the completion may start a new chain on this component.
    engine::SequencePtr s = std::move(seq);
    seq = nullptr;
    if (completeType == CompleteType::NoCompleteWhenForceStop) {
        s->Kill();
        return;
    }
    // Reached by an endless loop, which Complete refuses and leaves active.
    if (!s->Complete(true) && s->IsActive()) {
        s->Rewind(true);
        s->Kill();
    }
}

void UIECAnimatorBase::DoProgress() {
    if (IsRunning()) {
        progress = seq->Elapsed(true);
        // An endless loop has no finite total, so the elapsed time stands in for it and progress
        // never exceeds fullDuration.
        fullDuration = seq->Loops() < 0 ? progress : seq->Duration(true);
        return;
    }
    seq = nullptr;
    progress = 0;
    fullDuration = 1;
}

}  // namespace UIEC
