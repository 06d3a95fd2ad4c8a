/*
 * Builds a timeline from child tweens, gaps and callbacks, then plays it by moving the children
 * itself. Insertions pass CanInsert, and Place takes a child over and stretches the duration to
 * cover it. Startup sorts the items, after which ApplyCycle turns a loop fraction into local
 * seconds and Sweep carries the children there through GotoPosition. applied_ and passed_ record
 * where the last sweep stood, so the next one knows which callbacks already ran.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

Sequence::Sequence() {
    Tween::SetEase(Ease::Linear);
}

bool Sequence::CanInsert(const char* what) const {
    if (!locked_ && IsActive()) return true;
    Log::Error(std::string("Tween sequence: cannot ") + what + " once the sequence has started or is nested");
    return false;
}

void Sequence::Place(float at, const TweenPtr& t) {
    if (!t || t.get() == this || !t->IsActive() || t->parent_ || t->startupDone_) {
        Log::Error("Tween sequence: refused a tween that is dead, started or already in a sequence");
        return;
    }
    // The child's delay becomes part of its start: placed at 2 with a delay of 0.5 it starts at
    // 2.5, and a following Join lands at 2.5 too.
    at += t->delay_;
    lastInsert_ = at;
    t->parent_ = this;
    t->locked_ = true;
    // An endless child would have an infinite end and make the sequence's duration infinite.
    if (t->loops_ < 0) t->loops_ = 1;
    t->delay_ = t->elapsedDelay_ = 0;
    t->delayDone_ = true;
    t->autoKill_ = false;
    t->playing_ = true;
    float end = at + static_cast<float>(t->FullDuration());
    items_.push_back({t, {}, at, end});
    SetDuration(std::max(CycleDuration(), end));
}

Sequence& Sequence::Append(const TweenPtr& t) {
    if (CanInsert("append")) Place(CycleDuration(), t);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& t) {
    if (CanInsert("join")) Place(lastInsert_, t);
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenPtr& t) {
    if (CanInsert("insert")) Place(std::max(0.0f, at), t);
    return *this;
}

void Sequence::Shift(float by) {
    for (auto& it : items_) {
        it.start += by;
        it.end += by;
    }
    SetDuration(CycleDuration() + by);
}

Sequence& Sequence::Prepend(const TweenPtr& t) {
    if (!CanInsert("prepend") || !t) return *this;
    // Measured before Place, which clears the delay and turns endless loops into one. A delay of
    // 0.5 and two loops of 1 second give 2.5.
    float length = t->delay_ + static_cast<float>(t->loops_ < 0 ? t->duration_ : t->FullDuration());
    size_t before = items_.size();
    float oldDuration = CycleDuration();
    Place(0, t);
    if (items_.size() == before) return *this;
    Item placed = items_.back();
    items_.pop_back();
    // Place may have stretched the duration; without the reset Shift would count the new child
    // twice. With an old duration of 1 and a length of 2.5 the result is 3.5, not 5.
    SetDuration(oldDuration);
    Shift(length);
    items_.insert(items_.begin(), placed);
    SetDuration(std::max(CycleDuration(), placed.end));
    lastInsert_ = placed.start;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!CanInsert("append an interval")) return *this;
    lastInsert_ = CycleDuration();
    SetDuration(CycleDuration() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!CanInsert("prepend an interval")) return *this;
    Shift(std::max(0.0f, seconds));
    lastInsert_ = 0;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
    return InsertCallback(CycleDuration(), std::move(cb));
}

Sequence& Sequence::InsertCallback(float at, Callback cb) {
    if (!CanInsert("insert a callback")) return *this;
    at = std::max(0.0f, at);
    lastInsert_ = at;
    items_.push_back({nullptr, std::move(cb), at, at});
    SetDuration(std::max(CycleDuration(), at));
    return *this;
}

// PassedThrough's binary search and the early break in Sweep depend on this order.
void Sequence::Startup() {
    // Elements play in time order; at equal times, in the order they were added.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
}

void Sequence::ApplyCycle(int cycle, float fraction, int extraLoops, bool callbacks) {
    int childLoops = extraLoops + (GetLoopType() == LoopType::Incremental ? cycle : 0);
    Sweep(EaseAt(fraction) * CycleDuration(), childLoops, callbacks);
}

void Sequence::BeginCycle(int cycle, int extraLoops) {
    if (GetLoopType() == LoopType::Yoyo) return;  // the way back starts where the way out ended
    int childLoops = extraLoops + (GetLoopType() == LoopType::Incremental ? cycle : 0);
    Sweep(0, childLoops, false);
    // Sweep counts items at time 0 as passed; clearing that lets callbacks there run again in the
    // new loop.
    applied_ = 0;
    passed_ = 0;
}

// Counts the items that start at or before t: with starts 0, 1, 1, 3 and t = 1 the answer is 3.
size_t Sequence::PassedThrough(float t) const {
    auto later = std::upper_bound(items_.begin(), items_.end(), t,
                                  [](float at, const Item& it) { return at < it.start; });
    return static_cast<size_t>(later - items_.begin());
}

// Moves every element from the local time shown now to `to`, in time order going forward and in
// reverse order going back. Callbacks run when their time is passed; a move started by a callback
// (a completion, a rewind, a kill) ends this one; that move goes on after the running callback.
void Sequence::Sweep(float to, int extraLoops, bool callbacks) {
    uint32_t s = Serial();
    float from = applied_;
    size_t passed = passed_;
    auto moved = [this, s] { return !IsActive() || Serial() != s; };
    if (to >= from) {
        for (size_t i = 0; i < items_.size(); ++i) {
            Item& it = items_[i];
            if (it.start > to) break;
            if (!it.tween) {
                if (it.start > from || (it.start == from && i >= passed)) {
                    // Recorded before the callback runs, so a move made inside it resumes after
                    // this item and does not run it again.
                    applied_ = it.start;
                    passed_ = i + 1;
                    if (callbacks && it.callback) {
                        Callback cb = it.callback;
                        cb();
                        if (moved()) return;
                    }
                }
            } else if (it.end > from || !it.tween->complete_) {
                it.tween->GotoPosition(to - it.start, callbacks, extraLoops);
                if (moved()) return;
            }
        }
    } else {
        for (size_t i = items_.size(); i-- > 0;) {
            Item& it = items_[i];
            // Going from 5 back to 2, a child on 0 to 1 stays finished and one on 1 to 3 moves to
            // its local second 1.
            if (it.start > from || it.end < to) continue;
            if (!it.tween) {
                if ((it.start < from || (passed == 0 && it.start == from)) && callbacks && it.callback) {
                    applied_ = it.start;
                    passed_ = PassedThrough(it.start);
                    Callback cb = it.callback;
                    cb();
                    if (moved()) return;
                }
            } else {
                TweenPtr t = it.tween;
                float local = std::max(0.0f, to - it.start);
                t->GotoPosition(local, callbacks, extraLoops);
                if (moved()) return;
                // A child back at its start is made fresh; one of no length would otherwise still
                // count as complete and not play again.
                if (local <= 0) {
                    t->cycle_ = 0;
                    t->complete_ = false;
                    t->ResetToStart();
                }
            }
        }
    }
    applied_ = to;
    passed_ = PassedThrough(to);
}

void Sequence::ResetToStart() {
    applied_ = 0;
    passed_ = 0;
    for (auto& it : items_) {
        if (it.tween) {
            it.tween->complete_ = false;
            it.tween->ResetToStart();
        }
    }
}

// Children die with the sequence, but their own OnKill callbacks do not run.
void Sequence::OnKilled() {
    for (auto& it : items_) {
        if (it.tween) it.tween->MarkDead(false);
    }
}

void Sequence::Release() {
    Tween::Release();
    for (auto& it : items_) {
        if (it.tween) it.tween->Release();
    }
    items_.clear();
}

}  // namespace engine
