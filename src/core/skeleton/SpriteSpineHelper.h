#pragma once
// Drives a skeleton drawn in the house scene (engine::SkeletonAnimation): every play starts from the
// setup pose on track 0; the object can hide itself when the animation completes; the skeleton data
// can be swapped at run time (the playing animation carries on with the new data); a texture can be
// put into a slot; a hit tint fades from a colour back to white.

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

class SpriteSpineHelper : public engine::Component {
public:
    static constexpr float kKeepTimeScale = -1;
    static constexpr float kHiddenX = 2000;  // where an inactive object is set up, out of sight

    HM_CLONEABLE(SpriteSpineHelper)
    SpriteSpineHelper() = default;
    SpriteSpineHelper(const SpriteSpineHelper& o)
        : Component(o), _skeletonAnimation(o._skeletonAnimation), completeHide(o.completeHide) {}
    void OnCloned(const engine::CloneMap& map) override { _skeletonAnimation = map.Map(_skeletonAnimation); }

    engine::SkeletonAnimation* _skeletonAnimation = nullptr;  // set by the builder, else the object's own
    engine::AnimationState* animationState = nullptr;         // bound state, null until bound
    std::function<void()> _completeCallback;
    std::function<void(const std::string&)> _eventCallback;
    bool completeHide = false;
    float maxHitTIME = 0;
    float hitTime = 0;
    engine::Color hitColor = engine::Color::White();

    std::string SkeletonName() const;  // without "(Clone)"; "" without a skeleton
    std::string CurStateName() const;  // "" without a skeleton or state

    // Clears the tracks, sets the setup pose and plays `animation` on track 0. A timeScale of -1
    // keeps the state's time scale. `userName` is not used.
    void Play(const std::string& animation, bool isLoop, std::function<void()> callback = nullptr,
              std::function<void(const std::string&)> eventCallback = nullptr,
              float timeScale = kKeepTimeScale, bool completeHide = false, const std::string& userName = "");
    void InitData();  // binds the handlers to the skeleton's state (also at start)

    // Loads the data by address; at the next timer tick the skeleton is set up with it and the
    // animation that played plays on (an inactive object is set up out of sight and left inactive);
    // then endCB. A failed load changes nothing and never calls endCB.
    void ChangeSpineData(const std::string& dataPath, std::function<void()> endCB);

    // Puts a texture into a slot's attachment; false when the slot, its attachment or the texture
    // is missing.
    bool SetSlotTexture(const std::string& slot, std::shared_ptr<const engine::Texture> texture,
                        const std::string& textureName = "");
    void SetHitTime(float time, engine::Color color);
    void ChangeColor(engine::Color color);
    void SetSortIndex(int index);
    void SetSortLayerID(int layerID);
    std::string GetCurAnimationName() const;  // "" without a skeleton

    void CompleteCallback(engine::TrackEntry& entry);
    void EventCallback(engine::TrackEntry& entry, const engine::ClipEvent& e);

protected:
    void Start() override { InitData(); }
    void Update() override { UpdateHitTime(); }

private:
    void UpdateHitTime();
    void BindHandlers();
    std::string ObjectPath() const;  // "grandparent -> parent -> name"
    void FinishSwap(const std::string& kept, std::function<void()> endCB);

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
