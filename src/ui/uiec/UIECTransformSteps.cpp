/*
 * Turns the fields of the transform steps into node tweens. The base of each family reads and
 * checks the common fields; each DoAnimation then takes the target's transform, works out an end
 * value where the step has one, and sends the tween through Finish. Jumps skip Finish because they
 * come back as sequences. The target is used without a null test, so callers must pass a node.
 */
#include "ui/uiec/UIECTransformSteps.h"

#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/tween/NodeTweens.h"

namespace UIEC {

namespace {

using engine::NodeTweens;
using engine::Vec3;

// With x at 100 and `to` 20, Relative ends at 120 and Actual at 20. `current` must be in the same
// space as the tween that receives the result. As it is read at build time, a move of 50 by an
// earlier step in the same chain does not count: the end stays 120, not 170.
Vec3 EndValue(MoveType type, Vec3 current, Vec3 to) {
    return type == MoveType::Relative ? current + to : to;
}

// The mode is a plain number that Fields does not check, so the range is tested before the cast;
// -1 or 4 turns into Fast.
engine::RotateMode Mode(int mode) {
    return mode >= 0 && mode <= 3 ? static_cast<engine::RotateMode>(mode) : engine::RotateMode::Fast;
}

// Spreads the single strength of a shake evenly over the three axes.
Vec3 All(float v) {
    return {v, v, v};
}

}  // namespace

void UIECMoveStep::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    f.Field("to", to);
    f.Enum("type", type, kMoveTypeNames);
    f.Field("snapping", snapping);
}

engine::SequencePtr MoveTo::DoAnimation(engine::Node* target) {
    auto* t = target->transform();
    return Finish(NodeTweens::Move(t, EndValue(type, t->position(), to), duration, snapping));
}

engine::SequencePtr MoveToLocal::DoAnimation(engine::Node* target) {
    auto* t = target->transform();
    return Finish(NodeTweens::MoveLocal(t, EndValue(type, t->localPosition(), to), duration, snapping));
}

void ScaleToLocal::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    f.Field("to", to);
    f.Enum("type", type, kMoveTypeNames);
}

engine::SequencePtr ScaleToLocal::DoAnimation(engine::Node* target) {
    auto* t = target->transform();
    // Relative adds to the scale and does not multiply it: a scale of 1 with `to` 0.5 ends at 1.5,
    // and the default `to` of one turns a scale of 1 into 2.
    return Finish(NodeTweens::Scale(t, EndValue(type, t->localScale(), to), duration));
}

void UIECRotateStep::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    f.Field("to", to);
    f.Enum("type", type, kMoveTypeNames);
    f.Field("mode", mode);
}

engine::SequencePtr RotateTo::DoAnimation(engine::Node* target) {
    auto* t = target->transform();
    // The angles are summed per axis and not wrapped: 350 plus 20 is passed on as 370, and the
    // rotate mode decides how the tween gets there.
    return Finish(NodeTweens::Rotate(t, EndValue(type, t->eulerAngles(), to), duration, Mode(mode)));
}

engine::SequencePtr RotateToLocal::DoAnimation(engine::Node* target) {
    auto* t = target->transform();
    return Finish(NodeTweens::RotateLocal(t, EndValue(type, t->localEulerAngles(), to), duration, Mode(mode)));
}

void UIECJumpStep::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    f.Field("to", to);
    f.Enum("type", type, kMoveTypeNames);
    f.Field("jumpPower", jumpPower);
    f.Field("numJumps", numJumps);
    f.Field("snapping", snapping);
    // Tested after the read so that it sees the new value; both bounds are allowed.
    if (numJumps < 0 || numJumps > 1000) f.Fail("field 'numJumps': 0 to 1000");
}

// The jump sequence itself is the sub-sequence, eased as a whole.
engine::SequencePtr JumpTo::DoAnimation(engine::Node* target) {
    auto* t = target->transform();
    auto jump = NodeTweens::Jump(t, EndValue(type, t->position(), to), jumpPower, numJumps, duration, snapping);
    // A sequence is itself a tween, so ApplyEase can take it directly, and as it already has the
    // type to return, it needs no Wrap.
    ApplyEase(*jump);
    return jump;
}

engine::SequencePtr JumpToLocal::DoAnimation(engine::Node* target) {
    auto* t = target->transform();
    // Both the value read and the tween are local; mixing in the world position would shift a
    // Relative end by the parent's offset.
    auto jump =
        NodeTweens::JumpLocal(t, EndValue(type, t->localPosition(), to), jumpPower, numJumps, duration, snapping);
    ApplyEase(*jump);
    return jump;
}

void UIECPunchStep::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    f.Field("vibrato", vibrato);
    f.Field("elasticity", elasticity);
    // Both fields share one message, so a failure in either names the two ranges.
    if (vibrato < 0 || vibrato > 1000 || elasticity < 0 || elasticity > 1)
        f.Fail("field 'vibrato'/'elasticity': vibrato 0 to 1000, elasticity 0 to 1");
}

void PunchPosition::Fields(UIECFields& f) {
    UIECPunchStep::Fields(f);
    f.Field("direction", direction);
}

engine::SequencePtr PunchPosition::DoAnimation(engine::Node* target) {
    return Finish(NodeTweens::PunchPosition(target->transform(), direction, duration, vibrato, elasticity));
}

void PunchRotation::Fields(UIECFields& f) {
    UIECPunchStep::Fields(f);
    f.Field("rotation", rotation);
}

engine::SequencePtr PunchRotation::DoAnimation(engine::Node* target) {
    return Finish(NodeTweens::PunchRotation(target->transform(), rotation, duration, vibrato, elasticity));
}

void PunchScale::Fields(UIECFields& f) {
    UIECPunchStep::Fields(f);
    f.Field("scale", scale);
}

engine::SequencePtr PunchScale::DoAnimation(engine::Node* target) {
    return Finish(NodeTweens::PunchScale(target->transform(), scale, duration, vibrato, elasticity));
}

void UIECShakeStep::Fields(UIECFields& f) {
    UIECTweenStep::Fields(f);
    f.Field("strength", strength);
    f.Field("randomness", randomness);
    f.Field("fadeOut", fadeOut);
    f.Field("vibrato", vibrato);
    if (vibrato < 0 || vibrato > 1000 || randomness < 0 || randomness > 180)
        f.Fail("field 'vibrato'/'randomness': vibrato 0 to 1000, randomness 0 to 180");
}

void ShakePosition::Fields(UIECFields& f) {
    UIECShakeStep::Fields(f);
    f.Field("snapping", snapping);
}

engine::SequencePtr ShakePosition::DoAnimation(engine::Node* target) {
    // Shakes take the duration before the strength, while punches take it after the vector.
    // `snapping` and `fadeOut` are both bool, so swapping them would still compile.
    return Finish(NodeTweens::ShakePosition(target->transform(), duration, All(strength), vibrato, randomness,
                                            snapping, fadeOut));
}

engine::SequencePtr ShakeRotation::DoAnimation(engine::Node* target) {
    // There is no snapping argument here, so `fadeOut` directly follows the randomness.
    return Finish(
        NodeTweens::ShakeRotation(target->transform(), duration, All(strength), vibrato, randomness, fadeOut));
}

engine::SequencePtr ShakeScale::DoAnimation(engine::Node* target) {
    return Finish(
        NodeTweens::ShakeScale(target->transform(), duration, All(strength), vibrato, randomness, fadeOut));
}

}  // namespace UIEC
