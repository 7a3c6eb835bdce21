/*
 * Build nests the level selection as a masked window, LevelsParent inside it and AllLevels inside
 * that, with every level button at a fixed x in AllLevels. Pages change by moving the two strips,
 * not the buttons. Buttons and arrows reach LevelSelectionPage through operation names given as
 * strings, and LevelPageArrows is handed the page and both arrows so it can show or hide them. The
 * page is woken and closed last, once the whole tree stands.
 */
#include "scenes/LevelSelectionBuilder.h"

#include <string>

#include "menu/LevelSelectionPage.h"
#include "menu/ScaleObj.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "scenes/LevelPageArrows.h"
#include "scenes/MenuPictures.h"
#include "scenes/MenuUi.h"
#include "scenes/UiFactory.h"

namespace br {
namespace {

using F = UiFactory;

constexpr Vector2 LevelButton{150.0f, 220.0f};
// 20 units more than a button's width, which is the gap between neighbours. Five columns span 4 *
// 170 + 150 = 830 units, inside the window's 880.
constexpr float LevelColumn = 170.0f;
// Wide enough for one page of five, narrow enough to hide the neighbouring pages.
constexpr Vector2 Window{880.0f, 260.0f};
constexpr Color Unlocked{0.16f, 0.60f, 0.32f, 1.0f};
constexpr Color Locked{0.02f, 0.03f, 0.06f, 0.72f};

// One level button: the unlocked face, its label and the lock over both.
void BuildLevelButton(const MenuUi& ui, LevelSelectionPage& page, Transform* levels, int level) {
    const int index = level - 1;
    // Whole-number division picks the page and the remainder the column, 0 to 4, with column 2 at
    // the page's centre. Level 7 has index 6, so page 1 and column 1: x = 1200 + (1 - 2) * 170 =
    // 1030.
    const float x =
        static_cast<float>(index / LevelSelectionBuilder::LevelsPerPage) *
            LevelSelectionBuilder::PageSpacing +
        (static_cast<float>(index % LevelSelectionBuilder::LevelsPerPage) - 2.0f) * LevelColumn;
    // SelectLevel receives the level counted from 1, not the index.
    Button* button =
        ui.TextButton("SelectLevel_" + std::to_string(level), levels, F::Center, Vector2(x, 0.0f),
                      LevelButton, "", MenuUi::Card, &page, "SelectLevel", level);
    Transform* face = button->transform();

    Image* open = F::Panel("Level_Unlock", face, F::Center, Vector2(0.0f), LevelButton, Unlocked);
    // The pictures laid over the button take no part in press detection, so the button itself is
    // what gets hit.
    open->raycastTarget = false;
    Image* bus = MenuUi::Picture("Bus", open->transform(), F::Center, Vector2(0.0f, 25.0f),
                                 Vector2(110.0f), MenuPictures::BusSide());
    bus->raycastTarget = false;

    // The level's number, and its best time under it once there is one.
    F::Label("Text", face, F::BottomCenter, Vector2(0.0f, 32.0f), Vector2(144.0f, 40.0f), "", 24);
    F::Label("BestTime", face, F::BottomCenter, Vector2(0.0f, 6.0f), Vector2(144.0f, 26.0f), "", 18,
             TextAnchor::MiddleCenter, F::Gold)
        ->gameObject()
        ->SetActive(false);

    // Built after the labels because later siblings draw over earlier ones: the lock dims the
    // number and the time as well as the face.
    Image* lock = F::Panel("Level_Lock", face, F::Center, Vector2(0.0f), LevelButton, Locked);
    lock->raycastTarget = false;
    Image* padlock = MenuUi::Picture("Padlock", lock->transform(), F::Center, Vector2(0.0f, 20.0f),
                                     Vector2(96.0f), MenuPictures::Padlock());
    padlock->raycastTarget = false;
}

// One string serves as both the object's name and the operation called on the page, so changing
// its spelling changes the call too. The two arrows mirror each other, each 24 units in from its
// own edge.
Button* Arrow(const MenuUi& ui, Transform* root, LevelSelectionPage& page, bool left) {
    const char* operation = left ? "PreviusLevel" : "NextLevels";
    Button* arrow = ui.IconButton(operation, root, left ? Vector2(0.0f, 0.5f) : Vector2(1.0f, 0.5f),
                                  Vector2(left ? 24.0f : -24.0f, -10.0f), 84.0f,
                                  MenuPictures::Chevron(left), F::Orange, &page, operation);
    arrow->gameObject()->AddComponent<ScaleObj>();
    return arrow;
}

}  // namespace

LevelSelectionPage* LevelSelectionBuilder::Build(const MenuUi& ui) {
    GameObject* object = ui.Page("_levelselectionpage", true);
    auto* page = object->AddComponent<LevelSelectionPage>();
    Transform* root = object->transform();

    // The window onto the strip; LevelsParent picks the page, AllLevels slides within it.
    GameObject* window = F::Element("LevelsWindow", root, F::Center, Vector2(0.0f, -10.0f), Window);
    window->AddComponent<RectMask>();
    GameObject* strip =
        F::Element("LevelsParent", window->transform(), F::Center, Vector2(0.0f), Vector2(0.0f));
    GameObject* levels =
        F::Element("AllLevels", strip->transform(), F::Center, Vector2(0.0f), Vector2(0.0f));
    page->LevelsParent = strip;
    page->AllLevels = levels;
    for (int level = 1; level <= LevelCount; ++level)
        BuildLevelButton(ui, *page, levels->transform(), level);

    ui.Title(root, "SELECT LEVEL");
    ui.BackButton(root, page, "OpenMenuPage");
    ui.CoinCounter(root);
    auto* arrows = object->AddComponent<LevelPageArrows>();
    arrows->page = page;
    arrows->previous = Arrow(ui, root, *page, true)->gameObject();
    arrows->next = Arrow(ui, root, *page, false)->gameObject();
    MenuUi::WakeClosed(object);
    return page;
}

}  // namespace br
