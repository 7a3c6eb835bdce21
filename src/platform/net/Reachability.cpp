/*
 * Answers from the first source that has a say: offline mode, a forced value, then the interface
 * list, which is read anew on each such call.
 */
#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/net/OfflineMode.h"

namespace br {

namespace {

std::optional<NetworkReachability> forced;

bool HasUpNonLoopbackInterface() {
    ifaddrs* interfaces = nullptr;
    // If the list cannot be read, the machine counts as not reachable.
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    // An interface is listed once per address, so an entry of another family does not rule it out;
    // the loop stops at the first match.
    for (const ifaddrs* entry = interfaces; entry != nullptr && !found; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr) continue;
        const int family = entry->ifa_addr->sa_family;
        const bool up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        const bool loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        found = up && !loopback && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

NetworkReachability Reachability::Current() {
    if (OfflineMode::IsOn()) return NetworkReachability::NotReachable;
    if (forced) return *forced;
    return HasUpNonLoopbackInterface() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                       : NetworkReachability::NotReachable;
}

void Reachability::SetOverride(std::optional<NetworkReachability> reachability) {
    forced = reachability;
}

}  // namespace br
