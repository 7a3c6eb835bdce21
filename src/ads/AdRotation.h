#pragma once

#include <optional>
#include <vector>

namespace br {

// One step through a rotation list of network codes (0 marks a turn to skip). The ad manager
// keeps the list, the position and the step counter in its own fields and moves them here.
class AdRotation {
public:
    // Moves to the next position, wrapping at the end, and once more when the position reached
    // holds 0 and `checkCount` is still below 2. Callers set `checkCount` to 0 first, so an
    // advance never skips more than one 0. An empty list leaves the position at 0.
    static void Advance(const std::vector<int>& list, int& index, int& checkCount);
    // The code at `index`, or nullopt when the index is outside the list (a list shortened
    // by the configuration before the rotation was restarted).
    static std::optional<int> EntryAt(const std::vector<int>& list, int index);

    AdRotation() = delete;
};

}  // namespace br
