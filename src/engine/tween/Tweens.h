#pragma once
// The tween manager: builds tweens and sequences, advances the live ones once per frame (frame
// phase Update; the hook is installed with the first tween) and controls them by target or id.
// A tween built during an update first moves on the next update. Tweens run on scaled frame time
// unless SetUpdate(true) puts them on unscaled time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShapes.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Tweens {
public:
    template <class T>
    static TweenerPtr<T> To(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                            float duration) {
        auto t = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
        Register(t);
        return t;
    }
    static SequencePtr NewSequence();

    // Rotation (Euler degrees, or one angle in a Vec-like with x, y, z) to `end` by `mode`.
    template <class V>
    static TweenerPtr<V> Rotate(std::function<V()> getter, std::function<void(const V&)> setter, V end,
                                float duration, RotateMode mode = RotateMode::Fast) {
        auto t = To<V>(std::move(getter), std::move(setter), end, duration);
        t->SetStartupHook(
            [end, mode](V& start, V& change) { change = tweenshape::RotationChange(start, end, mode); });
        return t;
    }
    // Out along `punch` and back to the start, `vibrato` swings a second, overshooting back by
    // `elasticity` (0..1).
    template <class V>
    static TweenerPtr<V> Punch(std::function<V()> getter, std::function<void(const V&)> setter, V punch,
                               float duration, int vibrato = 10, float elasticity = 1) {
        return Waypoints<V>(std::move(getter), std::move(setter), duration,
                            tweenshape::Punch(punch, duration, vibrato, elasticity));
    }
    // Random offsets within `strength` per axis around the start, ending there. The offsets are drawn
    // now, from the seedable source.
    template <class V>
    static TweenerPtr<V> Shake(std::function<V()> getter, std::function<void(const V&)> setter, V strength,
                               float duration, int vibrato = 10, float randomness = 90, bool fadeOut = true) {
        return Waypoints<V>(std::move(getter), std::move(setter), duration,
                            tweenshape::Shake(strength, duration, vibrato, randomness, fadeOut, RandomRange));
    }
    // `jumps` arcs `power` high ending at `end`: a sequence (eased as a whole by the default ease)
    // holding one tween, straight on x (and z), arcing on y.
    template <class V>
    static SequencePtr Jump(std::function<V()> getter, std::function<void(const V&)> setter, V end,
                            float power, int jumps, float duration) {
        auto t = To<V>(std::move(getter), std::move(setter), end, duration);
        t->SetEase(Ease::Linear);
        t->SetEvaluator([power, jumps](const V& start, const V& change, float f, const Tween&) {
            V v = tweenvalue::Lerp(start, change, f);
            v.y = start.y + change.y * EaseValue(Ease::OutQuad, f) + power * tweenshape::JumpArc(f, jumps);
            return v;
        });
        auto s = NewSequence();
        s->Append(t).SetEase(DefaultEase());
        return s;
    }
    // A float from `from` to `to` handed to `onStep` at every step.
    static TweenerPtr<float> Float(float from, float to, float duration, std::function<void(float)> onStep);
    // Calls `cb` after `delay` seconds (as a sequence holding only that wait).
    static SequencePtr DelayedCall(float delay, std::function<void()> cb, bool unscaledTime = false);

    // Control of live top-level tweens (not those inside sequences); each returns how many it hit.
    static int Kill(const void* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int Complete(const void* target, bool withCallbacks = true);
    static int Complete(std::string_view id, bool withCallbacks = true);
    // (A literal id would otherwise pick the target overloads.)
    static int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
    static int Complete(const char* id, bool withCallbacks = true) {
        return Complete(std::string_view(id), withCallbacks);
    }
    static int Pause(const void* target);
    static int Play(const void* target);
    static int KillAll(bool complete = false);
    // A live tween has this target (and, when asked, is playing rather than paused or waiting complete).
    static bool IsTweening(const void* target, bool alsoPlaying = false);
    static std::vector<TweenPtr> TweensOf(const void* target);
    static int ActiveCount();  // live top-level tweens

    // One step of every live tween: scaled and unscaled seconds. Update() reads engine::Time.
    static void Update();
    static void Update(float dt, float unscaledDt);
    static void Install();  // puts Update() into the frame's Update phase (once)
    // Drops every tween without callbacks, the frame hook and the default ease.
    static void Reset();

    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    // Shakes draw from the engine's shared random source (Random::InitState makes them repeatable).
    static float RandomRange(float lo, float hi);  // uniform, bounds included

private:
    friend class Tween;
    static void Register(const TweenPtr& t);
    static void Busy(int delta);  // tween code on the stack: Reset must not free tweens yet

    template <class V>
    static TweenerPtr<V> Waypoints(std::function<V()> getter, std::function<void(const V&)> setter,
                                   float duration, tweenshape::Waypoints<V> w) {
        auto t = To<V>(std::move(getter), std::move(setter), V{}, duration);
        auto legs = std::make_shared<const tweenshape::Waypoints<V>>(std::move(w));
        t->SetRelative().SetEvaluator([legs](const V& start, const V&, float f, const Tween& self) {
            return tweenvalue::Add(
                start, tweenshape::Evaluate(*legs, f, [&self](float x) { return self.EaseAt(x); }));
        });
        return t;
    }
};

}  // namespace engine
