#pragma once

#include <optional>
#include <string_view>

namespace br {

// What a network-two show reports when it is over.
enum class AdShowResult : int {
    Failed = 0,    // nothing could be shown
    Skipped = 1,   // shown, but closed before its end
    Finished = 2,  // shown to its end
};

std::string_view AdShowResultName(AdShowResult result);
// The result of that name (any letter case); nullopt for any other text.
std::optional<AdShowResult> AdShowResultNamed(std::string_view name);

}  // namespace br
