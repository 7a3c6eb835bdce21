#pragma once

#include <functional>
#include <string>
#include <vector>

namespace br {

class RaceWindow;

// Every reward pop-up and both sandbox ad pages as a player meets them, for screenshots and
// layout tests.
struct AdPageShot {
    std::string name;
    // A first start shows the welcome gift over the start-up screen; later starts go on to the
    // menu.
    bool firstStart = false;
    // Once the start-up has reached the menu (or, on a first start, its screen): takes the
    // player where the page appears and opens it.
    std::function<void(RaceWindow&)> open;
    // Seconds to let it settle before it is looked at.
    float settle = 4.5f;
};

const std::vector<AdPageShot>& AdPageShots();

// Starts the game fresh (launch defaults, saved progress in memory) through the start-up scene,
// then opens and settles the page in the window.
void ShowAdPage(RaceWindow& window, const AdPageShot& shot);

}  // namespace br
