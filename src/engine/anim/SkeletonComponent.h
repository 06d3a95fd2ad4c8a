#pragma once
// A skeleton on a node, played by the clip player: its clip data, the posable skeleton and the
// animation state, advanced once per frame in the component's Update (scaled time, or unscaled when
// asked; `freeze` holds it; its own time scale on top of the state's). Two kinds share this base:
// SkeletonAnimation in the world and SkeletonGraphic on a UI canvas. Both draw as a placeholder
// figure (ClipFigure) named after the skeleton and the clip that plays.

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/render/Geometry.h"

namespace engine {

class Renderer;

class SkeletonComponent : public Component {
public:
    SkeletonComponent() = default;
    SkeletonComponent(const SkeletonComponent& o);  // settings and data; a fresh state

    // Settings read when the skeleton (re)initialises.
    std::string startingAnimation;
    bool startingLoop = true;
    std::string initialSkin;
    bool freeze = false;
    bool unscaledTime = false;
    float timeScale = 1;

    const SkeletonDataPtr& skeletonData() const { return data_; }
    // Sets the data; the skeleton re-initialises at once when the component is awake.
    void SetSkeletonData(SkeletonDataPtr data);
    // Loads the clip data of a skeleton asset address, then sets it and calls `done` (never on failure).
    void LoadSkeletonData(const std::string& skeletonAddress, std::function<void()> done = nullptr);
    // Rebuilds skeleton and state from the data: tracks cleared without callbacks, state handlers gone,
    // then the starting animation (if any) set on track 0.
    void Initialize();
    bool valid() const { return state_ != nullptr; }

    // Null until there is data.
    AnimationState* animationState() const { return state_.get(); }
    Skeleton* skeleton() const { return skeleton_.get(); }
    // Name of the animation on track 0, "" when none plays.
    std::string CurrentAnimationName() const;

    // Draws the placeholder figure into `dst` (design coordinates), tinted by `tint`.
    void DrawFigure(Renderer& r, const RectF& dst, const Color& tint = Color::White()) const;

protected:
    void Awake() override;
    void Update() override;

private:
    SkeletonDataPtr data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    bool awake_ = false;
    std::shared_ptr<int> loadToken_ = std::make_shared<int>(0);  // a pending load after destruction is dropped
};

// A skeleton in world space, drawn in the world pass by its sorting order.
class SkeletonAnimation : public SkeletonComponent {
public:
    HM_CLONEABLE(SkeletonAnimation)
    int sortingOrder = 0;
    int sortingLayer = 0;
};

// A skeleton on a UI canvas, tinted by `color`.
class SkeletonGraphic : public SkeletonComponent {
public:
    HM_CLONEABLE(SkeletonGraphic)
    Color color = Color::White();
    bool raycastTarget = false;
    std::optional<float> GraphicAlpha() const override { return color.a; }
};

}  // namespace engine
