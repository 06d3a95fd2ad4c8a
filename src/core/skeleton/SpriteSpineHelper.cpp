/*
 * Plays animations on a scene skeleton, swaps its data at run time and fades a hit tint. InitData
 * and Play both bind the handlers, and animationState remembers which state was bound, so that
 * Play can notice a rebuilt one. A swap is spread over timer ticks: ChangeSpineData loads and sets
 * the data, then FinishSwap initialises the skeleton and resumes the animation, or takes one more
 * tick for an inactive object. The delayed steps test alive_ before they touch the helper.
 */
#include "core/skeleton/SpriteSpineHelper.h"

#include <algorithm>

#include "core/skeleton/SpineNames.h"
#include "core/time/ScheduleHelper.h"
#include "core/util/TransformExtensions.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/time/Time.h"

std::string SpriteSpineHelper::SkeletonName() const {
    return SpineNames::SkeletonName(_skeletonAnimation);
}

std::string SpriteSpineHelper::CurStateName() const {
    return SpineNames::StateName(_skeletonAnimation);
}

// Levels that do not exist are left out, so an object without a parent gives just its own name.
std::string SpriteSpineHelper::ObjectPath() const {
    std::string path;
    engine::Node* parent = node()->parent();
    if (parent && parent->parent()) path += parent->parent()->name() + " -> ";
    if (parent) path += parent->name() + " -> ";
    return path + node()->name();
}

// Uses animationState without a test, so the caller must set it first.
void SpriteSpineHelper::BindHandlers() {
    std::weak_ptr<int> alive = alive_;
    animationState->Complete = [this, alive](engine::TrackEntry& e) {
        if (!alive.expired()) CompleteCallback(e);
    };
    animationState->Event = [this, alive](engine::TrackEntry& e, const engine::ClipEvent& ev) {
        if (!alive.expired()) EventCallback(e, ev);
    };
}

// A failure here is not final: Play looks up the skeleton and its state again and binds them
// itself.
void SpriteSpineHelper::InitData() {
    if (!_skeletonAnimation) _skeletonAnimation = node()->GetComponent<engine::SkeletonAnimation>();
    if (!_skeletonAnimation) {
        engine::Log::Error("SpriteSpineHelper: " + node()->name() + " has no skeleton");
        return;
    }
    if (!_skeletonAnimation->animationState()) {
        engine::Log::Error("SpriteSpineHelper: the animation state of " + node()->name() + " is missing (" +
                           ObjectPath() + ")");
        return;
    }
    animationState = _skeletonAnimation->animationState();
    BindHandlers();
}

void SpriteSpineHelper::Play(const std::string& animation, bool isLoop, std::function<void()> callback,
                             std::function<void(const std::string&)> eventCallback, float timeScale,
                             bool hide, const std::string&) {
    if (!_skeletonAnimation) _skeletonAnimation = node()->GetComponent<engine::SkeletonAnimation>();
    engine::AnimationState* state = _skeletonAnimation ? _skeletonAnimation->animationState() : nullptr;
    if (!state) {
        std::string parent = node()->parent() ? node()->parent()->name() : node()->name();
        engine::Log::Error("SpriteSpineHelper: the animation state is missing under " + parent);
        return;
    }
    // A state rebuilt since binding (new data) has lost the handlers.
    if (animationState != state || !state->Complete) {
        animationState = state;
        BindHandlers();
    }
    // Clearing the tracks and restoring the setup pose keeps bones and slots that the new
    // animation does not key from holding values of the previous one.
    state->ClearTracks();
    _skeletonAnimation->skeleton()->SetToSetupPose();
    if (!state->SetAnimation(0, animation, isLoop)) {
        engine::Log::Error("SpriteSpineHelper: no animation " + animation + " on " + ObjectPath());
    }
    // Both callbacks are replaced even when the new ones are null, so the previous play's action
    // does not run at the end of this animation.
    _completeCallback = std::move(callback);
    _eventCallback = std::move(eventCallback);
    completeHide = hide;
    // The scale belongs to the state and not to the entry, so it also holds for later plays on
    // this state that pass kKeepTimeScale.
    if (timeScale != kKeepTimeScale) state->SetTimeScale(timeScale);
}

void SpriteSpineHelper::CompleteCallback(engine::TrackEntry&) {
    if (_completeCallback) {
        auto cb = _completeCallback;  // the action may start another play
        cb();
    }
    // The flag is read after the action, so an action that starts another play with hide false
    // keeps the object visible.
    if (completeHide) node()->SetActive(false);
}

void SpriteSpineHelper::EventCallback(engine::TrackEntry&, const engine::ClipEvent& e) {
    if (_eventCallback) {
        auto cb = _eventCallback;
        cb(e.name);
    }
}

void SpriteSpineHelper::ChangeSpineData(const std::string& dataPath, std::function<void()> endCB) {
    if (!_skeletonAnimation) _skeletonAnimation = node()->GetComponent<engine::SkeletonAnimation>();
    if (!_skeletonAnimation) {
        engine::Log::Error("SpriteSpineHelper: " + node()->name() + " has no skeleton for " + dataPath);
        return;
    }
    std::weak_ptr<int> alive = alive_;
    engine::SkeletonData::Load(dataPath,
                               [this, alive, endCB = std::move(endCB)](engine::SkeletonDataPtr data) {
                                   if (alive.expired()) return;
                                   // The name is taken before the new data goes in, because the
                                   // state that knows it is rebuilt by the swap.
                                   std::string kept = CurStateName();
                                   _skeletonAnimation->SetSkeletonData(std::move(data));
                                   ScheduleHelper::ScheduleOnce(
                                       {this, "SpriteSpineHelper::ChangeSpineData"},
                                       [this, alive, kept, endCB] {
                                           if (!alive.expired()) FinishSwap(kept, endCB);
                                       },
                                       0);
                               });
}

void SpriteSpineHelper::FinishSwap(const std::string& kept, std::function<void()> endCB) {
    _skeletonAnimation->Initialize();
    // Cleared so that a failing InitData leaves null here and not a pointer to the replaced state.
    animationState = nullptr;
    if (node()->activeInHierarchy()) {
        // The resumed animation loops and has no callbacks, whatever the earlier play was given. A
        // state text such as "run, blink" names two animations, so Play could not find it.
        InitData();
        // Only a single named animation can be carried over.
        if (!kept.empty() && kept != "<none>" && kept.find(", ") == std::string::npos) Play(kept, true);
        // Called last, so a Play made by endCB replaces the resumed animation.
        if (endCB) endCB();
        return;
    }
    // The inactive object is switched on for one tick to set its skeleton up, and stands at
    // kHiddenX meanwhile. An object at x = 3 goes to 2000, is bound there, then returns to 3 and
    // is switched off. The earlier animation is not resumed on this path.
    engine::Transform* t = node()->transform();
    float x = t->localPosition().x;
    TransformExtensions::SetLocalPositionX(t, kHiddenX);
    node()->SetActive(true);
    std::weak_ptr<int> alive = alive_;
    ScheduleHelper::ScheduleOnce(
        {this, "SpriteSpineHelper::ChangeSpineData"},
        [this, alive, x, endCB] {
            if (alive.expired()) return;
            InitData();
            TransformExtensions::SetLocalPositionX(node()->transform(), x);
            node()->SetActive(false);
            if (endCB) endCB();
        },
        0);
}

bool SpriteSpineHelper::SetSlotTexture(const std::string& slot,
                                       std::shared_ptr<const engine::Texture> texture,
                                       const std::string& textureName) {
    if (!texture || !_skeletonAnimation || !_skeletonAnimation->skeleton()) return false;
    return _skeletonAnimation->skeleton()->SetSlotTexture(slot, std::move(texture), textureName);
}

// Shows the full colour at once and restarts a fade that is still running. With a time of 0 the
// colour stays, since UpdateHitTime then returns at its first test.
void SpriteSpineHelper::SetHitTime(float time, engine::Color color) {
    maxHitTIME = time;
    hitColor = color;
    hitTime = 0;
    ChangeColor(color);
}

void SpriteSpineHelper::UpdateHitTime() {
    // Also protects the division below: hitTime starts at 0, so past this test maxHitTIME is above
    // 0.
    if (maxHitTIME <= hitTime) return;
    // The cap makes the last step land on f = 1, which is white. With maxHitTIME 0.5 and hitTime
    // 0.25, f is 0.5 and a red of 0.2 becomes 0.2 + 0.8 * 0.5 = 0.6.
    hitTime = std::min(maxHitTIME, hitTime + engine::Time::deltaTime());
    float f = hitTime / maxHitTIME;
    engine::Color w = engine::Color::White();
    ChangeColor({hitColor.r + (w.r - hitColor.r) * f, hitColor.g + (w.g - hitColor.g) * f,
                 hitColor.b + (w.b - hitColor.b) * f, hitColor.a + (w.a - hitColor.a) * f});
}

void SpriteSpineHelper::ChangeColor(engine::Color color) {
    if (_skeletonAnimation && _skeletonAnimation->skeleton()) _skeletonAnimation->skeleton()->color = color;
}

// Without a skeleton the index is dropped and not remembered, so call this once _skeletonAnimation
// is set. The same holds for SetSortLayerID.
void SpriteSpineHelper::SetSortIndex(int index) {
    if (_skeletonAnimation) _skeletonAnimation->sortingOrder = index;
}

void SpriteSpineHelper::SetSortLayerID(int layerID) {
    if (_skeletonAnimation) _skeletonAnimation->sortingLayer = layerID;
}

std::string SpriteSpineHelper::GetCurAnimationName() const {
    return _skeletonAnimation ? _skeletonAnimation->CurrentAnimationName() : std::string();
}
