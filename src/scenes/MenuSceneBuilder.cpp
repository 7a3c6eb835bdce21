/*
 * Assembles the menu scene in two passes: first it creates the stage, the managers and every page,
 * then it fills in the pointers between them. The second pass has to wait because the links run in
 * circles, for example from menu to garage and back. One loading overlay is shared by the garage
 * and the matching page, so it is created before both and moved to the end of the canvas
 * afterwards.
 */
#include "scenes/MenuSceneBuilder.h"

#include "menu/FullScreenController.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/MenuManager.h"
#include "menu/MultiPlayerPage.h"
#include "menu/SelectMultiLevel.h"
#include "menu/SelectProfile.h"
#include "menu/SettingPage.h"
#include "menu/UpgradePage.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GarageBuilder.h"
#include "scenes/GarageStageBuilder.h"
#include "scenes/LevelSelectionBuilder.h"
#include "scenes/LobbyBuilder.h"
#include "scenes/MainMenuBuilder.h"
#include "scenes/MenuPictures.h"
#include "scenes/MenuUi.h"
#include "scenes/ProfilePageBuilder.h"
#include "scenes/SoundManagerBuilder.h"
#include "scenes/UiFactory.h"

namespace br {

using F = UiFactory;

void MenuSceneBuilder::Build(Scene&) {
    // Built first because the garage page needs the stage's buses.
    const GarageStageBuilder::Stage stage = GarageStageBuilder::Build();
    SoundManager* sound = SoundManagerBuilder::Build();
    auto* manager = GameObject::Create("MenuManager")->AddComponent<MenuManager>();
    GameObject::Create("FullScreenController")->AddComponent<FullScreenController>();

    GameObject* canvas = F::Canvas("Canvas", 0);
    const MenuUi ui(canvas->transform(), sound);
    // Pages in drawing order: the settings go over the main menu, the overlay over all.
    SelectProfile* profile = ProfilePageBuilder::Build(ui);
    LevelSelectionPage* levels = LevelSelectionBuilder::Build(ui);
    GameObject* loading = LoadingOverlay(canvas->transform());
    UpgradePage* garage = GarageBuilder::Build(ui, stage.buses, loading);
    SelectMultiLevel* modes = LobbyBuilder::BuildModes(ui);
    MultiPlayerPage* lobby = LobbyBuilder::BuildMatching(ui, loading);
    Menu* menu = MainMenuBuilder::BuildMenu(ui, *manager, *profile);
    SettingPage* settings = MainMenuBuilder::BuildSettings(ui);
    // Later siblings draw on top, and the overlay was created before several pages. Moving it to
    // the last index, childCount - 1, must therefore follow the last page built: with 8 children
    // it goes to index 7.
    loading->transform()->SetSiblingIndex(canvas->transform()->childCount() - 1);

    // The menu, level and settings builders have already let their pages wake, so code that runs
    // on waking cannot rely on these links. The settings page is handed to the menu alone, and the
    // matching page to the garage alone.
    manager->_menu = menu;
    manager->_levelselectionpage = levels;
    manager->_upgradepage = garage;
    manager->_selectmultilevel = modes;
    menu->_levelselectionpage = levels;
    menu->_upgradepage = garage;
    menu->_settingpage = settings;
    profile->_menu = menu;
    levels->_upgradepage = garage;
    levels->_menu = menu;
    garage->_levelselection = levels;
    garage->_menu = menu;
    garage->_multiplayerpage = lobby;
}

GameObject* MenuSceneBuilder::LoadingOverlay(Transform* canvas) {
    GameObject* overlay = F::Stretched("LoadingPage", canvas);
    auto* backdrop = overlay->AddComponent<Image>();
    // This colour has full alpha, so the overlay hides the page beneath it completely.
    backdrop->color = MenuUi::Backdrop;
    Image* bus = MenuUi::Picture("Bus", overlay->transform(), F::Center, Vector2(0.0f, 60.0f),
                                 Vector2(160.0f), MenuPictures::BusSide(), F::Gold);
    bus->raycastTarget = false;
    F::Label("Text", overlay->transform(), F::Center, Vector2(0.0f, -60.0f), Vector2(600.0f, 80.0f),
             "LOADING...", 48);
    return overlay;
}

}  // namespace br
