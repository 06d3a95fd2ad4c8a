#pragma once
// Steps that act at one instant (one callback at time 0 of their sub-sequence): switching the target
// on or off and setting or inverting its canvas group's flags. The canvas group is looked up when the
// chain is built; the switch steps read the current flag when the callback runs. A callback does
// nothing once its target is gone.

#include "ui/uiec/UIECTweenStep.h"

namespace UIEC {

class UIECInstantStep : public UIECAnimation {
public:
    bool IsAllowPreview() const override { return NotAllowInPreview(""); }
};

class Activate : public UIECInstantStep {
public:
    UIEC_KIND(Activate)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class Deactivate : public UIECInstantStep {
public:
    UIEC_KIND(Deactivate)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

// Which flag of the canvas group a step sets or inverts.
enum class GroupFlag { BlocksRaycasts, IgnoreParentGroups, Interactable };

class UIECCanvasGroupStep : public UIECInstantStep {
public:
    engine::SequencePtr DoAnimation(engine::Node* target) override;

protected:
    UIECCanvasGroupStep(GroupFlag flag, bool invert) : flag_(flag), invert_(invert) {}
    virtual bool SetTo() const { return false; }  // the value a setting step gives the flag

private:
    GroupFlag flag_;
    bool invert_;
};

class CanvasGroupBlocksRaycasts : public UIECCanvasGroupStep {
public:
    UIEC_KIND(CanvasGroupBlocksRaycasts)
    CanvasGroupBlocksRaycasts() : UIECCanvasGroupStep(GroupFlag::BlocksRaycasts, false) {}
    bool blocksRaycasts = false;
    void Fields(UIECFields& f) override;

protected:
    bool SetTo() const override { return blocksRaycasts; }
};

class CanvasGroupBlocksRaycastsSwitch : public UIECCanvasGroupStep {
public:
    UIEC_KIND(CanvasGroupBlocksRaycastsSwitch)
    CanvasGroupBlocksRaycastsSwitch() : UIECCanvasGroupStep(GroupFlag::BlocksRaycasts, true) {}
};

class CanvasGroupIgnoreParentGroups : public UIECCanvasGroupStep {
public:
    UIEC_KIND(CanvasGroupIgnoreParentGroups)
    CanvasGroupIgnoreParentGroups() : UIECCanvasGroupStep(GroupFlag::IgnoreParentGroups, false) {}
    bool ignoreParentGroups = false;
    void Fields(UIECFields& f) override;

protected:
    bool SetTo() const override { return ignoreParentGroups; }
};

class CanvasGroupIgnoreParentGroupsSwitch : public UIECCanvasGroupStep {
public:
    UIEC_KIND(CanvasGroupIgnoreParentGroupsSwitch)
    CanvasGroupIgnoreParentGroupsSwitch() : UIECCanvasGroupStep(GroupFlag::IgnoreParentGroups, true) {}
};

class CanvasGroupInteractable : public UIECCanvasGroupStep {
public:
    UIEC_KIND(CanvasGroupInteractable)
    CanvasGroupInteractable() : UIECCanvasGroupStep(GroupFlag::Interactable, false) {}
    bool interactable = false;
    void Fields(UIECFields& f) override;

protected:
    bool SetTo() const override { return interactable; }
};

class CanvasGroupInteractableSwitch : public UIECCanvasGroupStep {
public:
    UIEC_KIND(CanvasGroupInteractableSwitch)
    CanvasGroupInteractableSwitch() : UIECCanvasGroupStep(GroupFlag::Interactable, true) {}
};

}  // namespace UIEC
