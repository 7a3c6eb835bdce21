#pragma once

#include <string>

namespace br {

// The pages that report themselves to the ad placement manager; the values are part of the
// configuration and of the analytics events.
enum class PageType : int {
    Menu = 0,
    LvlSelection = 1,
    Upgrade = 2,
    InGame = 3,
    LC = 4,
    LF = 5,
    // A crash notice shown before the level-fail page.
    PreLF = 6,
};

// The value's name as log lines show it; a value outside the enumeration shows as its number.
inline std::string PageTypeName(PageType page) {
    switch (page) {
        case PageType::Menu:
            return "Menu";
        case PageType::LvlSelection:
            return "LvlSelection";
        case PageType::Upgrade:
            return "Upgrade";
        case PageType::InGame:
            return "InGame";
        case PageType::LC:
            return "LC";
        case PageType::LF:
            return "LF";
        case PageType::PreLF:
            return "PreLF";
    }
    return std::to_string(static_cast<int>(page));
}

}  // namespace br
