#pragma once

namespace br {

// Process-wide switch (the --offline flag): while on, every WebRequest started fails at once
// without touching the network, and Reachability reports NotReachable.
class OfflineMode {
public:
    static void Set(bool offline);
    static bool IsOn();
};

}  // namespace br
