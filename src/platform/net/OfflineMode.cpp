/*
 * Keeps the switch in one atomic, so any thread may set or read it.
 */
#include "platform/net/OfflineMode.h"

#include <atomic>

namespace br {

namespace {
std::atomic<bool> offline{false};
}  // namespace

void OfflineMode::Set(bool isOffline) {
    offline.store(isOffline);
}

bool OfflineMode::IsOn() {
    return offline.load();
}

}  // namespace br
