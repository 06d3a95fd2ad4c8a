#pragma once
// The frame loop. RunFrame runs one frame in this order:
//   Time::BeginFrame(dt); OsEvents hooks; PointerEvents hooks; fixed steps (components'
//   FixedUpdate, then FixedUpdate hooks, as many steps as the scaled time allows); EarlyUpdate
//   (asset completions, then hooks); Start of newly enabled components; Update; Update hooks;
//   LateUpdate; AfterUpdate hooks; Render hooks; the destroy queue.
// Components update in tree order (roots in order, pre-order). Components added or enabled during
// the frame first update in the next frame, after their Start. The list of components to call is
// collected again only when the tree changed (Scene::TreeVersion).

namespace engine {

class Loop {
public:
    static void RunFrame(double realSeconds);
    static bool inFrame() { return inFrame_; }
    // Puts the engine-core state back to its start: the scene (with callbacks), frame time, assets,
    // application state, screen and layers. Frame hooks stay: each service removes its own.
    static void ResetState();
    // ResetState and drops every frame hook too (unit tests of the engine core).
    static void ResetAll();
    // How many times the update list was collected (tests and benchmarks).
    static long Collections() { return collections_; }

private:
    friend struct LoopAccess;
    static inline long collections_ = 0;
    static inline bool inFrame_ = false;
    static inline double fixedAccumulator_ = 0;
};

}  // namespace engine
