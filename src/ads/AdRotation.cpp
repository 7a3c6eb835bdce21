/*
 * Steps a position through a list of codes and reads it with bounds checks; the interstitial and
 * video rotations share this code.
 */
#include "ads/AdRotation.h"

namespace br {

void AdRotation::Advance(const std::vector<int>& list, int& index, int& checkCount) {
    while (true) {
        ++checkCount;
        ++index;
        if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
        if (list.empty()) return;
        // With {1, 0, 0, 4} from index 0, index 1 is skipped but index 2 is kept, 0 and all,
        // because the count is then 2.
        if (list[static_cast<std::size_t>(index)] != 0 || checkCount >= 2) return;
    }
}

std::optional<int> AdRotation::EntryAt(const std::vector<int>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}

}  // namespace br
