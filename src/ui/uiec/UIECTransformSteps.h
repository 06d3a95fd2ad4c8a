/*
 * Declares the transform steps in families: a base holds the fields its members share and reads
 * them, and the concrete steps add their kind name, their tween and any field of their own. Member
 * defaults give a step its values from the moment it is made, and Fields then works on those
 * members. The ranges are checked in Fields alone, so code that sets jump, punch or shake members
 * directly must keep to them itself.
 */
#pragma once
// Steps that tween the target's transform: moves, scale, rotations, jumps, punches and shakes. With
// MoveType Relative the end value is the target's value when the chain is built plus `to`.

#include "engine/core/Math.h"
#include "engine/tween/TweenShapes.h"
#include "ui/uiec/UIECTweenStep.h"

namespace UIEC {

class UIECMoveStep : public UIECTweenStep {
public:
    engine::Vec3 to;
    MoveType type = MoveType::Actual;
    bool snapping = false;
    void Fields(UIECFields& f) override;
};

// Works in world space: `to` 20 on x ends at world x 20, wherever the parent is.
class MoveTo : public UIECMoveStep {
public:
    UIEC_KIND(MoveTo)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

// Works in the parent's space: under an unrotated, unscaled parent at x 100, `to` 20 on x ends at
// world x 120.
class MoveToLocal : public UIECMoveStep {
public:
    UIEC_KIND(MoveToLocal)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

// Kept apart from the move base because a scale takes no snapping. `to` starts at one, so an
// untouched step ends at normal size and does not shrink the node to nothing.
class ScaleToLocal : public UIECTweenStep {
public:
    UIEC_KIND(ScaleToLocal)
    engine::Vec3 to = engine::Vec3::One();
    MoveType type = MoveType::Actual;
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class UIECRotateStep : public UIECTweenStep {
public:
    engine::Vec3 to;
    MoveType type = MoveType::Actual;
    // A number outside 0 to 3 is not refused on reading; it falls back to Fast when the tween is
    // built.
    int mode = 0;  // the rotate mode: 0 shortest, 1 beyond 360, 2 world axes added, 3 local axes added
    void Fields(UIECFields& f) override;
};

class RotateTo : public UIECRotateStep {
public:
    UIEC_KIND(RotateTo)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class RotateToLocal : public UIECRotateStep {
public:
    UIEC_KIND(RotateToLocal)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class UIECJumpStep : public UIECTweenStep {
public:
    engine::Vec3 to;
    MoveType type = MoveType::Actual;
    float jumpPower = 10;
    // Fields accepts 0 to 1000.
    int numJumps = 3;
    bool snapping = false;
    void Fields(UIECFields& f) override;
};

class JumpTo : public UIECJumpStep {
public:
    UIEC_KIND(JumpTo)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class JumpToLocal : public UIECJumpStep {
public:
    UIEC_KIND(JumpToLocal)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

// A punch has no MoveType: each subclass adds one vector that gives both the axes and the size of
// the punch, and hands it to the tween as it stands.
class UIECPunchStep : public UIECTweenStep {
public:
    int vibrato = 10;
    float elasticity = 0.5f;
    void Fields(UIECFields& f) override;
};

class PunchPosition : public UIECPunchStep {
public:
    UIEC_KIND(PunchPosition)
    engine::Vec3 direction{0, 10, 0};
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class PunchRotation : public UIECPunchStep {
public:
    UIEC_KIND(PunchRotation)
    engine::Vec3 rotation{0, 0, 10};
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class PunchScale : public UIECPunchStep {
public:
    UIEC_KIND(PunchScale)
    engine::Vec3 scale{0.2f, 0.2f, 0.2f};
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class UIECShakeStep : public UIECTweenStep {
public:
    float strength = 10;
    float randomness = 90;
    bool fadeOut = true;
    int vibrato = 10;
    void Fields(UIECFields& f) override;
};

// The only shake with snapping, so it alone extends the fields of the shake base.
class ShakePosition : public UIECShakeStep {
public:
    UIEC_KIND(ShakePosition)
    bool snapping = false;
    void Fields(UIECFields& f) override;
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

class ShakeRotation : public UIECShakeStep {
public:
    UIEC_KIND(ShakeRotation)
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

// The shared default strength of 10 would be huge for a scale, so the constructor lowers it to
// 0.2. This happens before Fields can run, so a strength read from a description still wins.
class ShakeScale : public UIECShakeStep {
public:
    UIEC_KIND(ShakeScale)
    ShakeScale() { strength = 0.2f; }
    engine::SequencePtr DoAnimation(engine::Node* target) override;
};

}  // namespace UIEC
