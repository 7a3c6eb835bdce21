#pragma once

#include "platform/core/Component.h"

namespace br {

class Menu;
class UpgradePage;

// The level selection: fifteen level buttons in pages of five, each marked locked or unlocked
// from "LEVELSUNLOCK", scrolled to the page of the newest unlocked level. Choosing an unlocked
// level records it and opens the garage.
//
// Builder: every direct child of AllLevels is the button of the next level; among its own
// children, "Text" carries a label, "Level_Lock" and "Level_Unlock" are the two markers, and
// an optional "BestTime" label under "Text" shows an unlocked level's best time.
// AllLevels sits inside LevelsParent.
class LevelSelectionPage final : public Component {
    BR_COMPONENT(LevelSelectionPage)

public:
    static inline Ref<LevelSelectionPage> Obj;
    Ref<UpgradePage> _upgradepage;
    // The level to play, numbered from 1.
    static inline int CurrentLevel = 2;
    // Shifted sideways to show the page of the newest unlocked level.
    Ref<GameObject> LevelsParent;
    // Counted from AllLevels on every refresh.
    int totallevels = 0;
    // The unlocked count during a refresh; 0 between refreshes.
    int unlokedlevelcount = 0;
    Ref<Menu> _menu;
    // The container of the level buttons, level 1 first; slides between two positions.
    Ref<GameObject> AllLevels;
    // The button examined during a refresh.
    Ref<GameObject> LevelnumberObj;

    // Local x of LevelsParent for the pages of levels 1-5, 6-10 and 11-15.
    static constexpr float FirstPageX = 0.0f;
    static constexpr float SecondPageX = -1212.0f;
    static constexpr float ThirdPageX = -2400.0f;
    // Local x of AllLevels after NextLevels and PreviusLevel.
    static constexpr float NextLevelsX = -1190.0f;
    static constexpr float PreviusLevelX = 0.0f;

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;
    // Records the page and creates "LEVELSUNLOCK" = 1 when missing.
    void Awake() override;
    void Start() override;

    // Shows the page refreshed and starts the level-selection music.
    void Open();
    void Close();
    // The refresh: labels, lock markers and the strip position.
    void AssignLocks();
    // Plays level `Index` (from 1) if it is unlocked; a locked level does nothing.
    void SelectLevel(int Index);
    void NextLevels();
    void PreviusLevel();
    void OpenMenuPage();
    void OpenUpgrade();

    // LevelsParent's local x for `unlocked` levels.
    static float PageX(int unlocked);

private:
    void MarkButton(GameObject& button, int index, int unlocked, bool singlePlayer);
    void SlideTo(float x);
};

}  // namespace br
