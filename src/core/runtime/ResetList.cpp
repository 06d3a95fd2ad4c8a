/*
 * Holds plain function pointers in one process-wide list, so a duplicate is found by comparing
 * addresses.
 */
#include "core/runtime/ResetList.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<ResetList::Reset>& Resets() {
    // Built on first use, so Add also works during static initialisation.
    static std::vector<ResetList::Reset> resets;
    return resets;
}
}  // namespace

void ResetList::Add(Reset reset) {
    auto& all = Resets();
    if (reset && std::find(all.begin(), all.end(), reset) == all.end()) all.push_back(reset);
}

void ResetList::RunAll() {
    const std::vector<Reset> all = Resets();  // a reset may add to the list
    for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)();
}
