#pragma once

namespace br {

class LevelSelectionPage;
class MenuUi;

// The level selection: fifteen level buttons on three pages of five, in a strip seen through
// a masked window, with next and previous arrows and a back button.
//
// The pages sit PageSpacing apart inside AllLevels, so the strip offsets the page uses
// (LevelsParent at 0 / -1212 / -2400, AllLevels at 0 / -1190) each show one whole page.
class LevelSelectionBuilder {
public:
    static constexpr int LevelCount = 15;
    static constexpr int LevelsPerPage = 5;
    static constexpr float PageSpacing = 1200.0f;

    static LevelSelectionPage* Build(const MenuUi& ui);

    LevelSelectionBuilder() = delete;
};

}  // namespace br
