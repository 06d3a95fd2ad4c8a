/*
 * Plays clip entries on tracks and reports their starts, completions, ends and timed events to
 * handlers. Update moves each current entry's time, ApplyEvents fires what lies in the span just
 * passed, and then queued entries whose delay is reached take over through SetCurrent. A handler
 * may change the same state while it runs, so calls that replace or clear a current entry bump
 * serial_, and the stepping code asks StillCurrent after its callbacks and stops when the answer
 * is no.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kMaxCompletesPerStep = 100;  // a tiny looping clip under a huge step stays bounded

// Calls a copy: the handler may replace itself while it runs.
template <class F, class... A>
void Call(const F& f, A&... args) {
    // Calling an empty std::function throws, so unset handlers are skipped here.
    if (!f) return;
    F copy = f;
    copy(args...);
}
}  // namespace

const std::string& TrackEntry::animationName() const {
    static const std::string empty = "<empty>";
    return anim_ ? anim_->name : empty;
}

// With start 1, end 3 and track time 5, a loop gives fmod(5, 2) + 1 = 2, while a single run is
// held at 3.
float TrackEntry::AnimationTime() const {
    if (loop_) {
        float duration = animEnd_ - animStart_;
        // fmod by zero gives NaN, which would spoil every later time comparison.
        if (duration == 0) return animStart_;
        return std::fmod(trackTime_, duration) + animStart_;
    }
    return std::min(trackTime_ + animStart_, animEnd_);
}

// For a loop of 2 seconds at track time 5 this is 2 * (1 + 2) = 6, the end of the loop now
// running. At exactly 4 it is also 6, since a new loop has begun.
float TrackEntry::TrackComplete() const {
    float duration = animEnd_ - animStart_;
    if (duration == 0) return trackTime_;
    if (loop_) return duration * (1 + static_cast<int>(trackTime_ / duration));
    return std::max(duration, trackTime_);
}

AnimationState::AnimationState(SkeletonDataPtr data) : data_(std::move(data)) {}

void AnimationState::Reinitialize(SkeletonDataPtr data) {
    // Tells an Update that is still on the stack that its entry is no longer current.
    ++serial_;
    data_ = std::move(data);
    tracks_.clear();
    timeScale_ = 1;
    Start = Complete = End = nullptr;
    Event = nullptr;
}

const ClipAnimation* AnimationState::Find(std::string_view name) const {
    const ClipAnimation* a = data_ ? data_->FindAnimation(name) : nullptr;
    if (!a) {
        Log::Error("Clip player: skeleton \"" + (data_ ? data_->name : std::string("(no data)")) +
                   "\" has no animation \"" + std::string(name) + "\"");
    }
    return a;
}

TrackEntryPtr AnimationState::MakeEntry(int track, const ClipAnimation* anim, bool loop) {
    auto e = std::make_shared<TrackEntry>();
    e->anim_ = anim;
    e->track_ = track;
    e->loop_ = loop;
    // An empty animation has length 0; how long it stays on the track comes from trackEnd_
    // instead.
    e->animEnd_ = anim ? anim->duration : 0;
    return e;
}

void AnimationState::FireStart(TrackEntry& e) {
    Call(e.Start, e);
    Call(Start, e);
}

void AnimationState::FireComplete(TrackEntry& e) {
    Call(e.Complete, e);
    Call(Complete, e);
}

void AnimationState::FireEvent(TrackEntry& e, const ClipEvent& ev) {
    Call(e.Event, e, ev);
    Call(Event, e, ev);
}

void AnimationState::EndEntry(TrackEntry& e) {
    if (e.ended_) return;
    // Set before the callbacks, so a handler that leads back here cannot report the same end
    // twice.
    e.ended_ = true;
    Call(e.End, e);
    Call(End, e);
}

void AnimationState::DisposeQueue(TrackEntry& e) {
    // Queued entries that never played are dropped without callbacks.
    for (TrackEntryPtr n = std::move(e.next_); n; n = std::move(n->next_)) n->ended_ = true;
}

// Puts the new entry in its slot before the old one's End runs, so that handler already finds the
// new entry through GetCurrent. It leaves serial_ alone: outside calls bump it themselves, while a
// queue takeover inside Update must keep it unchanged to pass its own check.
void AnimationState::SetCurrent(int track, TrackEntryPtr entry) {
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    TrackEntryPtr old = tracks_[track];
    tracks_[track] = entry;
    if (old && old != entry) {
        DisposeQueue(*old);
        EndEntry(*old);
    }
    FireStart(*entry);
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0) return nullptr;
    const ClipAnimation* a = Find(name);
    if (!a) return nullptr;
    ++serial_;
    TrackEntryPtr e = MakeEntry(track, a, loop);
    SetCurrent(track, e);
    return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    if (track < 0) return nullptr;
    const ClipAnimation* a = Find(name);
    if (!a) return nullptr;
    TrackEntryPtr e = MakeEntry(track, a, loop);
    TrackEntry* last = GetCurrent(track).get();
    if (!last) {
        ++serial_;
        e->delay_ = std::max(0.0f, delay);
        SetCurrent(track, e);
        return e;
    }
    while (last->next_) last = last->next_.get();
    // The delay is measured on the last entry's track time. For a 2-second loop at time 5, a delay
    // of -0.5 becomes -0.5 + 6 = 5.5.
    if (delay <= 0) {
        float duration = last->animEnd_ - last->animStart_;
        if (duration != 0) {
            delay += last->loop_ ? duration * (1 + static_cast<int>(last->trackTime_ / duration))
                                 : std::max(duration, last->trackTime_);
            delay -= e->mixDuration_;
        } else {
            // A last entry of zero length has no completion to wait for, so its present track time
            // makes the new entry due at once.
            delay = last->trackTime_;
        }
    }
    e->delay_ = delay;
    last->next_ = e;
    return e;
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (track < 0) return nullptr;
    ++serial_;
    TrackEntryPtr e = MakeEntry(track, nullptr, false);
    e->mixDuration_ = mixDuration;
    // Update clears the track when its time reaches this, provided nothing is queued behind.
    e->trackEnd_ = mixDuration;
    SetCurrent(track, e);
    return e;
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (track < 0) return nullptr;
    TrackEntry* last = GetCurrent(track).get();
    if (!last) {
        TrackEntryPtr e = SetEmptyAnimation(track, mixDuration);
        e->delay_ = std::max(0.0f, delay);
        return e;
    }
    while (last->next_) last = last->next_.get();
    TrackEntryPtr e = MakeEntry(track, nullptr, false);
    e->mixDuration_ = mixDuration;
    e->trackEnd_ = mixDuration;
    // If the last entry completes at 2, a delay of 0 with a mix of 0.5 gives 1.5; the floor of 0
    // covers a mix longer than what remains.
    if (delay <= 0) delay = std::max(0.0f, last->TrackComplete() + delay - mixDuration);
    e->delay_ = delay;
    last->next_ = e;
    return e;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
    for (int i = 0; i < trackCount(); ++i)
        if (tracks_[i]) SetEmptyAnimation(i, mixDuration);
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    return track >= 0 && track < trackCount() ? tracks_[track] : nullptr;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= trackCount() || !tracks_[track]) return;
    ++serial_;
    // The move empties the slot before End runs, and the local pointer keeps the entry alive
    // through its callbacks.
    TrackEntryPtr e = std::move(tracks_[track]);
    DisposeQueue(*e);
    EndEntry(*e);
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < trackCount(); ++i) ClearTrack(i);
    tracks_.clear();
}

bool AnimationState::StillCurrent(int track, const TrackEntry* e, uint64_t serial) const {
    return serial == serial_ && GetCurrent(track).get() == e;
}

// Fires events after animLast_ up to the present time, with completions in between. A 2-second
// loop with events at 0.5 and 1.5, stepping from 1 to 2.6, fires 1.5, then Complete, then 0.5.
void AnimationState::ApplyEvents(TrackEntry& e, float trackBefore) {
    const ClipAnimation* a = e.anim_;
    uint64_t s = serial_;
    int track = e.track_;
    float last = e.animLast_;
    float now = e.AnimationTime();
    // Gives false once a handler has changed the tracks, and the caller must then return. The
    // early break relies on events sorted by time.
    auto fire = [&](float lo, bool includeLo, float hi) {
        if (!a) return true;
        for (const ClipEvent& ev : a->events) {
            if (ev.time > hi) break;
            if (ev.time > lo || (includeLo && ev.time == lo)) {
                FireEvent(e, ev);
                if (!StillCurrent(track, &e, s)) return false;
            }
        }
        return true;
    };
    float duration = e.animEnd_ - e.animStart_;
    if (e.loop_ && duration > 0) {
        // Counts the loop ends crossed: from 1 to 2.6 with duration 2 is 1 - 0 = 1.
        int wraps = static_cast<int>(std::floor(e.trackTime_ / duration)) -
                    static_cast<int>(std::floor(std::max(0.0f, trackBefore) / duration));
        if (wraps > 0) {
            if (!fire(last, false, e.animEnd_)) return;
            for (int k = 0; k < std::min(wraps, kMaxCompletesPerStep); ++k) {
                FireComplete(e);
                if (!StillCurrent(track, &e, s)) return;
            }
            // The start is included after a wrap, or an event exactly at animStart_ would be
            // missed on each new loop.
            if (!fire(e.animStart_, true, now)) return;
        } else if (!fire(last, false, now)) {
            return;
        }
    } else {
        if (!fire(last, false, now)) return;
        // The second test makes this fire on the step that reaches the end, not on later ones,
        // where animLast_ already equals animEnd_.
        if (now >= e.animEnd_ && last < e.animEnd_) {
            FireComplete(e);
            if (!StillCurrent(track, &e, s)) return;
        }
    }
    e.animLast_ = now;
}

void AnimationState::Update(float dt) {
    SkeletonDataPtr keep = data_;  // a callback swapping the data must not free the clips walked here
    dt *= timeScale_;
    for (int i = 0; i < trackCount(); ++i) {
        // Holds its own reference, since a handler may drop the entry from the track.
        TrackEntryPtr e = tracks_[i];
        if (!e) continue;
        float d = dt * e->timeScale_;
        if (e->delay_ > 0) {
            e->delay_ -= d;
            if (e->delay_ > 0) continue;
            // The part of the step beyond the delay is played: a delay of 0.3 and a step of 0.5
            // leave 0.2.
            d = -e->delay_;
            e->delay_ = 0;
        }
        uint64_t s = serial_;
        float before = e->trackTime_;
        e->trackTime_ += d;
        ApplyEvents(*e, before);
        if (!StillCurrent(i, e.get(), s)) continue;
        // Queued entries whose time has come take over, the overshoot carried into them.
        while (e->next_ && e->trackTime_ >= e->next_->delay_) {
            TrackEntryPtr n = e->next_;
            float over = e->trackTime_ - n->delay_;
            // Unlinked first, otherwise SetCurrent would dispose of the new entry as part of the
            // old one's queue, marking it ended and dropping what follows it.
            e->next_ = nullptr;
            n->delay_ = 0;
            // The overshoot is turned back into unscaled time, then scaled for the new entry: 0.1
            // over at scale 2 is 0.05 at scale 1.
            n->trackTime_ = (e->timeScale_ == 0 ? 0 : over / e->timeScale_) * n->timeScale_;
            SetCurrent(i, n);
            if (!StillCurrent(i, n.get(), s)) break;
            ApplyEvents(*n, 0);
            if (!StillCurrent(i, n.get(), s)) break;
            e = n;
        }
        if (!StillCurrent(i, e.get(), s)) continue;
        // A queued entry keeps the track alive past trackEnd_. The slot is emptied before End, so
        // a handler can start something new there.
        if (!e->next_ && e->trackTime_ >= e->trackEnd_) {
            ++serial_;
            tracks_[i] = nullptr;
            EndEntry(*e);
        }
    }
}

std::string AnimationState::ToString() const {
    std::string out;
    for (const auto& e : tracks_) {
        if (!e) continue;
        if (!out.empty()) out += ", ";
        out += e->animationName();
    }
    return out.empty() ? "<none>" : out;
}

}  // namespace engine
