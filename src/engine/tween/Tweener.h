#pragma once
// A tween of one value through a getter and a setter. The end value is fixed when the tween is
// built; the start value is read from the getter when the tween starts (after its delay), unless
// From() gave one. Relative tweens end at start + end.

#include <functional>
#include <optional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Value at `fraction` (0..1 of the loop, not eased) from `start` by `change`; a shape that eases
    // itself calls self.EaseAt. Used by rotations, punches, shakes and jumps.
    using Evaluator = std::function<T(const T& start, const T& change, float fraction, const Tween& self)>;
    // Adjusts start and change once they are known (shortest-way rotation, for example).
    using StartupHook = std::function<void(T& start, T& change)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
        SetDuration(duration > 0 ? duration : 0);
    }

    Tweener& SetRelative(bool on = true) {
        relative_ = on;
        return *this;
    }
    Tweener& SetSnapping(bool on = true) {
        snapping_ = on;
        return *this;
    }
    Tweener& From(T start) {
        from_ = start;
        return *this;
    }
    Tweener& SetEvaluator(Evaluator e) {
        eval_ = std::move(e);
        return *this;
    }
    Tweener& SetStartupHook(StartupHook h) {
        hook_ = std::move(h);
        return *this;
    }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }
    const T& ChangeValue() const { return change_; }

protected:
    void Startup() override {
        start_ = from_ ? *from_ : (getter_ ? getter_() : T{});
        change_ = relative_ ? end_ : tweenvalue::Sub(end_, start_);
        if (hook_) hook_(start_, change_);
    }

    void ApplyCycle(int cycle, float fraction, int extraLoops, bool) override {
        if (!setter_ || !LinkAlive()) return;
        int added = extraLoops + (GetLoopType() == LoopType::Incremental ? cycle : 0);
        T base =
            added ? tweenvalue::Add(start_, tweenvalue::Scale(change_, static_cast<float>(added))) : start_;
        T v =
            eval_ ? eval_(base, change_, fraction, *this) : tweenvalue::Lerp(base, change_, EaseAt(fraction));
        if (snapping_) v = tweenvalue::Round(v);
        setter_(v);
    }

    void Release() override {
        Tween::Release();
        getter_ = nullptr;
        setter_ = nullptr;
        eval_ = nullptr;
        hook_ = nullptr;
    }

private:
    Getter getter_;
    Setter setter_;
    Evaluator eval_;
    StartupHook hook_;
    T end_;
    T start_{};
    T change_{};
    std::optional<T> from_;
    bool relative_ = false;
    bool snapping_ = false;
};

template <class T>
using TweenerPtr = std::shared_ptr<Tweener<T>>;

}  // namespace engine
