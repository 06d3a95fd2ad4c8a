#pragma once
// Per-frame hooks for services (input, physics, asset completions, network polling, timers, tweens,
// clip players, window sorting, drawing). Loop::RunFrame runs each phase at its place in the frame:
//   OsEvents       first: platform events (window, keyboard, raw mouse and touch)
//   PointerEvents  pointer events through the UI event system
//   FixedUpdate    once per fixed step (physics), after components' FixedUpdate
//   EarlyUpdate    after input, before Start and Update (asset completions, network callbacks)
//   Update         after components' Update (timers, tweens, clip players)
//   AfterUpdate    after LateUpdate (window sorting)
//   Render         drawing the frame
// Hooks of one phase run in the order of their `order` value, then of registration.

#include <functional>
#include <string>

namespace engine {

// Render stays the last value: the hook store sizes itself by it.
enum class FramePhase { EarlyUpdate, Update, AfterUpdate, OsEvents, PointerEvents, FixedUpdate, Render };

class FrameHooks {
public:
    using Hook = std::function<void()>;
    static int Add(FramePhase phase, Hook hook, int order = 0);  // returns an id for Remove
    static void Remove(int id);
    static bool Has(int id);  // still registered (a Clear drops every id)
    static void Run(FramePhase phase);
    static void Clear();  // drops every hook (tests, restarts)
};

}  // namespace engine
