#pragma once

#include "platform/sdk/AdShowResult.h"
#include "platform/sdk/AdViewer.h"

namespace br {

// How sandbox network two behaves; see docs/driver.md for the keys.
struct AdNetworkTwoSettings {
    bool Supported = true;
    // Whether placements become ready at all, and how many real seconds that takes after
    // initialising and after each show.
    bool Ready = true;
    float LoadLatency = 1.0f;
    // What a show reports when its ad has run its course; a video closed before its end
    // reports Skipped whatever this says, and Failed shows nothing at all.
    AdShowResult ShowResult = AdShowResult::Finished;
    AdViewer Viewer = AdViewer::ClosesItself;
};

}  // namespace br
