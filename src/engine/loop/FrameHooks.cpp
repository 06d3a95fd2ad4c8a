#include "engine/loop/FrameHooks.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Entry {
    int id;
    FramePhase phase;
    int order;
    FrameHooks::Hook hook;
};

struct HookState {
    int nextId = 1;
    std::vector<Entry> entries;  // sorted by (order, id) within a phase
};

HookState& State() {
    static HookState s;
    return s;
}

}  // namespace

int FrameHooks::Add(FramePhase phase, Hook hook, int order) {
    HookState& s = State();
    int id = s.nextId++;
    s.entries.push_back({id, phase, order, std::move(hook)});
    std::stable_sort(s.entries.begin(), s.entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    return id;
}

void FrameHooks::Remove(int id) {
    auto& e = State().entries;
    for (auto& entry : e) {
        if (entry.id == id) entry.hook = nullptr;  // dropped after the current run
    }
}

bool FrameHooks::Has(int id) {
    for (auto& e : State().entries) {
        if (e.id == id && e.hook) return true;
    }
    return false;
}

void FrameHooks::Run(FramePhase phase) {
    HookState& s = State();
    // Copy the ids first: a hook may add or remove hooks while the phase runs.
    std::vector<int> ids;
    for (auto& e : s.entries) {
        if (e.phase == phase && e.hook) ids.push_back(e.id);
    }
    for (int id : ids) {
        for (auto& e : s.entries) {
            if (e.id == id) {
                if (e.hook) {
                    Hook h = e.hook;  // the entry may move if the hook adds hooks
                    h();
                }
                break;
            }
        }
    }
    std::erase_if(s.entries, [](const Entry& e) { return !e.hook; });
}

void FrameHooks::Clear() {
    State().entries.clear();
}

}  // namespace engine
