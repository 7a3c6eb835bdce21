#pragma once

#include <string_view>

namespace br {

// The game's category; it chooses the games document of the configuration server.
enum class GameCategory : int {
    Driving = 0,
    Simulation = 1,
    Action = 2,
    Racing = 3,
    Casual = 4,
    Tapping = 5,
    Match3 = 6,
    Other = 7,
};

// The games document of the category; empty for a value outside the enumeration.
inline std::string_view GameCategoryFile(GameCategory category) {
    switch (category) {
        case GameCategory::Driving:
            return "Driving.xml";
        case GameCategory::Simulation:
            return "Simulation.xml";
        case GameCategory::Action:
            return "Action.xml";
        case GameCategory::Racing:
            return "Racing.xml";
        case GameCategory::Casual:
            return "Casual.xml";
        case GameCategory::Tapping:
            return "Tapping.xml";
        case GameCategory::Match3:
            return "Match3.xml";
        case GameCategory::Other:
            return "Innovative.xml";
    }
    return {};
}

}  // namespace br
