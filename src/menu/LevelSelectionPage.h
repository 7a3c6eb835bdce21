#pragma once

namespace br {

// The level selection page.
class LevelSelectionPage {
public:
    // The level to play, numbered from 1.
    static inline int CurrentLevel = 2;
};

}  // namespace br
