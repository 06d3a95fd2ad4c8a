/*
 * Runs one tween's clock and the moves along its timeline. Step spends the delay and then hands
 * the new time to GotoPosition, which Complete, Rewind and Goto also use. GotoPosition starts the
 * tween if needed, walks through the loops, shows values through ApplyCycle and fires callbacks. A
 * callback may kill or move the tween, so serial_ changes with each move and an older move stops
 * once it sees a different number. While parent_ is set, Step and the control calls do nothing and
 * the sequence calls GotoPosition itself.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/Tweens.h"

namespace engine {

Tween::Tween() : ease_(Tweens::DefaultEase()) {}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    ease_ = ease;
    overshoot_ = overshoot;
    period_ = period;
    // EaseAt prefers a curve, so an old one must go for the new ease to count.
    curve_.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    curve_ = std::make_shared<const AnimationCurve>(std::move(curve));
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (parent_ || startupDone_) return *this;  // the timeline is fixed once it runs or is sequenced
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (parent_ || startupDone_) return *this;
    delay_ = std::max(0.0f, seconds);
    elapsedDelay_ = 0;
    delayDone_ = delay_ <= 0;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return *this;
}
Tween& Tween::SetTimeScale(float scale) {
    timeScale_ = std::max(0.0f, scale);
    return *this;
}
Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}
Tween& Tween::SetLink(std::function<bool()> alive) {
    link_ = std::move(alive);
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}
Tween& Tween::OnStart(Callback cb) {
    onStart_ = std::move(cb);
    return *this;
}
Tween& Tween::OnPlay(Callback cb) {
    onPlay_ = std::move(cb);
    return *this;
}
Tween& Tween::OnPause(Callback cb) {
    onPause_ = std::move(cb);
    return *this;
}
Tween& Tween::OnUpdate(Callback cb) {
    onUpdate_ = std::move(cb);
    return *this;
}
Tween& Tween::OnStepComplete(Callback cb) {
    onStepComplete_ = std::move(cb);
    return *this;
}
Tween& Tween::OnComplete(Callback cb) {
    onComplete_ = std::move(cb);
    return *this;
}
Tween& Tween::OnKill(Callback cb) {
    onKill_ = std::move(cb);
    return *this;
}
Tween& Tween::OnRewind(Callback cb) {
    onRewind_ = std::move(cb);
    return *this;
}

float Tween::EaseAt(float fraction) const {
    if (curve_) return curve_->Evaluate(fraction * curve_->EndTime());
    return EaseValue(ease_, fraction, overshoot_, period_);
}

double Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration_) * loops_;
}

// Loop index at pos, capped at the last loop: with 3 loops of 2 seconds, 5 gives 2, and the very
// end, 6, also gives 2 instead of 3.
int Tween::CycleOf(double pos) const {
    if (duration_ <= 0) return cycle_;
    double k = std::floor(pos / duration_);
    int maxCycle = loops_ < 0 ? std::numeric_limits<int>::max() - 1 : loops_ - 1;
    return static_cast<int>(std::min<double>(k, maxCycle));
}

float Tween::Duration(bool includeLoops) const {
    return includeLoops ? static_cast<float>(FullDuration()) : duration_;
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return static_cast<float>(pos_);
    return static_cast<float>(pos_ - static_cast<double>(cycle_) * duration_);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    float d = Duration(includeLoops);
    if (std::isinf(d)) return 0;
    return d > 0 ? Elapsed(includeLoops) / d : (startupDone_ ? 1.0f : 0.0f);
}

int Tween::CompletedLoops() const {
    // With three loops of some length cycle_ stops at 2, so a complete tween reports loops_
    // instead.
    return complete_ ? loops_ : cycle_;
}

bool Tween::Fire(const Callback& cb, uint32_t serial) {
    if (cb) {
        Callback copy = cb;  // the callback may replace itself
        copy();
    }
    return active_ && serial == serial_;
}

void Tween::EnsureStarted(bool callbacks) {
    if (!startupDone_) {
        startupDone_ = true;
        locked_ = true;
        Startup();
    }
    // Kept apart from startupDone_: a silent Goto reads the start values, and OnStart still runs
    // at the first move with callbacks.
    if (callbacks && !startedOnce_) {
        startedOnce_ = true;
        uint32_t s = serial_;
        if (Fire(onStart_, s)) Fire(onPlay_, s);
    }
}

void Tween::GotoPosition(double to, bool callbacks, int extraLoops) {
    struct BusyScope {
        BusyScope() { Tweens::Busy(1); }
        ~BusyScope() { Tweens::Busy(-1); }
    } busy;
    EnsureStarted(callbacks);
    if (!active_) return;
    uint32_t s = ++serial_;
    bool wasComplete = complete_;
    double full = FullDuration();
    to = std::clamp(to, 0.0, full);
    double from = pos_;
    pos_ = to;
    // Forward fraction of a loop, turned around on the way back of a yoyo.
    auto directed = [this](int cycle, float f) {
        // On loop 1 a fraction of 0.25 becomes 0.75.
        return loopType_ == LoopType::Yoyo && cycle % 2 == 1 ? 1 - f : f;
    };

    if (duration_ <= 0) {
        // Nothing to spread over time: a finite tween runs its one instant; an endless one runs one
        // loop per forward move.
        bool endless = loops_ < 0;
        if (endless ? to > from : (!wasComplete || to != from)) {
            // The first move shows loop 0; later ones step on to the next loop first.
            if (endless && (from > 0 || cycle_ > 0)) {
                ++cycle_;
                BeginCycle(cycle_, extraLoops);
                if (!active_ || serial_ != s) return;
            }
            ApplyCycle(cycle_, directed(cycle_, 1), extraLoops, callbacks);
            if (!active_ || serial_ != s) return;
            if (endless && callbacks && !Fire(onStepComplete_, s)) return;
        }
    } else {
        int target = CycleOf(to);
        // Each loop left behind is shown at its end first, so nothing in it is skipped. Moving
        // from 0.5 to 2.25 with 1-second loops finishes loops 0 and 1, then shows loop 2 at 0.25.
        // The last loop's OnStepComplete comes further down, since CycleOf does not go past it.
        for (; cycle_ < target; BeginCycle(cycle_, extraLoops)) {
            ApplyCycle(cycle_, directed(cycle_, 1), extraLoops, callbacks);
            if (!active_ || serial_ != s) return;
            ++cycle_;
            if (callbacks && !Fire(onStepComplete_, s)) return;
        }
        if (!active_ || serial_ != s) return;
        // Going back jumps straight to the target loop without visiting those between.
        cycle_ = std::min(cycle_, target);
        float f = static_cast<float>((to - static_cast<double>(target) * duration_) / duration_);
        ApplyCycle(target, directed(target, std::clamp(f, 0.0f, 1.0f)), extraLoops, callbacks);
        if (!active_ || serial_ != s) return;
    }

    complete_ = loops_ >= 0 && to >= full;
    if (callbacks && !Fire(onUpdate_, s)) return;
    if (complete_ && !wasComplete && callbacks) {
        if (Fire(onStepComplete_, s)) Fire(onComplete_, s);
    }
}

bool Tween::Step(float dt) {
    if (!active_ || parent_) return false;
    // Checked before playing_, so a paused tween dies with its link too.
    if (!LinkAlive()) {
        MarkDead(true);
        return false;
    }
    if (!playing_) return true;
    dt *= timeScale_;
    if (!delayDone_) {
        elapsedDelay_ += dt;
        if (elapsedDelay_ < delay_) return true;
        // Time beyond the delay is not lost: a delay of 0.5 reached at 0.6 starts the tween 0.1
        // seconds in.
        dt = elapsedDelay_ - delay_;
        elapsedDelay_ = delay_;
        delayDone_ = true;
    }
    GotoPosition(pos_ + dt, true, 0);
    if (active_ && complete_) {
        playing_ = false;
        if (autoKill_) MarkDead(true);
    }
    return active_;
}

void Tween::Play() {
    if (!active_ || playing_ || parent_ || complete_) return;
    playing_ = true;
    // Before the first start OnPlay is left to EnsureStarted, which fires it after OnStart.
    if (startedOnce_) Fire(onPlay_, serial_);
}

void Tween::Pause() {
    if (!active_ || !playing_ || parent_) return;
    playing_ = false;
    Fire(onPause_, serial_);
}

bool Tween::Complete(bool withCallbacks) {
    if (!active_ || parent_ || loops_ < 0) return false;
    if (!complete_) {
        delayDone_ = true;
        elapsedDelay_ = delay_;
        GotoPosition(FullDuration(), withCallbacks, 0);
    }
    if (!active_) return true;
    playing_ = false;
    // complete_ is tested again because a callback may have rewound the tween.
    if (complete_ && autoKill_) MarkDead(withCallbacks);
    return true;
}

void Tween::Kill(bool complete) {
    if (!active_ || parent_) return;
    // An endless tween refuses to complete and is simply killed below.
    if (complete) Complete(true);
    if (active_) MarkDead(true);
}

void Tween::MarkDead(bool callbacks) {
    if (!active_) return;
    active_ = false;
    playing_ = false;
    OnKilled();
    if (callbacks && onKill_) {
        // active_ is already false, so a Kill from inside the callback does nothing, and moving
        // the callback out means it runs once at most.
        Callback cb = std::move(onKill_);
        cb();
    }
}

void Tween::Release() {
    onStart_ = onPlay_ = onPause_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = onRewind_ = nullptr;
    link_ = nullptr;
}

void Tween::Rewind(bool includeDelay) {
    if (!active_ || parent_) return;
    playing_ = false;
    if (includeDelay) {
        elapsedDelay_ = 0;
        delayDone_ = delay_ <= 0;
    }
    if (startupDone_) {
        GotoPosition(0, false, 0);
        if (!active_) return;
        cycle_ = 0;
        ResetToStart();
    }
    // A tween of no length counts as complete even at 0, so the flag is cleared by hand.
    complete_ = false;
    Fire(onRewind_, serial_);
}

void Tween::Restart(bool includeDelay) {
    if (!active_ || parent_) return;
    Rewind(includeDelay);
    if (!active_) return;
    playing_ = true;
    if (startedOnce_) Fire(onPlay_, serial_);
}

void Tween::Goto(float elapsed, bool andPlay) {
    if (!active_ || parent_) return;
    delayDone_ = true;
    elapsedDelay_ = delay_;
    GotoPosition(elapsed, false, 0);
    if (!active_) return;
    // Lets a sequence run its callbacks at time 0 when it plays on from here.
    if (elapsed <= 0) ResetToStart();
    // Landing on the end leaves the tween paused and alive, even with auto kill on, since Step
    // returns early while playing_ is false.
    playing_ = andPlay && !complete_;
}

}  // namespace engine
