#pragma once

#include <functional>
#include <string>
#include <vector>

namespace br {

class RaceWindow;

// Every page of the menu scene as a player reaches it, for screenshots and layout tests.
struct MenuPageShot {
    std::string name;
    // Before the menu loads: saved progress and the values the race hands back.
    std::function<void()> prepare;
    // Once the menu has settled: opens the page through the pages' own operations.
    std::function<void()> open;
    // Seconds to let the page settle before it is looked at.
    float settle = 1.5f;
};

const std::vector<MenuPageShot>& MenuPageShots();

// Loads the menu fresh (launch defaults, empty saved progress), then prepares, opens and
// settles the page in the window.
void ShowMenuPage(RaceWindow& window, const MenuPageShot& shot);

}  // namespace br
