/*
 * Plays named animations on a canvas skeleton and passes completions and clip events on to the
 * game. The PlayAnim overloads test the skeleton with ReadyToPlay and then go through Play, which
 * refreshes the state, starts the animation and binds both handlers. Play also stores the entry
 * and its track; LatestEntry compares them with the live state, so that stopping, carrying a
 * position over and resetting a start do not act on an entry that has been replaced.
 */
#include "core/skeleton/SpineHelper.h"

#include <map>

#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/BootFeatures.h"
#include "core/skeleton/SpineNames.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace {

const std::map<std::string, std::string> kMusicSounds = {
    {"1", "diantigameti"}, {"2", "diantigameshai"}, {"3", "cha"},
    {"4", "si"},           {"5", "kaimen"},         {"9", "paizhao"},
};
const std::map<std::string, int> kGuideSteps = {
    {"101", 10100}, {"102", 10200}, {"103", 10300}, {"104", 10400}, {"105", 10500},
};

}  // namespace

void SpineHelper::Awake() {
    if (!_skeleton && !FindSkeleton()) {
        engine::Log::Error(node()->name() + " has no UI skeleton (SkeletonGraphic)");
    }
}

bool SpineHelper::FindSkeleton() {
    _skeleton = node()->GetComponentInChildren<engine::SkeletonGraphic>(true);
    return _skeleton != nullptr;
}

std::string SpineHelper::SkeletonName() const {
    return SpineNames::SkeletonName(_skeleton);
}

std::string SpineHelper::CurStateName() const {
    return SpineNames::StateName(_skeleton);
}

void SpineHelper::WarnMissingData() const {
    engine::Log::Warning("SpineHelper: the skeleton data of " + SkeletonName() + " is missing");
}

// Searches again while no skeleton is known, so one added after Awake is still found. A missing
// skeleton is logged in both modes; the argument decides only whether invalid data is logged.
bool SpineHelper::ReadyToPlay(MissingData missing) {
    if (!_skeleton && !FindSkeleton()) {
        engine::Log::Warning("SpineHelper: " + node()->name() + " has no skeleton to play");
        return false;
    }
    if (!_skeleton->valid()) {
        if (missing == MissingData::Warn) WarnMissingData();
        return false;
    }
    return true;
}

// Needs a successful ReadyToPlay first, because _skeleton is used here without a test.
engine::TrackEntryPtr SpineHelper::Play(int trackIndex, const std::string& animName, bool loop) {
    _skeleton->Initialize();
    // The state is read after Initialize, so the entry and the handlers belong to the fresh state
    // and not to the one before it.
    engine::AnimationState* state = _skeleton->animationState();
    _trackIndex = trackIndex;
    _trackEntry = state->SetAnimation(trackIndex, animName, loop);
    // The token expires with this helper, so a completion or event that arrives later returns
    // without touching the destroyed object.
    std::weak_ptr<int> alive = alive_;
    state->Complete = [this, alive](engine::TrackEntry& e) {
        if (!alive.expired()) completeCallBack(e);
    };
    state->Event = [this, alive](engine::TrackEntry& e, const engine::ClipEvent& ev) {
        if (!alive.expired()) eventCallBack(e, ev);
    };
    return _trackEntry;
}

// Gives the stored entry while its track still has it as the current one. Once another animation
// has taken the track the pointers differ and the result is null.
engine::TrackEntryPtr SpineHelper::LatestEntry() const {
    if (!_trackEntry || !_skeleton || !_skeleton->animationState()) return nullptr;
    return _skeleton->animationState()->GetCurrent(_trackIndex) == _trackEntry ? _trackEntry : nullptr;
}

void SpineHelper::PlayAnim(const std::string& animName) {
    if (ReadyToPlay(MissingData::Warn)) Play(0, animName, true);
}

void SpineHelper::PlayAnim(int trackIndex, const std::string& animName, bool loop) {
    if (ReadyToPlay(MissingData::Silent)) Play(trackIndex, animName, loop);
}

void SpineHelper::PlayAnim(int trackIndex, const std::string& animName, bool loop, NameCallback callBack,
                           bool isSetActive) {
    // This comes before the readiness test, so the object is shown even when nothing can be
    // played.
    if (isSetActive) SetActive(true);
    if (!ReadyToPlay(MissingData::Silent)) return;
    // _callBack is cleared before the call and not after it: a callback that starts another play
    // may bind a new callback, which a later clearing would wipe out.
    _callBack = [this, callBack = std::move(callBack)](const std::string& names) {
        NameCallback once = callBack;  // clearing _callBack destroys this wrapper
        _callBack = nullptr;
        if (once) once(names);
    };
    Play(trackIndex, animName, loop);
}

void SpineHelper::PlayAnim(int trackIndex, const std::string& animName, bool loop, int beginFrame) {
    if (!ReadyToPlay(MissingData::Warn)) return;
    engine::TrackEntryPtr e = Play(trackIndex, animName, loop);
    if (e && beginFrame != 0) {
        // A beginFrame of 15 gives 15 / 30 = 0.5 s. The flag asks completeCallBack to move the
        // start back to 0 after the first run.
        e->SetAnimationStart(static_cast<float>(beginFrame) / kFramesPerSecond);
        resetAnimationStart = true;
    }
}

void SpineHelper::PlayAnim(int trackIndex, const std::string& animName, bool loop, bool playFromLastIndex) {
    if (!ReadyToPlay(MissingData::Warn)) return;
    float trackTime = 0, animTime = 0;
    // The position has to be read before Play, which refreshes the state and replaces _trackEntry.
    // Without a current earlier entry both times stay 0 and the animation starts from its
    // beginning.
    if (engine::TrackEntryPtr prev = playFromLastIndex ? LatestEntry() : nullptr) {
        trackTime = prev->trackTime();
        animTime = prev->AnimationTime();
    }
    engine::TrackEntryPtr e = Play(trackIndex, animName, loop);
    if (!e) return;
    e->SetTrackTime(trackTime);
    e->SetAnimationLast(animTime);
}

// Fades to an empty animation over the entry's own mix duration. If something else has taken the
// track, that is left alone and just the stored entry is dropped. A bound _callBack stays bound.
void SpineHelper::StopAnim() {
    if (engine::TrackEntryPtr e = LatestEntry()) {
        _skeleton->animationState()->SetEmptyAnimation(e->trackIndex(), e->mixDuration());
    }
    _trackEntry = nullptr;
    _trackIndex = 0;
}

void SpineHelper::Pause() {
    if (!_skeleton || !_skeleton->animationState()) return;
    // Saved so that Resume returns to the speed in use, for example 1.5, and not to a fixed 1.
    lastTimeScale = _skeleton->animationState()->timeScale();
    _skeleton->animationState()->SetTimeScale(0);
}

void SpineHelper::Resume() {
    if (_skeleton && _skeleton->animationState()) _skeleton->animationState()->SetTimeScale(lastTimeScale);
}

void SpineHelper::SetActive(bool isAct) {
    if (node()->activeSelf() != isAct) node()->SetActive(isAct);
}

// Looks at track 0, whatever _trackIndex says, and gives 0 when nothing plays there.
float SpineHelper::GetCurAnimTime() const {
    engine::AnimationState* s = _skeleton ? _skeleton->animationState() : nullptr;
    engine::TrackEntryPtr e = s ? s->GetCurrent(0) : nullptr;
    return e ? e->animationEnd() : 0;
}

float SpineHelper::GetCurAnimCurPlayingTime() const {
    engine::AnimationState* s = _skeleton ? _skeleton->animationState() : nullptr;
    engine::TrackEntryPtr e = s ? s->GetCurrent(0) : nullptr;
    return e ? e->AnimationTime() : 0;
}

void SpineHelper::ChangeSpineData(const std::string& dataPath, std::function<void()> finishCB) {
    if (!_skeleton && !FindSkeleton()) {
        engine::Log::Warning("SpineHelper: " + node()->name() + " has no skeleton for " + dataPath);
        return;
    }
    std::weak_ptr<int> alive = alive_;
    engine::SkeletonData::Load(dataPath,
                               [this, alive, finishCB = std::move(finishCB)](engine::SkeletonDataPtr d) {
                                   // The token is tested first, because _skeleton is itself a
                                   // member of the object that may be gone when loading ends.
                                   if (alive.expired() || !_skeleton) return;
                                   ChangeSpineData(std::move(d));
                                   if (finishCB) finishCB();
                               });
}

void SpineHelper::ChangeSpineData(engine::SkeletonDataPtr data) {
    if (!_skeleton && !FindSkeleton()) return;
    _skeleton->SetSkeletonData(std::move(data));
    _skeleton->Initialize();
    // The stored entry came from the state before the swap, so it must not be used for a later
    // stop or position.
    _trackEntry = nullptr;
}

void SpineHelper::completeCallBack(engine::TrackEntry&) {
    if (!_skeleton) {
        WarnMissingData();
        return;
    }
    // The reset comes before the callback. A callback that starts a new play with a beginFrame
    // would otherwise have its new start set back to 0 at once.
    if (resetAnimationStart) {
        resetAnimationStart = false;
        if (engine::TrackEntryPtr e = LatestEntry()) e->SetAnimationStart(0);
    }
    if (_callBack) {
        NameCallback cb = _callBack;  // the callback may replace or clear itself
        cb(CurStateName());
    }
}

void SpineHelper::eventCallBack(engine::TrackEntry&, const engine::ClipEvent& e) {
    if (e.name == "PlaySound") {
        AudioManager::instance().PlaySound(e.stringValue);
    } else if (e.name == "zidan") {
        ListenerManager::Trigger(GEventType::MiniGame1SpawnBullet);
    } else if (e.name == "music") {
        // A text outside the table is ignored without a log line.
        auto it = kMusicSounds.find(e.stringValue);
        if (it != kMusicSounds.end()) AudioManager::instance().PlaySound(it->second);
    } else if (e.name == "GuideEnd") {
        // "103" reports step 10300. An unknown text, or a guideStepEnd hook that is not set, drops
        // the event.
        auto it = kGuideSteps.find(e.stringValue);
        if (it != kGuideSteps.end() && BootFeatures::calls.guideStepEnd)
            BootFeatures::calls.guideStepEnd(it->second);
    } else {
        engine::Log::Debug(SkeletonName() + " event call back name = " + e.name +
                           ", string = " + e.stringValue);
    }
}
