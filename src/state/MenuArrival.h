#pragma once

namespace br {

// Where the menu scene opens when a race hands back to it. The race writes the flag under
// the name LevelCompletePage::IsFromLevelCom; it lives here so the menu reads it without
// knowing the race.
class MenuArrival {
public:
    // True after "next" on a result page: the menu opens on the level selection (single
    // player) or the multiplayer mode page instead of the main menu.
    static inline bool IsFromLevelCom = false;

    MenuArrival() = delete;
};

}  // namespace br
