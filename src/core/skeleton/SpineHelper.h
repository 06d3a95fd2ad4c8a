#pragma once
// Drives a skeleton drawn on the UI canvas (engine::SkeletonGraphic): plays animations by name on a
// track, reports completions and routes the animation events that the game understands.
//
// Every play re-initialises the skeleton first, so only one animation runs on one helper at a time,
// whatever track is named, and the handlers are bound anew to the fresh state.
//
// Event router: "PlaySound" plays the sound named by the event's text; "zidan" raises
// MiniGame1SpawnBullet; "music" with "1"-"5" or "9" plays one of the lift game's sounds; "GuideEnd"
// with "101"-"105" finishes tutorial step 10100-10500; anything else is logged at debug level.

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Component.h"

class SpineHelper : public engine::Component {
public:
    using NameCallback = std::function<void(const std::string&)>;
    static constexpr float kFramesPerSecond = 30;

    HM_CLONEABLE(SpineHelper)
    SpineHelper() = default;
    SpineHelper(const SpineHelper& o) : Component(o), _skeleton(o._skeleton) {}  // settings only
    void OnCloned(const engine::CloneMap& map) override { _skeleton = map.Map(_skeleton); }

    engine::SkeletonGraphic* _skeleton = nullptr;  // set by the layout, else the first one below at wake
    NameCallback _callBack;                        // completion callback; gets CurStateName
    engine::TrackEntryPtr _trackEntry;             // the entry of the latest play
    int _trackIndex = 0;
    bool resetAnimationStart = false;
    float lastTimeScale = 1;

    // The skeleton graphic: callers set its timeScale and freeze.
    engine::SkeletonGraphic* skeleton() const { return _skeleton; }
    std::string SkeletonName() const;  // the skeleton object's name without "(Clone)"; "" without one
    std::string CurStateName() const;  // the state's animations as the runtime prints them; "" without one

    void PlayAnim(const std::string& animName);  // track 0, looping
    void PlayAnim(int trackIndex, const std::string& animName, bool loop);
    // callBack runs once, at the next completion; isSetActive shows the object first.
    void PlayAnim(int trackIndex, const std::string& animName, bool loop, NameCallback callBack,
                  bool isSetActive);
    // A beginFrame other than 0 starts the first run at beginFrame / 30 s; later loops start at 0.
    void PlayAnim(int trackIndex, const std::string& animName, bool loop, int beginFrame);
    // With playFromLastIndex the new animation continues at the previous entry's position.
    void PlayAnim(int trackIndex, const std::string& animName, bool loop, bool playFromLastIndex);

    void BindCallBack(NameCallback callBack) { _callBack = std::move(callBack); }
    void UnbindCallBack() { _callBack = nullptr; }
    void StopAnim();
    void Pause();
    void Resume();
    void SetActive(bool isAct);
    float GetCurAnimTime() const;
    float GetCurAnimCurPlayingTime() const;
    float GetTimeToEnd() const { return GetCurAnimTime() - GetCurAnimCurPlayingTime(); }

    // Loads skeleton data by address, sets it and re-initialises the skeleton, then calls finishCB.
    // Nothing happens (and finishCB never runs) when the data cannot be loaded.
    void ChangeSpineData(const std::string& dataPath, std::function<void()> finishCB);
    void ChangeSpineData(engine::SkeletonDataPtr data);

    void completeCallBack(engine::TrackEntry& entry);
    void eventCallBack(engine::TrackEntry& entry, const engine::ClipEvent& e);

protected:
    void Awake() override;

private:
    enum class MissingData { Warn, Silent };
    // Steps 1 and 2 of every play: false when there is nothing to play on.
    bool ReadyToPlay(MissingData missing);
    // Steps 3 to 5: fresh state, the animation on the track, handlers bound.
    engine::TrackEntryPtr Play(int trackIndex, const std::string& animName, bool loop);
    engine::TrackEntryPtr LatestEntry() const;  // while its track still plays it
    bool FindSkeleton();
    void WarnMissingData() const;

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
