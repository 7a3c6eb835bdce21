#pragma once

#include <functional>
#include <string>
#include <vector>

namespace br {

class RaceWindow;

// Every promotion page and every scene of the ad test flow as a player or a developer meets
// them, for screenshots and layout tests.
struct PromoPageShot {
    std::string name;
    // The scene the shot starts in: the start-up scene (a returning player, whose start-up
    // goes on to the menu) or a scene of the ad test flow.
    std::string scene;
    // Once there: brings the page on screen.
    std::function<void(RaceWindow&)> open;
    // Seconds to let it settle before it is looked at.
    float settle = 3.5f;
};

const std::vector<PromoPageShot>& PromoPageShots();

// Starts the game fresh (launch defaults, saved progress in memory, the configuration's
// pictures as the example server serves them), then opens and settles the page in the window.
void ShowPromoPage(RaceWindow& window, const PromoPageShot& shot);

}  // namespace br
