/*
 * Builds tweens that read and write one property of a node's transform. Most methods hand a getter
 * and setter to Bind, RotateWith or ShapeOn; these wrap them in a handle check, create the tween
 * through Tweens and give it the transform as target and a link to its lifetime. Jumps take a
 * similar path through JumpWith but return a sequence. The caller receives the tween and can
 * configure it further. Position, anchor and size methods can also snap to whole numbers.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Getter and setter over one property of a transform, safe once the transform is gone.
template <class T, class Tr, class Get, class Set>
TweenerPtr<T> Bind(Tr* tr, T to, float duration, Get get, Set set) {
    // The lambdas hold this handle instead of the raw pointer, because the tween can outlive the
    // transform. Once it is gone, reads give a default T and writes do nothing.
    Handle<Tr> h(tr);
    auto t = Tweens::To<T>([h, get]() -> T { return h ? get(*h.get()) : T{}; },
                           [h, set](const T& v) {
                               if (Tr* p = h.get()) set(*p, v);
                           },
                           to, duration);
    // The cast makes the target a Transform pointer for RectTransform tweens too, so both kinds
    // identify a node by the same pointer type. The link reports whether the handle still refers
    // to a live object.
    t->SetTarget(static_cast<const Transform*>(tr)).SetLink([h] { return static_cast<bool>(h); });
    return t;
}

// Hands the same tweener back, so it can wrap a Bind call within a return statement.
template <class T>
TweenerPtr<T> Snapped(TweenerPtr<T> t, bool snapping) {
    if (snapping) t->SetSnapping();
    return t;
}

// The getter and setter travel as a pair, so that position space is chosen in one place and
// unpacked by the caller.
auto LocalPos() {
    return std::pair([](const Transform& t) { return t.localPosition(); },
                     [](Transform& t, const Vec3& v) { t.SetLocalPosition(v); });
}
auto WorldPos() {
    return std::pair([](const Transform& t) { return t.position(); },
                     [](Transform& t, const Vec3& v) { t.SetPosition(v); });
}

SequencePtr JumpWith(Transform* tr, Vec3 to, float power, int jumps, float duration, bool snapping,
                     bool local) {
    // Same scheme as Bind, written out because a jump is built as a sequence from the getter, the
    // setter and the arc's parameters.
    Handle<Transform> h(tr);
    auto get = [h, local]() { return h ? (local ? h->localPosition() : h->position()) : Vec3{}; };
    auto set = [h, local, snapping](const Vec3& v) {
        // Rounding happens in the setter, on the final position with the arc included, since
        // Snapped accepts only tweeners. The tween's own values stay unrounded.
        Vec3 p = snapping ? tweenvalue::Round(v) : v;
        if (Transform* t = h.get()) local ? t->SetLocalPosition(p) : t->SetPosition(p);
    };
    auto s = Tweens::Jump<Vec3>(get, set, to, power, jumps, duration);
    s->SetTarget(static_cast<const Transform*>(tr)).SetLink([h] { return static_cast<bool>(h); });
    return s;
}

}  // namespace

TweenerPtr<Vec3> NodeTweens::Move(Transform* t, Vec3 to, float d, bool snap) {
    // World space: the end value is where the node should arrive in the scene, whatever its
    // parent's transform.
    auto [g, s] = WorldPos();
    return Snapped(Bind<Vec3>(t, to, d, g, s), snap);
}

TweenerPtr<Vec3> NodeTweens::MoveLocal(Transform* t, Vec3 to, float d, bool snap) {
    auto [g, s] = LocalPos();
    return Snapped(Bind<Vec3>(t, to, d, g, s), snap);
}

TweenerPtr<float> NodeTweens::MoveX(Transform* t, float to, float d, bool snap) {
    return Snapped(Bind<float>(
                       t, to, d, [](const Transform& x) { return x.position().x; },
                       [](Transform& x, float v) {
                           // The position is read again at each write and only x is replaced.
                           // Whatever else moves y or z meanwhile, such as a MoveY on the same
                           // node, is therefore kept; writing back a position saved at the start
                           // would undo it.
                           auto p = x.position();
                           p.x = v;
                           x.SetPosition(p);
                       }),
                   snap);
}

TweenerPtr<float> NodeTweens::MoveY(Transform* t, float to, float d, bool snap) {
    return Snapped(Bind<float>(
                       t, to, d, [](const Transform& x) { return x.position().y; },
                       [](Transform& x, float v) {
                           auto p = x.position();
                           p.y = v;
                           x.SetPosition(p);
                       }),
                   snap);
}

TweenerPtr<float> NodeTweens::MoveLocalX(Transform* t, float to, float d, bool snap) {
    return Snapped(Bind<float>(
                       t, to, d, [](const Transform& x) { return x.localPosition().x; },
                       [](Transform& x, float v) {
                           // Reads the current local position for the same reason as MoveX, so
                           // tweens on separate axes can run together.
                           auto p = x.localPosition();
                           p.x = v;
                           x.SetLocalPosition(p);
                       }),
                   snap);
}

TweenerPtr<float> NodeTweens::MoveLocalY(Transform* t, float to, float d, bool snap) {
    return Snapped(Bind<float>(
                       t, to, d, [](const Transform& x) { return x.localPosition().y; },
                       [](Transform& x, float v) {
                           auto p = x.localPosition();
                           p.y = v;
                           x.SetLocalPosition(p);
                       }),
                   snap);
}

TweenerPtr<Vec2> NodeTweens::AnchorPos(RectTransform* t, Vec2 to, float d, bool snap) {
    return Snapped(Bind<Vec2>(
                       t, to, d, [](const RectTransform& r) { return r.anchoredPosition(); },
                       [](RectTransform& r, const Vec2& v) { r.SetAnchoredPosition(v); }),
                   snap);
}

TweenerPtr<float> NodeTweens::AnchorPosX(RectTransform* t, float to, float d, bool snap) {
    return Snapped(Bind<float>(
                       t, to, d, [](const RectTransform& r) { return r.anchoredPosition().x; },
                       [](RectTransform& r, float v) {
                           // Takes y as it is at this moment, so an AnchorPosY running alongside
                           // is not overwritten.
                           r.SetAnchoredPosition({v, r.anchoredPosition().y});
                       }),
                   snap);
}

TweenerPtr<float> NodeTweens::AnchorPosY(RectTransform* t, float to, float d, bool snap) {
    return Snapped(Bind<float>(
                       t, to, d, [](const RectTransform& r) { return r.anchoredPosition().y; },
                       [](RectTransform& r, float v) {
                           r.SetAnchoredPosition({r.anchoredPosition().x, v});
                       }),
                   snap);
}

TweenerPtr<Vec2> NodeTweens::Size(RectTransform* t, Vec2 to, float d, bool snap) {
    // Animates sizeDelta, which is the rect's size relative to its anchors; it equals the actual
    // size only where the anchors coincide.
    return Snapped(Bind<Vec2>(
                       t, to, d, [](const RectTransform& r) { return r.sizeDelta(); },
                       [](RectTransform& r, const Vec2& v) { r.SetSizeDelta(v); }),
                   snap);
}

TweenerPtr<Vec3> NodeTweens::Scale(Transform* t, float to, float d) {
    // One factor for all three axes, z included.
    return Scale(t, Vec3{to, to, to}, d);
}

TweenerPtr<Vec3> NodeTweens::Scale(Transform* t, Vec3 to, float d) {
    return Bind<Vec3>(
        t, to, d, [](const Transform& x) { return x.localScale(); },
        [](Transform& x, const Vec3& v) { x.SetLocalScale(v); });
}

TweenerPtr<float> NodeTweens::ScaleX(Transform* t, float to, float d) {
    return Bind<float>(
        t, to, d, [](const Transform& x) { return x.localScale().x; },
        [](Transform& x, float v) {
            // Only x is replaced in the current scale, so ScaleX and ScaleY can run side by side
            // with different durations or eases.
            auto s = x.localScale();
            s.x = v;
            x.SetLocalScale(s);
        });
}

TweenerPtr<float> NodeTweens::ScaleY(Transform* t, float to, float d) {
    return Bind<float>(
        t, to, d, [](const Transform& x) { return x.localScale().y; },
        [](Transform& x, float v) {
            auto s = x.localScale();
            s.y = v;
            x.SetLocalScale(s);
        });
}

namespace {
// Rotations need their own change: a plain difference of Euler angles ignores the mode, and going
// from 350 to 10 degrees would be -340 rather than the short +20.
template <class Get, class Set>
TweenerPtr<Vec3> RotateWith(Transform* t, Vec3 to, float d, RotateMode mode, Get get, Set set) {
    auto tw = Bind<Vec3>(t, to, d, get, set);
    // The change is worked out in the hook and not here, because the start angles are known only
    // when the tween starts, which may be after a delay or another tween. Both values are captured
    // by copy, as this function has returned by then.
    tw->SetStartupHook(
        [to, mode](Vec3& start, Vec3& change) { change = tweenshape::RotationChange(start, to, mode); });
    return tw;
}
}  // namespace

TweenerPtr<Vec3> NodeTweens::Rotate(Transform* t, Vec3 to, float d, RotateMode mode) {
    return RotateWith(
        t, to, d, mode, [](const Transform& x) { return x.eulerAngles(); },
        [](Transform& x, const Vec3& v) { x.SetEulerAngles(v); });
}

TweenerPtr<Vec3> NodeTweens::RotateLocal(Transform* t, Vec3 to, float d, RotateMode mode) {
    return RotateWith(
        t, to, d, mode, [](const Transform& x) { return x.localEulerAngles(); },
        [](Transform& x, const Vec3& v) { x.SetLocalEulerAngles(v); });
}

TweenerPtr<Vec3> NodeTweens::RotateZ(Transform* t, float to, float d, RotateMode mode) {
    // x and y keep whatever they are when the tween starts.
    auto tw = RotateLocal(t, Vec3{0, 0, to}, d, mode);
    // RotateLocal's own hook aims at (0, 0, to) and would turn x and y as well, so this one is set
    // in its place. From (10, 20, 30) with to = 90 it asks for the way to (10, 20, 90) and keeps
    // only z, so x and y get a change of 0 whatever the mode.
    tw->SetStartupHook([to, mode](Vec3& start, Vec3& change) {
        change = Vec3{0, 0, tweenshape::RotationChange(start, Vec3{start.x, start.y, to}, mode).z};
    });
    return tw;
}

SequencePtr NodeTweens::Jump(Transform* t, Vec3 to, float power, int jumps, float d, bool snap) {
    // The last argument picks the space: false reads and writes the world position, true the local
    // one.
    return JumpWith(t, to, power, jumps, d, snap, false);
}

SequencePtr NodeTweens::JumpLocal(Transform* t, Vec3 to, float power, int jumps, float d, bool snap) {
    return JumpWith(t, to, power, jumps, d, snap, true);
}

namespace {
// A shape tween (punch or shake) over a local property, bound like the others.
template <class Make, class Get, class Set>
TweenerPtr<Vec3> ShapeOn(Transform* tr, Make make, Get get, Set set) {
    // Guards the transform with a handle as Bind does, but leaves creating the tween to make,
    // since punches and shakes take a strength and a vibrato in place of an end value.
    Handle<Transform> h(tr);
    auto t = make([h, get]() { return h ? get(*h.get()) : Vec3{}; },
                  [h, set](const Vec3& v) {
                      if (Transform* p = h.get()) set(*p, v);
                  });
    // Set here once, so each punch and shake carries the same target and lifetime link as the
    // other tweens.
    t->SetTarget(static_cast<const Transform*>(tr)).SetLink([h] { return static_cast<bool>(h); });
    return t;
}
// Accessors shared by the punch and shake of each property. They are all local, so the effect
// moves with the parent.
auto GetLocalPos = [](const Transform& x) { return x.localPosition(); };
auto SetLocalPos = [](Transform& x, const Vec3& v) { x.SetLocalPosition(v); };
auto GetLocalRot = [](const Transform& x) { return x.localEulerAngles(); };
auto SetLocalRot = [](Transform& x, const Vec3& v) { x.SetLocalEulerAngles(v); };
auto GetLocalScale = [](const Transform& x) { return x.localScale(); };
auto SetLocalScale = [](Transform& x, const Vec3& v) { x.SetLocalScale(v); };
using Get3 = std::function<Vec3()>;
using Set3 = std::function<void(const Vec3&)>;
}  // namespace

TweenerPtr<Vec3> NodeTweens::PunchPosition(Transform* t, Vec3 punch, float d, int vibrato, float elasticity,
                                           bool snap) {
    // Capturing by reference is enough, because ShapeOn calls make before it returns and does not
    // store it. The getter and setter arrive as std::function, which fixes their types for Punch.
    auto make = [&](Get3 g, Set3 s) { return Tweens::Punch<Vec3>(g, s, punch, d, vibrato, elasticity); };
    return Snapped(ShapeOn(t, make, GetLocalPos, SetLocalPos), snap);
}

TweenerPtr<Vec3> NodeTweens::PunchRotation(Transform* t, Vec3 punch, float d, int vibrato, float elasticity) {
    // The punch is in Euler degrees, added around the local angles instead of a position.
    auto make = [&](Get3 g, Set3 s) { return Tweens::Punch<Vec3>(g, s, punch, d, vibrato, elasticity); };
    return ShapeOn(t, make, GetLocalRot, SetLocalRot);
}

TweenerPtr<Vec3> NodeTweens::PunchScale(Transform* t, Vec3 punch, float d, int vibrato, float elasticity) {
    auto make = [&](Get3 g, Set3 s) { return Tweens::Punch<Vec3>(g, s, punch, d, vibrato, elasticity); };
    return ShapeOn(t, make, GetLocalScale, SetLocalScale);
}

TweenerPtr<Vec3> NodeTweens::ShakePosition(Transform* t, float d, Vec3 strength, int vibrato,
                                           float randomness, bool snap, bool fadeOut) {
    auto make = [&](Get3 g, Set3 s) {
        return Tweens::Shake<Vec3>(g, s, strength, d, vibrato, randomness, fadeOut);
    };
    // Snapping is offered for positions only; rounding a scale or a small angle would swallow most
    // of the shake.
    return Snapped(ShapeOn(t, make, GetLocalPos, SetLocalPos), snap);
}

TweenerPtr<Vec3> NodeTweens::ShakeRotation(Transform* t, float d, Vec3 strength, int vibrato,
                                           float randomness, bool fadeOut) {
    auto make = [&](Get3 g, Set3 s) {
        return Tweens::Shake<Vec3>(g, s, strength, d, vibrato, randomness, fadeOut);
    };
    return ShapeOn(t, make, GetLocalRot, SetLocalRot);
}

TweenerPtr<Vec3> NodeTweens::ShakeScale(Transform* t, float d, Vec3 strength, int vibrato, float randomness,
                                        bool fadeOut) {
    auto make = [&](Get3 g, Set3 s) {
        // The strength is given per axis, so a 0 in one component leaves that axis out of the
        // shake's strength.
        return Tweens::Shake<Vec3>(g, s, strength, d, vibrato, randomness, fadeOut);
    };
    return ShapeOn(t, make, GetLocalScale, SetLocalScale);
}

}  // namespace engine
