#pragma once

#include <optional>
#include <string_view>

namespace br {

// Who closes a sandbox ad. Headless runs and the driver have nobody at the screen, so there
// the viewer closes each ad itself once it may; in a window a player presses close.
enum class AdViewer : int {
    // Closes the ad 1 second after it may be closed: an interstitial 1 s after its close button
    // appears, a video 1 s after its end.
    ClosesItself = 0,
    // Never closes; the ad stays until its close button is pressed.
    Waits = 1,
    // Closes as soon as it can: an interstitial when its close button appears, a video 1 s in,
    // before its end.
    ClosesEarly = 2,
};

std::string_view AdViewerName(AdViewer viewer);
// The viewer of that name (any letter case); nullopt for any other text.
std::optional<AdViewer> AdViewerNamed(std::string_view name);

}  // namespace br
