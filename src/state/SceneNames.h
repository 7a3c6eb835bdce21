#pragma once

#include <string_view>

namespace br {

// The game's scenes. The start-up scene is loaded by the platform at launch and is only ever
// addressed by its build index; the others are loaded by name.
struct SceneNames {
    static constexpr std::string_view Startup = "Startup";
    static constexpr int StartupIndex = 0;
    static constexpr std::string_view Menu = "Menu";
    static constexpr int MenuIndex = 1;
    static constexpr std::string_view Race = "Theme_1";
    // The ad test flow, reached only from the command line (--scene) and from one another.
    static constexpr std::string_view MenuSample = "MenuSample";
    static constexpr std::string_view LevelSelectionSample = "LevelSelectionSample";
    static constexpr std::string_view UpgradeSample = "UpgradeSample";
    static constexpr std::string_view InGameSample = "InGameSample";
    static constexpr std::string_view AdsCheckPage = "AdsCheckPage";
};

}  // namespace br
