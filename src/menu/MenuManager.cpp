/*
 * Start picks the arrival page, and ShowMenu, ShowUpgrade and Levelselection change pages later by
 * closing the four known pages and opening one. Each page is reached through a reference that may
 * be empty, in which case that step is skipped. Obj gives other pages access to the switcher;
 * SelectMultiLevel uses it to reach the garage and to go back to the main menu.
 */
#include "menu/MenuManager.h"

#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/SelectMultiLevel.h"
#include "menu/UpgradePage.h"
#include "state/MenuArrival.h"

namespace br {

void MenuManager::Reflect(FieldVisitor& v) {
    v.Visit("_menu", _menu);
    v.Visit("_levelselectionpage", _levelselectionpage);
    v.Visit("_upgradepage", _upgradepage);
    v.Visit("_selectmultilevel", _selectmultilevel);
}

const OperationTable& MenuManager::Operations() const {
    static const OperationTable table = OperationTable::Of<MenuManager>({
        {"HideAll", &MenuManager::HideAll},
        {"ShowMenu", &MenuManager::ShowMenu},
        {"ShowUpgrade", &MenuManager::ShowUpgrade},
        {"Levelselection", &MenuManager::Levelselection},
        {"ShowMultiLevel", &MenuManager::ShowMultiLevel},
        {"ShowSelectPic", &MenuManager::ShowSelectPic},
    });
    return table;
}

void MenuManager::Awake() {
    Obj = this;
}

void MenuManager::Start() {
    // Since isSinglePlayer is static, the mode chosen before the race is still known here after
    // the scene change.
    if (!MenuArrival::IsFromLevelCom) {
        if (Menu* menu = _menu.Get()) menu->Open();
    } else if (Menu::isSinglePlayer) {
        if (LevelSelectionPage* levels = _levelselectionpage.Get()) levels->Open();
    } else if (SelectMultiLevel* modes = _selectmultilevel.Get()) {
        modes->Open();
    }
}

void MenuManager::HideAll() {
    if (Menu* menu = _menu.Get()) menu->Close();
    if (UpgradePage* garage = _upgradepage.Get()) garage->Close();
    if (LevelSelectionPage* levels = _levelselectionpage.Get()) levels->Close();
    if (SelectMultiLevel* modes = _selectmultilevel.Get()) modes->Close();
}

void MenuManager::ShowMenu() {
    // HideAll comes first because it closes the main menu too; the other order would hide the page
    // just opened.
    HideAll();
    if (Menu* menu = _menu.Get()) menu->Open();
}

void MenuManager::ShowUpgrade() {
    HideAll();
    if (UpgradePage* garage = _upgradepage.Get()) garage->Open();
}

void MenuManager::Levelselection() {
    HideAll();
    if (LevelSelectionPage* levels = _levelselectionpage.Get()) levels->Open();
}

void MenuManager::ShowMultiLevel() {
    if (SelectMultiLevel* modes = _selectmultilevel.Get()) modes->Open();
}

void MenuManager::ShowSelectPic() {
    HideAll();
}

}  // namespace br
