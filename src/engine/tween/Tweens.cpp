/*
 * Keeps one process-wide list of top-level tweens and steps them from a frame hook. New tweens
 * pass through Register, which makes sure the hook exists and puts them in `live`, or in `pending`
 * while an update walks `live`. Update steps the list, sweeps out dead tweens and those a sequence
 * has taken, then lets the pending ones join. The control calls let Matching copy the fitting
 * pointers and act on the copies. `updating` and the `busy` count tell Reset whether tweens can be
 * freed at once.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/loop/FrameHooks.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct State {
    std::vector<TweenPtr> live;     // top-level tweens in building order
    std::vector<TweenPtr> pending;  // built during an update; join after it
    bool updating = false;
    int busy = 0;                     // tween moves on the stack
    std::vector<TweenPtr> graveyard;  // dropped by a Reset while tweens ran; freed later
    int hookId = 0;
    std::weak_ptr<int> hookToken;  // expires when the frame hooks are cleared under us
    Ease defaultEase = Ease::OutQuad;
};

State& S() {
    static State s;
    return s;
}

// Every live top-level tween (pending ones included) that `match` accepts.
template <class F>
std::vector<TweenPtr> Matching(F match) {
    // Copies of the pointers, because a callback run by Kill or Complete may build a tween and so
    // grow `live`, which would break a walk over the list itself.
    std::vector<TweenPtr> out;
    for (auto* list : {&S().live, &S().pending}) {
        for (auto& t : *list) {
            if (t->IsActive() && !t->IsInSequence() && match(*t)) out.push_back(t);
        }
    }
    return out;
}

}  // namespace

void Tweens::Register(const TweenPtr& t) {
    // Asked on every registration, so the first tween built after a Reset puts the hook back.
    Install();
    (S().updating ? S().pending : S().live).push_back(t);
}

SequencePtr Tweens::NewSequence() {
    auto s = std::make_shared<Sequence>();
    Register(s);
    return s;
}

TweenerPtr<float> Tweens::Float(float from, float to, float duration, std::function<void(float)> onStep) {
    // Shared by getter and setter, so the getter reports the last value the setter stored.
    auto value = std::make_shared<float>(from);
    auto t = To<float>([value] { return *value; },
                       [value, onStep = std::move(onStep)](const float& v) {
                           *value = v;
                           if (onStep) onStep(v);
                       },
                       to, duration);
    t->From(from);
    return t;
}

SequencePtr Tweens::DelayedCall(float delay, std::function<void()> cb, bool unscaledTime) {
    auto s = NewSequence();
    s->AppendInterval(delay).SetUpdate(unscaledTime).OnComplete(std::move(cb));
    return s;
}

int Tweens::Kill(const void* target, bool complete) {
    auto hit = Matching([target](const Tween& t) { return t.Target() == target; });
    for (auto& t : hit) t->Kill(complete);
    return static_cast<int>(hit.size());
}

int Tweens::Kill(std::string_view id, bool complete) {
    auto hit = Matching([id](const Tween& t) { return t.Id() == id; });
    for (auto& t : hit) t->Kill(complete);
    return static_cast<int>(hit.size());
}

int Tweens::Complete(const void* target, bool withCallbacks) {
    int n = 0;
    for (auto& t : Matching([target](const Tween& t) { return t.Target() == target; }))
        n += t->Complete(withCallbacks);
    return n;
}

int Tweens::Complete(std::string_view id, bool withCallbacks) {
    int n = 0;
    for (auto& t : Matching([id](const Tween& t) { return t.Id() == id; })) n += t->Complete(withCallbacks);
    return n;
}

int Tweens::Pause(const void* target) {
    auto hit = Matching([target](const Tween& t) { return t.Target() == target && t.IsPlaying(); });
    for (auto& t : hit) t->Pause();
    return static_cast<int>(hit.size());
}

int Tweens::Play(const void* target) {
    auto hit = Matching([target](const Tween& t) { return t.Target() == target && !t.IsPlaying(); });
    for (auto& t : hit) t->Play();
    return static_cast<int>(hit.size());
}

int Tweens::KillAll(bool complete) {
    auto hit = Matching([](const Tween&) { return true; });
    for (auto& t : hit) t->Kill(complete);
    return static_cast<int>(hit.size());
}

bool Tweens::IsTweening(const void* target, bool alsoPlaying) {
    return !Matching([target, alsoPlaying](const Tween& t) {
                return t.Target() == target && (!alsoPlaying || t.IsPlaying());
            }).empty();
}

std::vector<TweenPtr> Tweens::TweensOf(const void* target) {
    return Matching([target](const Tween& t) { return t.Target() == target; });
}

int Tweens::ActiveCount() {
    return static_cast<int>(Matching([](const Tween&) { return true; }).size());
}

void Tweens::Update() {
    Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

void Tweens::Busy(int delta) {
    S().busy += delta;
}

void Tweens::Update(float dt, float unscaledDt) {
    State& s = S();
    if (s.updating) return;  // an update from inside a tween callback would step tweens twice
    // Release clears the very functions a running tween may be inside, so tweens set aside by
    // Reset wait until no move is on the stack.
    if (s.busy == 0) {
        for (auto& t : s.graveyard) t->Release();
        s.graveyard.clear();
    }
    s.updating = true;
    // Callbacks may build tweens (they go to `pending`) or kill any tween (it is only marked), so
    // `live` neither moves nor shrinks while it is walked.
    for (size_t i = 0; i < s.live.size(); ++i) {
        Tween* t = s.live[i].get();
        t->Step(t->UnscaledTime() ? unscaledDt : dt);
    }
    s.updating = false;
    // A tween in a sequence is dropped without Release, because the sequence still needs its
    // getter and setter.
    std::erase_if(s.live, [](const TweenPtr& t) {
        if (t->IsInSequence()) return true;  // its sequence drives it now
        if (t->IsActive()) return false;
        t->Release();
        return true;
    });
    for (auto& t : s.pending) s.live.push_back(std::move(t));
    s.pending.clear();
}

void Tweens::Install() {
    State& s = S();
    // The hook's lambda holds the only lasting reference to the token. If FrameHooks drops the
    // hook, the token expires while hookId is still set, and a new hook is added.
    if (s.hookId != 0 && !s.hookToken.expired()) return;
    auto token = std::make_shared<int>(0);
    s.hookToken = token;
    s.hookId = FrameHooks::Add(FramePhase::Update, [token] { Update(); });
}

// With nothing running, tweens are released and the lists cleared at once. With a tween moving
// outside an update, they go to the graveyard for a later Update to release. Inside an update the
// lists stay, since `live` is being walked, and the sweep drops the dead.
void Tweens::Reset() {
    State& s = S();
    bool running = s.updating || s.busy > 0;  // tween code is on the stack: free nothing yet
    for (auto* list : {&s.live, &s.pending}) {
        for (auto& t : *list) {
            t->MarkDead(false);
            if (!running) t->Release();
        }
    }
    if (!s.updating) {
        if (running) {
            for (auto* list : {&s.live, &s.pending})
                for (auto& t : *list) s.graveyard.push_back(std::move(t));
        }
        s.live.clear();
        s.pending.clear();
    }
    if (s.hookId) FrameHooks::Remove(s.hookId);
    s.hookId = 0;
    s.defaultEase = Ease::OutQuad;
}

Ease Tweens::DefaultEase() {
    return S().defaultEase;
}
void Tweens::SetDefaultEase(Ease ease) {
    S().defaultEase = ease;
}

float Tweens::RandomRange(float lo, float hi) {
    // Shake asks for (-randomness, randomness), so a randomness of -90 arrives as lo 90 and hi -90
    // and is turned round here.
    if (hi < lo) std::swap(lo, hi);
    return Random::Range(lo, hi);
}

}  // namespace engine
