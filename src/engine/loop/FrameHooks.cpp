/*
 * Keeps one ordered callback list per frame phase in a single shared state, created on first use,
 * with ids drawn from one counter across all phases.
 */
#include "engine/loop/FrameHooks.h"

#include <array>

#include "engine/core/OrderedCallbacks.h"

namespace engine {
namespace {

// Render is 6, counting from 0, which gives 7 lists.
constexpr size_t kPhases = static_cast<size_t>(FramePhase::Render) + 1;

struct HookState {
    int nextId = 1;
    std::array<OrderedCallbacks<>, kPhases> phases;
};

HookState& State() {
    static HookState s;
    return s;
}

}  // namespace

int FrameHooks::Add(FramePhase phase, Hook hook, int order) {
    HookState& s = State();
    int id = s.nextId++;
    s.phases[static_cast<size_t>(phase)].Add(id, order, std::move(hook));
    return id;
}

void FrameHooks::Remove(int id) {
    for (auto& p : State().phases) {
        // An id belongs to one phase, so the search ends at the first match.
        if (p.Remove(id)) return;
    }
}

bool FrameHooks::Has(int id) {
    for (auto& p : State().phases) {
        if (p.Has(id)) return true;
    }
    return false;
}

void FrameHooks::Run(FramePhase phase) { State().phases[static_cast<size_t>(phase)].Run(); }

// The id counter keeps running, so an old id cannot match a later hook.
void FrameHooks::Clear() {
    for (auto& p : State().phases) p.Clear();
}

}  // namespace engine
