/*
 * Holds the table of menu pages to look at and the routine that brings one on screen. Each entry
 * pairs a step that sets saved values and statics before the menu loads with one that opens the
 * page afterwards; either may be empty. ShowMenuPage clears what the previous shot left, then runs
 * the two steps around the scene load, so shots can be taken in any order within one process.
 */
#include "MenuPages.h"

#include "RaceWindow.h"
#include "menu/ControlsList.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/MenuManager.h"
#include "menu/SelectMultiLevel.h"
#include "menu/SelectProfile.h"
#include "menu/UpgradePage.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticRegistry.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Text.h"
#include "state/BestTimes.h"
#include "state/ControlBindings.h"
#include "state/MenuArrival.h"
#include "state/PrefKeys.h"
#include "state/SceneNames.h"
#include "state/StoreManager.h"

namespace br {

// Built on the first call and kept for the whole process, so callers may hold references to its
// entries.
const std::vector<MenuPageShot>& MenuPageShots() {
    static const std::vector<MenuPageShot> shots = {
        {"menu-main", [] { StoreManager::SET_COINS(1250); }, {}},
        {"menu-settings", {}, [] { Menu::Obj->OpenSettingPage(); }},
        {"menu-controls-capture",
         {},
         [] {
             Menu::Obj->OpenSettingPage();
             ControlsList::Obj->CaptureKey(0);
         }},
        // A rebound horn, and W refused for the brake as the page says it.
        {"menu-controls", [] { PrefsStore::SetString("KeyBinding_horn", "J"); },
         [] {
             Menu::Obj->OpenSettingPage();
             // Rebind is called directly instead of through a key press, so its message has to be
             // put on the label here.
             ControlsList::Obj->Message->text = ControlBindings::Rebind(1, KeyCode::W).message;
         }},
        {"menu-profile", [] { PrefsStore::SetString(PrefKeys::PlayerName, "Alex"); },
         [] {
             MenuManager::Obj->ShowSelectPic();
             SelectProfile::obj->Open();
             SelectProfile::obj->SelectPic(2);
         }},
        // Two levels completed, with their best times under their labels.
        {"menu-levels",
         [] {
             // Level 3 is unlocked but has no stored time, which shows an open level beside the
             // two completed ones.
             PrefsStore::SetInt(StoreManager::LEVELS_UNLOCK, 3);
             PrefsStore::SetInt(BestTimes::Key(1), 2342);
             PrefsStore::SetInt(BestTimes::Key(2), 12877);
         },
         [] { Menu::Obj->SinglePlayer(); }},
        {"menu-levels-page2", [] { PrefsStore::SetInt(StoreManager::LEVELS_UNLOCK, 7); },
         [] { Menu::Obj->SinglePlayer(); }},
        {"menu-garage", [] { StoreManager::SET_COINS(12000); },
         [] {
             // Walks through the pages in the order a player would, all within one frame; only the
             // garage is left to settle.
             Menu::Obj->SinglePlayer();
             LevelSelectionPage::Obj->SelectLevel(1);
             UpgradePage::Obj->NextClick();
         }},
        {"menu-modes",
         [] {
             // These statics steer the menu as it starts, so the page comes up by itself and needs
             // no open step.
             Menu::isSinglePlayer = false;
             MenuArrival::IsFromLevelCom = true;
             StoreManager::SET_COINS(3000);
         },
         {}},
        {"menu-matching-shuffle",
         [] {
             PrefsStore::SetString(PrefKeys::PlayerName, "Alex");
             SelectMultiLevel::BetAmount = 1000;
         },
         [] {
             Menu::Obj->MultiPlayer();
             UpgradePage::Obj->SelectBus();
         },
         1.0f},
        {"menu-matching",
         [] {
             PrefsStore::SetString(PrefKeys::PlayerName, "Alex");
             SelectProfile::SelectPicNum = 4;
             SelectMultiLevel::BetAmount = 1000;
         },
         [] {
             // Same path as the shuffle shot, but looked at 3.8 s after the bus is chosen instead
             // of 1.0 s.
             Menu::Obj->MultiPlayer();
             UpgradePage::Obj->SelectBus();
         },
         3.8f},
        {"menu-focus",
         {},
         [] {
             // Relies on the loaded menu having an object of this name with a Button on it.
             auto* button = GameObject::Find("TimeTrail")->GetComponent<Button>();
             FocusNavigator::Focus(button);
         }},
    };
    return shots;
}

void ShowMenuPage(RaceWindow& window, const MenuPageShot& shot) {
    // All three resets must come before prepare, which writes to the same statics and preferences;
    // later they would wipe its values. Clearing the focus keeps the highlight of an earlier shot
    // out of this one.
    StaticRegistry::ResetAll();
    PrefsStore::Close();
    FocusNavigator::Clear();
    if (shot.prepare) shot.prepare();
    // Coarse frames: only the last one is looked at, and the pages' motions end on time.
    constexpr float Frame = 0.1f;
    window.EnterScene(std::string(SceneNames::Menu));
    // Twelve frames for the menu to start, as the open steps use page objects that exist only once
    // the scene is loaded.
    window.Run(1.2f, Frame);
    if (shot.open) shot.open();
    window.Run(shot.settle, Frame);
}

}  // namespace br
