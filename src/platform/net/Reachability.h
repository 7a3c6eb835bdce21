#pragma once

#include <optional>

namespace br {

// How the internet can be reached, as the game asks about it.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,  // mobile data; never reported on a desktop
    ReachableViaLocalAreaNetwork,    // wifi or cable
};

// Reports the reachability from the machine's network interfaces; no server is probed.
// A desktop counts as reachable via local network when any non-loopback interface with an
// IPv4 or IPv6 address is up.
class Reachability {
public:
    // OfflineMode wins over everything; then the override; then the interfaces.
    static NetworkReachability Current();
    // Forces the answer (tests); nullopt goes back to reading the interfaces.
    static void SetOverride(std::optional<NetworkReachability> reachability);
    static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
};

}  // namespace br
