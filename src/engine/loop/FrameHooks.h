#pragma once
// Per-frame hooks for services (asset completions, network polling, timers, tweens, clip players,
// window sorting). The frame loop runs each phase at its place in the frame:
//   EarlyUpdate  after input, before components' Update (asset completions, network callbacks)
//   Update       after components' Update (timers, tweens, clip players)
//   AfterUpdate  after LateUpdate (window sorting)
// Hooks of one phase run in the order of their `order` value, then of registration.

#include <functional>
#include <string>

namespace engine {

enum class FramePhase { EarlyUpdate, Update, AfterUpdate };

class FrameHooks {
public:
    using Hook = std::function<void()>;
    static int Add(FramePhase phase, Hook hook, int order = 0);  // returns an id for Remove
    static void Remove(int id);
    static void Run(FramePhase phase);
    static void Clear();  // drops every hook (tests, restarts)
};

}  // namespace engine
