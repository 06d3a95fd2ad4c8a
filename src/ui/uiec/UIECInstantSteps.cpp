/*
 * Builds sequences whose single callback changes the target when it plays, not when DoAnimation is
 * called. The canvas-group steps share one DoAnimation, steered by the flag and invert choice from
 * their constructors and by SetTo. Handles guard the callbacks, since a target can go away in
 * between.
 */
#include "ui/uiec/UIECInstantSteps.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace UIEC {

engine::SequencePtr Activate::DoAnimation(engine::Node* target) {
    engine::Handle<engine::Node> n(target);
    return Instant([n] {
        if (Usable(n.get())) n->SetActive(true);
    });
}

engine::SequencePtr Deactivate::DoAnimation(engine::Node* target) {
    engine::Handle<engine::Node> n(target);
    return Instant([n] {
        if (Usable(n.get()) && n->activeSelf()) n->SetActive(false);
    });
}

engine::SequencePtr UIECCanvasGroupStep::DoAnimation(engine::Node* target) {
    auto* group = target->GetComponent<engine::CanvasGroup>();
    if (!group) return Wrap(nullptr);
    engine::Handle<engine::Component> alive(group);
    // The flag, the invert choice and the SetTo value are copied here, so the callback does not
    // need the step and later edits to it have no effect. Two switch steps in a row cancel out:
    // false becomes true, then false again.
    return Instant([group, alive, flag = flag_, invert = invert_, to = SetTo()] {
        if (!alive) return;
        switch (flag) {
            case GroupFlag::BlocksRaycasts:
                group->SetBlocksRaycasts(invert ? !group->blocksRaycasts() : to);
                break;
            case GroupFlag::IgnoreParentGroups:
                group->SetIgnoreParentGroups(invert ? !group->ignoreParentGroups() : to);
                break;
            case GroupFlag::Interactable:
                group->SetInteractable(invert ? !group->interactable() : to);
                break;
        }
    });
}

void CanvasGroupBlocksRaycasts::Fields(UIECFields& f) {
    UIECAnimation::Fields(f);
    f.Field("blocksRaycasts", blocksRaycasts);
}

void CanvasGroupIgnoreParentGroups::Fields(UIECFields& f) {
    UIECAnimation::Fields(f);
    f.Field("ignoreParentGroups", ignoreParentGroups);
}

void CanvasGroupInteractable::Fields(UIECFields& f) {
    UIECAnimation::Fields(f);
    f.Field("interactable", interactable);
}

}  // namespace UIEC
