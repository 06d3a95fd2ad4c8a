/*
 * Holds one process-wide list of layer names and ranks a name by its index in that list, so
 * reordering the list reorders drawing.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct LayerState {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> reported;
};

LayerState& State() {
    static LayerState s;
    return s;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    State().names = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() {
    return State().names;
}

int SortingLayers::Rank(std::string_view name) {
    LayerState& s = State();
    for (size_t i = 0; i < s.names.size(); ++i) {
        if (s.names[i] == name) return static_cast<int>(i);
    }
    if (s.reported.insert(std::string(name)).second)
        Log::Warning("unknown sorting layer: " + std::string(name));
    // The recursion ends at once because the list always contains "Default". With {"Back",
    // "Default"} an unknown name ranks 1, not 0.
    return Rank("Default");
}

void SortingLayers::Reset() {
    State() = {};
}

}  // namespace engine
