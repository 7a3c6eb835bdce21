#pragma once

namespace br {

// The level-complete page.
class LevelCompletePage {
public:
    // Set by "next" on the result pages, so the menu opens where the player left it.
    static inline bool IsFromLevelCom = false;
};

}  // namespace br
