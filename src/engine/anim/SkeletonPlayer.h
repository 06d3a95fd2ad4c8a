#pragma once
// What a skeleton on a node does, shared by the two skeleton components: its clip data, the posable
// skeleton and the animation state, advanced once per frame (scaled time, or unscaled when asked;
// `freeze` holds it; its own time scale on top of the state's). SkeletonAnimation plays in the world,
// SkeletonGraphic on a UI canvas (drawn by the canvas like any graphic). Both draw the skeleton's
// figure (ClipFigure), posed by the clip that plays on track 0.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/render/Geometry.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Renderer;

class SkeletonPlayer {
public:
    SkeletonPlayer() = default;
    SkeletonPlayer(const SkeletonPlayer& o);  // settings and data; a fresh state
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;
    virtual ~SkeletonPlayer() = default;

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
    // then the starting animation (if any) set on track 0. Safe from inside the state's callbacks.
    void Initialize();
    bool valid() const { return state_ != nullptr; }

    // Null until there is data.
    AnimationState* animationState() const { return state_.get(); }
    Skeleton* skeleton() const { return skeleton_.get(); }
    // Name of the animation on track 0, "" when none plays.
    std::string CurrentAnimationName() const;

    // Draws the figure into `dst` (design coordinates), tinted by `tint`, mirrored when `flipX`.
    void DrawFigure(Renderer& r, const Rect& dst, const Color& tint = Color::White(), bool flipX = false) const;

protected:
    void PlayerAwake();
    void PlayerUpdate();

private:
    SkeletonDataPtr data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    bool awake_ = false;
    std::shared_ptr<int> loadToken_ =
        std::make_shared<int>(0);  // a load finishing after destruction is dropped
};

class Camera;

// A skeleton in world space. Its figure stands on the node's world position (bottom centre), the
// clip data's size in pixels at `pixelsPerUnit`, times the world scale; skeletons draw through the
// main camera in a pass right after the world sprites, by sorting layer, then sorting order, then
// enable order. `color` tints it (hit flashes); a negative world x scale mirrors it (facing right).
class SkeletonAnimation : public Component, public SkeletonPlayer {
public:
    HM_CLONEABLE(SkeletonAnimation)
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation&) = default;
    ~SkeletonAnimation() override;
    int sortingOrder = 0;
    int sortingLayer = 0;
    float pixelsPerUnit = 100;
    Color color = Color::White();

    // Where the figure lands on the design screen through `camera`.
    Rect Placement(const Camera& camera) const;
    static std::vector<SkeletonAnimation*> DrawOrder();
    static void DrawWorld(Renderer& r);  // the skeletons' world pass

protected:
    void Awake() override { PlayerAwake(); }
    void Update() override { PlayerUpdate(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t enableSeq_ = 0;
};

// A skeleton on a UI canvas: a graphic (colour, alpha, raycast target) drawn over its rect.
class SkeletonGraphic : public Graphic, public SkeletonPlayer {
public:
    SkeletonGraphic() { SetRaycastTarget(false); }
    HM_CLONEABLE(SkeletonGraphic)
    // Layouts size it to the skeleton's size.
    float preferredWidth() const override { return skeletonData() ? skeletonData()->size.x : -1; }
    float preferredHeight() const override { return skeletonData() ? skeletonData()->size.y : -1; }

protected:
    void Awake() override { PlayerAwake(); }
    void Update() override { PlayerUpdate(); }
    void OnDraw(UiDrawContext& ctx) override;
};

}  // namespace engine
