#pragma once
// A tween: a timed change driven by the tween manager (Tweens). A tween plays on the manager's next
// update after it is built, waits its start delay, reads its start values when it starts, then runs
// `duration` seconds per loop. Tweens live in shared pointers: the manager keeps the live ones, and a
// holder may keep one after it died (IsActive() turns false and every control call is a no-op).
//
// Timeline: `Elapsed()` runs from 0 to `Duration()` (all loops, delay excluded). Loops restart, go
// back and forth (yoyo) or add their change each time (incremental); -1 loops never end.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- settings (chainable) ---
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0);
    Tween& SetEase(AnimationCurve curve);  // a curve over [0, its last key time] replaces the ease
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
    Tween& SetDelay(float seconds);
    Tween& SetUpdate(bool unscaledTime);  // true: runs on unscaled time (time scale 0 does not stop it)
    Tween& SetTimeScale(float scale);     // this tween's own speed factor
    Tween& SetId(std::string id);
    Tween& SetId(int id) { return SetId("#" + std::to_string(id)); }
    Tween& SetTarget(const void* target);
    // The tween dies quietly (no completion) once `alive` answers false; a tween inside a sequence
    // just stops writing.
    Tween& SetLink(std::function<bool()> alive);
    Tween& SetAutoKill(bool autoKill);  // false: a completed tween stays alive (rewind, restart)
    Tween& OnStart(Callback cb);        // the first time it starts, after the delay
    Tween& OnPlay(Callback cb);         // when it starts and whenever it is played after a pause
    Tween& OnPause(Callback cb);
    Tween& OnUpdate(Callback cb);        // after every step of its values
    Tween& OnStepComplete(Callback cb);  // at the end of every loop
    Tween& OnComplete(Callback cb);
    Tween& OnKill(Callback cb);
    Tween& OnRewind(Callback cb);

    // --- control ---
    void Play();
    void Pause();
    void TogglePause() { playing_ ? Pause() : Play(); }
    // Jumps to the end, running the callbacks of everything passed on the way in time order. An
    // endless tween cannot complete: nothing happens and false is returned.
    bool Complete(bool withCallbacks = true);
    void Kill(bool complete = false);
    void Rewind(bool includeDelay = true);           // back to the start values, paused
    void Restart(bool includeDelay = true);          // rewind and play
    void Goto(float elapsed, bool andPlay = false);  // no callbacks; start values are read if needed

    // --- queries ---
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsStarted() const { return startupDone_; }
    bool IsInSequence() const { return parent_ != nullptr; }
    float Duration(bool includeLoops = true) const;  // infinity for endless loops
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    float Delay() const { return delay_; }
    float ElapsedDelay() const { return elapsedDelay_; }
    int CompletedLoops() const;
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    const void* Target() const { return target_; }
    const std::string& Id() const { return id_; }
    bool UnscaledTime() const { return unscaled_; }
    bool LinkAlive() const { return !link_ || link_(); }
    // The tween's ease (or curve) at `fraction` of a loop.
    float EaseAt(float fraction) const;

protected:
    Tween();
    // Reads the start values (once, when the tween first starts).
    virtual void Startup() {}
    // Shows the tween at `fraction` (0..1, not eased) of loop `cycle`; `extraLoops` are the loops
    // an incrementally looping parent adds.
    virtual void ApplyCycle(int cycle, float fraction, int extraLoops, bool callbacks) = 0;
    // A new loop begins (restart and incremental loops go back to their start).
    virtual void BeginCycle(int /*cycle*/, int /*extraLoops*/) {}
    // The tween went back to its very start (rewind).
    virtual void ResetToStart() {}
    virtual void OnKilled() {}
    // Drops callbacks and owned tweens once the manager is done with a dead tween (breaks cycles of
    // callbacks that hold their own tween).
    virtual void Release();

    void SetDuration(float d) { duration_ = d; }
    float CycleDuration() const { return duration_; }
    uint32_t Serial() const { return serial_; }

    // Moves to `to` seconds of the whole timeline (loops included).
    void GotoPosition(double to, bool callbacks, int extraLoops);

    bool locked_ = false;  // a started or sequenced tween's settings are fixed

private:
    friend class Sequence;
    friend class Tweens;

    bool Step(float dt);  // one manager update; false when the tween is finished with
    void EnsureStarted(bool callbacks);
    bool Fire(const Callback& cb, uint32_t serial);  // false when the tween died or moved meanwhile
    void MarkDead(bool callbacks);
    double FullDuration() const;
    int CycleOf(double pos) const;

    float duration_ = 0;
    float delay_ = 0;
    float elapsedDelay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    float overshoot_ = kDefaultOvershoot;
    float period_ = 0;
    std::shared_ptr<const AnimationCurve> curve_;
    float timeScale_ = 1;
    bool unscaled_ = false;
    bool autoKill_ = true;
    const void* target_ = nullptr;
    std::string id_;
    std::function<bool()> link_;

    double pos_ = 0;       // seconds on the whole timeline
    int cycle_ = 0;        // loop index the values show
    uint32_t serial_ = 0;  // bumped by every move; callbacks that moved the tween stop the old move
    bool active_ = true;
    bool playing_ = true;
    bool complete_ = false;
    bool startupDone_ = false;
    bool startedOnce_ = false;
    bool delayDone_ = true;
    Sequence* parent_ = nullptr;

    Callback onStart_, onPlay_, onPause_, onUpdate_, onStepComplete_, onComplete_, onKill_, onRewind_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
