#pragma once
// Network reachability: whether the machine has a network at all (an interface other than loopback
// that is up and has an address). Sends nothing. Tests and the debug panel can force the answer.

#include <optional>

namespace engine {

class Reachability {
public:
    static bool IsReachable();
    static void SetOverride(std::optional<bool> reachable);  // nothing: ask the system again
    static void Reset() { SetOverride(std::nullopt); }
};

}  // namespace engine
