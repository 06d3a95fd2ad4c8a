#pragma once
// The clip player's state: tracks of animation entries over one skeleton's clip data. Each track
// plays one entry at a time, with a queue of entries that follow (AddAnimation). Entries report
// start, completion (at every loop's end for looping entries), end (replaced, cleared or finished)
// and the clip's timed events, first to the entry's own handlers, then to the state's.
// Callbacks may set, add and clear animations on the same state. Entries are shared: one kept by the
// caller stays readable after its track dropped it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

class TrackEntry {
public:
    using Handler = std::function<void(TrackEntry&)>;
    using EventHandler = std::function<void(TrackEntry&, const ClipEvent&)>;

    const std::string& animationName() const;  // "<empty>" for an empty animation
    const ClipAnimation* animation() const { return anim_; }
    int trackIndex() const { return track_; }
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    float delay() const { return delay_; }
    float trackTime() const { return trackTime_; }
    void SetTrackTime(float t) { trackTime_ = t; }
    float trackEnd() const { return trackEnd_; }
    void SetTrackEnd(float t) { trackEnd_ = t; }
    float animationStart() const { return animStart_; }
    void SetAnimationStart(float t) { animStart_ = t; }
    float animationEnd() const { return animEnd_; }
    void SetAnimationEnd(float t) { animEnd_ = t; }
    // The animation time last applied (events up to it have fired); -1 before the first step.
    float animationLast() const { return animLast_; }
    void SetAnimationLast(float t) { animLast_ = t; }
    float mixDuration() const { return mixDuration_; }
    void SetMixDuration(float d) { mixDuration_ = d; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s; }
    // Position in the animation: wrapped for loops, held at the end otherwise.
    float AnimationTime() const;
    // Track time at which the current loop (or the one run) completes.
    float TrackComplete() const;
    bool IsComplete() const { return trackTime_ >= animEnd_ - animStart_; }
    bool isEmptyAnimation() const { return anim_ == nullptr; }
    const std::shared_ptr<TrackEntry>& next() const { return next_; }

    Handler Start, Complete, End;
    EventHandler Event;

private:
    friend class AnimationState;
    const ClipAnimation* anim_ = nullptr;
    int track_ = 0;
    bool loop_ = false;
    float delay_ = 0;
    float trackTime_ = 0;
    float trackEnd_ = 1e30f;
    float animStart_ = 0, animEnd_ = 0, animLast_ = -1;
    float mixDuration_ = 0;
    float timeScale_ = 1;
    bool ended_ = false;
    std::shared_ptr<TrackEntry> next_;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
public:
    explicit AnimationState(SkeletonDataPtr data = nullptr);

    const SkeletonDataPtr& data() const { return data_; }
    // Starts over with other data: tracks dropped without end callbacks, state handlers removed,
    // time scale back to 1.
    void Reinitialize(SkeletonDataPtr data);

    // Plays `name` on `track` now, ending what the track played and dropping its queue. An unknown
    // name logs one line, changes nothing and gives null.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    // Queues `name` after the track's last entry. A delay of 0 or less starts it when the last entry
    // completes (its current loop, for a looping one), less the mix duration, plus `delay`; a
    // positive delay counts from the last entry's start. On an empty track the delay counts from now.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
    // An empty animation: the track goes quiet after `mixDuration` and ends.
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
    TrackEntryPtr AddEmptyAnimation(int track, float mixDuration, float delay);
    void SetEmptyAnimations(float mixDuration);
    TrackEntryPtr GetCurrent(int track) const;
    void ClearTrack(int track);  // end callbacks run
    void ClearTracks();

    // Advances every track by `dt` seconds (times the state's and each entry's time scale) and runs
    // the callbacks of what happened on the way.
    void Update(float dt);

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s; }
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // The names of the current animations of all tracks, ", " between; "<none>" when none plays.
    std::string ToString() const;

    TrackEntry::Handler Start, Complete, End;
    TrackEntry::EventHandler Event;

private:
    TrackEntryPtr MakeEntry(int track, const ClipAnimation* anim, bool loop);
    const ClipAnimation* Find(std::string_view name) const;
    void SetCurrent(int track, TrackEntryPtr entry);
    void EndEntry(TrackEntry& e);
    void DisposeQueue(TrackEntry& e);
    void ApplyEvents(TrackEntry& e, float trackBefore);
    bool StillCurrent(int track, const TrackEntry* e, uint64_t serial) const;
    void FireStart(TrackEntry& e);
    void FireComplete(TrackEntry& e);
    void FireEvent(TrackEntry& e, const ClipEvent& ev);

    SkeletonDataPtr data_;
    std::vector<TrackEntryPtr> tracks_;
    float timeScale_ = 1;
    uint64_t serial_ = 0;  // bumped by every change of the tracks
};

}  // namespace engine
