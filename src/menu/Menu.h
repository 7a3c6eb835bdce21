#pragma once

namespace br {

// The main menu page.
class Menu {
public:
    // True for single-player and time-trial play, false for the multiplayer race.
    static inline bool isSinglePlayer = true;
};

}  // namespace br
