#pragma once
// Ready tweens of transforms. Each tween's target is the Transform (so Tweens::Kill(transform) and
// Tweens::Complete(transform) reach it) and it dies quietly with the transform's node: a root tween
// is killed, one inside a sequence stops writing. End values are fixed now; start values are read
// when the tween starts. Rotations are Euler degrees (2D code turns z).

#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

namespace engine {

class Transform;
class RectTransform;

class NodeTweens {
public:
    // Position, world or local; one axis alone keeps the others as they are each step.
    static TweenerPtr<Vec3> Move(Transform* t, Vec3 to, float duration, bool snapping = false);
    static TweenerPtr<Vec3> MoveLocal(Transform* t, Vec3 to, float duration, bool snapping = false);
    static TweenerPtr<float> MoveX(Transform* t, float to, float duration, bool snapping = false);
    static TweenerPtr<float> MoveY(Transform* t, float to, float duration, bool snapping = false);
    static TweenerPtr<float> MoveLocalX(Transform* t, float to, float duration, bool snapping = false);
    static TweenerPtr<float> MoveLocalY(Transform* t, float to, float duration, bool snapping = false);
    static TweenerPtr<Vec2> AnchorPos(RectTransform* t, Vec2 to, float duration, bool snapping = false);
    static TweenerPtr<float> AnchorPosX(RectTransform* t, float to, float duration, bool snapping = false);
    static TweenerPtr<float> AnchorPosY(RectTransform* t, float to, float duration, bool snapping = false);
    static TweenerPtr<Vec2> Size(RectTransform* t, Vec2 to, float duration, bool snapping = false);

    // Local scale: uniform, per axis, or one axis.
    static TweenerPtr<Vec3> Scale(Transform* t, float to, float duration);
    static TweenerPtr<Vec3> Scale(Transform* t, Vec3 to, float duration);
    static TweenerPtr<float> ScaleX(Transform* t, float to, float duration);
    static TweenerPtr<float> ScaleY(Transform* t, float to, float duration);

    // Rotation to Euler angles, world or local, by mode; RotateZ turns the local z alone.
    static TweenerPtr<Vec3> Rotate(Transform* t, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
    static TweenerPtr<Vec3> RotateLocal(Transform* t, Vec3 to, float duration,
                                        RotateMode mode = RotateMode::Fast);
    static TweenerPtr<Vec3> RotateZ(Transform* t, float to, float duration,
                                    RotateMode mode = RotateMode::Fast);

    // `jumps` arcs `power` high to the end position (a sequence eased as a whole).
    static SequencePtr Jump(Transform* t, Vec3 to, float power, int jumps, float duration,
                            bool snapping = false);
    static SequencePtr JumpLocal(Transform* t, Vec3 to, float power, int jumps, float duration,
                                 bool snapping = false);

    // Punches (out and back, local) and shakes (random, local, ending where they began).
    static TweenerPtr<Vec3> PunchPosition(Transform* t, Vec3 punch, float duration, int vibrato = 10,
                                          float elasticity = 1, bool snapping = false);
    static TweenerPtr<Vec3> PunchRotation(Transform* t, Vec3 punch, float duration, int vibrato = 10,
                                          float elasticity = 1);
    static TweenerPtr<Vec3> PunchScale(Transform* t, Vec3 punch, float duration, int vibrato = 10,
                                       float elasticity = 1);
    static TweenerPtr<Vec3> ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato = 10,
                                          float randomness = 90, bool snapping = false, bool fadeOut = true);
    static TweenerPtr<Vec3> ShakeRotation(Transform* t, float duration, Vec3 strength, int vibrato = 10,
                                          float randomness = 90, bool fadeOut = true);
    static TweenerPtr<Vec3> ShakeScale(Transform* t, float duration, Vec3 strength, int vibrato = 10,
                                       float randomness = 90, bool fadeOut = true);

    // Kills (or completes) every tween whose target is `t`.
    static int Kill(Transform* t, bool complete = false) { return Tweens::Kill(t, complete); }
    static int Complete(Transform* t) { return Tweens::Complete(t); }
};

}  // namespace engine
