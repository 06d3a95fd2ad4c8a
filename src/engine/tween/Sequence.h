#pragma once
// A sequence: a timeline of tweens, intervals and callbacks that plays as one tween.
//   Append   places at the current end (the duration);
//   Join     places at the last insertion's start, so it starts with the element added before it
//            (at 0 for the first);
//   Insert   places at a given time.
// Every insertion makes its start (a tween's own start delay included) the last insertion time; an
// appended interval lengthens the sequence and its start becomes the last insertion time; a callback
// is an element of no length. A sequence is built before it starts: once it runs (or sits inside
// another sequence), insertions are refused with a log line. Tweens inside a sequence are driven by
// it (their own endless loops become one loop) and cannot be controlled on their own.

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();

    Sequence& Append(const TweenPtr& t);
    Sequence& Append(Tween& t) { return Append(t.shared_from_this()); }
    Sequence& Join(const TweenPtr& t);
    Sequence& Join(Tween& t) { return Join(t.shared_from_this()); }
    Sequence& Insert(float at, const TweenPtr& t);
    Sequence& Insert(float at, Tween& t) { return Insert(at, t.shared_from_this()); }
    Sequence& Prepend(const TweenPtr& t);
    Sequence& Prepend(Tween& t) { return Prepend(t.shared_from_this()); }
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback cb);
    Sequence& InsertCallback(float at, Callback cb);
    Sequence& JoinCallback(Callback cb) { return InsertCallback(lastInsert_, std::move(cb)); }

    float LastInsertTime() const { return lastInsert_; }
    size_t ElementCount() const { return items_.size(); }

    // The common settings, returning the sequence so building can go on.
    Sequence& SetEase(Ease e, float overshoot = kDefaultOvershoot, float period = 0) {
        Tween::SetEase(e, overshoot, period);
        return *this;
    }
    Sequence& SetEase(AnimationCurve c) {
        Tween::SetEase(std::move(c));
        return *this;
    }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        Tween::SetLoops(loops, type);
        return *this;
    }
    Sequence& SetDelay(float s) {
        Tween::SetDelay(s);
        return *this;
    }
    Sequence& SetUpdate(bool unscaled) {
        Tween::SetUpdate(unscaled);
        return *this;
    }
    Sequence& SetId(std::string id) {
        Tween::SetId(std::move(id));
        return *this;
    }
    Sequence& SetTarget(const void* t) {
        Tween::SetTarget(t);
        return *this;
    }
    Sequence& SetLink(std::function<bool()> alive) {
        Tween::SetLink(std::move(alive));
        return *this;
    }
    Sequence& SetAutoKill(bool on) {
        Tween::SetAutoKill(on);
        return *this;
    }
    Sequence& OnStart(Callback cb) {
        Tween::OnStart(std::move(cb));
        return *this;
    }
    Sequence& OnUpdate(Callback cb) {
        Tween::OnUpdate(std::move(cb));
        return *this;
    }
    Sequence& OnStepComplete(Callback cb) {
        Tween::OnStepComplete(std::move(cb));
        return *this;
    }
    Sequence& OnComplete(Callback cb) {
        Tween::OnComplete(std::move(cb));
        return *this;
    }
    Sequence& OnKill(Callback cb) {
        Tween::OnKill(std::move(cb));
        return *this;
    }

protected:
    void Startup() override;
    void ApplyCycle(int cycle, float fraction, int extraLoops, bool callbacks) override;
    void BeginCycle(int cycle, int extraLoops) override;
    void ResetToStart() override;
    void OnKilled() override;
    void Release() override;

private:
    struct Item {
        TweenPtr tween;  // or a callback:
        Callback callback;
        float start = 0;
        float end = 0;
    };
    bool CanInsert(const char* what) const;
    void Place(float at, const TweenPtr& t);
    void Shift(float by);
    void Sweep(float to, int extraLoops, bool callbacks);
    size_t PassedThrough(float t) const;

    std::vector<Item> items_;
    float lastInsert_ = 0;
    float applied_ = 0;  // local time the elements show
    // Elements (in time order) already passed at `applied_`: callbacks at that time with a lower
    // index ran, so a move started from inside one of them goes on with the next.
    size_t passed_ = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
