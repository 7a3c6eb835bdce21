/*
 * Each mode choice sets the static isSinglePlayer, opens the next page and closes the menu. The
 * flag outlives the page, and other code reads it later: the level selection for its locks,
 * HideObject at its start and MenuManager to pick the page to arrive on.
 */
#include "menu/Menu.h"

#include "menu/LevelSelectionPage.h"
#include "menu/SettingPage.h"
#include "menu/SoundManager.h"
#include "menu/UpgradePage.h"
#include "platform/core/GameObject.h"

namespace br {

void Menu::Reflect(FieldVisitor& v) {
    v.Visit("_levelselectionpage", _levelselectionpage);
    v.Visit("_upgradepage", _upgradepage);
    v.Visit("_settingpage", _settingpage);
}

const OperationTable& Menu::Operations() const {
    static const OperationTable table = OperationTable::Of<Menu>({
        {"Open", &Menu::Open},
        {"Close", &Menu::Close},
        {"SinglePlayer", &Menu::SinglePlayer},
        {"TimeTrail", &Menu::TimeTrail},
        {"MultiPlayer", &Menu::MultiPlayer},
        {"OpenSettingPage", &Menu::OpenSettingPage},
    });
    return table;
}

void Menu::Awake() {
    Obj = this;
}

void Menu::Open() {
    gameObject()->SetActive(true);
    // Without a sound manager the menu still opens, but starts no music.
    if (SoundManager* sound = SoundManager::staticscript_soundMgr.Get()) sound->MenuMusic();
}

void Menu::Close() {
    gameObject()->SetActive(false);
}

void Menu::SinglePlayer() {
    // Set before Open, because the level page picks its unlocked count by this flag while it
    // opens.
    isSinglePlayer = true;
    if (LevelSelectionPage* page = _levelselectionpage.Get()) page->Open();
    Close();
}

void Menu::TimeTrail() {
    SinglePlayer();
}

void Menu::MultiPlayer() {
    isSinglePlayer = false;
    if (UpgradePage* page = _upgradepage.Get()) page->Open();
    Close();
}

void Menu::OpenSettingPage() {
    if (SettingPage* page = _settingpage.Get()) page->Open();
}

}  // namespace br
