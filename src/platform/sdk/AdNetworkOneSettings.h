#pragma once

#include "platform/sdk/AdViewer.h"

namespace br {

// How sandbox network one behaves; see docs/driver.md for the keys.
struct AdNetworkOneSettings {
    // Whether loads succeed, and after how many real seconds they end.
    bool LoadSucceeds = true;
    float LoadLatency = 1.0f;
    AdViewer Viewer = AdViewer::ClosesItself;
};

}  // namespace br
