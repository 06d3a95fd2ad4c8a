/*
 * Decides from the list of network interfaces, without sending anything, unless a forced answer is
 * set.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {
namespace {
std::optional<bool>& Forced() {
    static std::optional<bool> forced;
    return forced;
}
}  // namespace

bool Reachability::IsReachable() {
    if (Forced()) return *Forced();
    ifaddrs* list = nullptr;
    // A failed query counts as not reachable.
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK);
        // An interface can be listed without an address, so the pointer is tested before its
        // family is read.
        bool ip = a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6);
        found = up && ip;
    }
    freeifaddrs(list);
    return found;
}

void Reachability::SetOverride(std::optional<bool> reachable) {
    Forced() = reachable;
}

}  // namespace engine
