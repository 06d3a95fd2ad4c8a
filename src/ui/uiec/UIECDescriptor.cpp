/*
 * Turns a list of steps into one sequence. BuildChain lets a decorator change that sequence
 * directly, while an animation hands back a sub-sequence to be joined or appended. Do finds the
 * animation's targets by its re-targeting mode and calls DoAnimation for each; with no target it
 * gives an empty sequence rather than null, so the chain simply goes on.
 */
#include "ui/uiec/UIECDescriptor.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "ui/uiec/UIECGroup.h"

namespace UIEC {

bool UIECDescriptor::NotAllowInPreview(const std::string& text) const {
    engine::Log::Warning(std::string("[UIEC] Warning: ") + Kind() + " do NOT support preview mode.\n" + text);
    return false;
}

void UIECAnimation::Fields(UIECFields& f) {
    f.Enum("runType", runType, kRunTypeNames);
    f.Enum("reTargeting", reTargeting, kReTargetingNames);
    f.Field("groupID", groupID);
    f.Field("includeInactivated", includeInactivated);
    f.Field("delayMin", delayMin);
    f.Field("delayMax", delayMax);
    f.Field("effectTarget", effectTarget);
    if (delayMin < 0 || delayMax < delayMin) f.Fail("field 'delayMin'/'delayMax': 0 <= delayMin <= delayMax");
}

void UIECAnimation::ReportMissing(const std::string& what) {
    // The flag is not cleared again, so a later miss under another name stays quiet too.
    if (reported_) return;
    reported_ = true;
    engine::Log::Warning(std::string("[UIEC] ") + Kind() + ": " + what);
}

engine::SequencePtr UIECAnimation::Do(engine::Node* target) {
    switch (reTargeting) {
        case ReTargeting::Inherit:
            return target ? DoAnimation(target) : engine::Tweens::NewSequence();
        case ReTargeting::Singel:
            return effectTarget ? DoAnimation(effectTarget.get()) : engine::Tweens::NewSequence();
        case ReTargeting::Group:
        case ReTargeting::AllGroups: {
            auto seq = engine::Tweens::NewSequence();
            bool any = false;
            for (UIECGroup* g : UIECGroup::All(includeInactivated)) {
                if (reTargeting == ReTargeting::Group && !SameName(g->groupID, groupID)) continue;
                any = true;
                // One step object serves each matching group in turn, so DoAnimation must not rely
                // on state left from the previous target.
                auto sub = DoAnimation(g->node());
                // Drawn anew for each group. The Inherit and Singel branches return earlier and
                // use no delay.
                sub->SetDelay(engine::Random::Range(delayMin, delayMax));
                seq->Join(sub);
            }
            if (!any) ReportMissing("no group " + std::string(reTargeting == ReTargeting::Group ? groupID : "at all"));
            return seq;
        }
    }
    return engine::Tweens::NewSequence();
}

void BuildChain(const UIECList& list, engine::Node* target, const engine::SequencePtr& seq) {
    for (const auto& step : list) {
        if (!step) continue;
        if (auto* d = dynamic_cast<UIECDecorator*>(step.get())) {
            // The returned sequence is dropped, so a decorator has to change `seq` itself; handing
            // back a different one would have no effect.
            d->Do(seq, target);
        } else if (auto* a = dynamic_cast<UIECAnimation*>(step.get())) {
            auto sub = a->Do(target);
            if (a->runType == RunType::Join) {
                seq->Join(sub);
            } else {
                seq->Append(sub);
            }
        }
    }
}

engine::SequencePtr Wrap(const engine::TweenPtr& t) {
    auto seq = engine::Tweens::NewSequence();
    if (t) seq->Append(t);
    return seq;
}

engine::SequencePtr Instant(std::function<void()> cb) {
    auto seq = engine::Tweens::NewSequence();
    // The callback adds no length, so a step appended after it starts at once.
    seq->InsertCallback(0, std::move(cb));
    return seq;
}

}  // namespace UIEC
