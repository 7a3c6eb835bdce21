/*
 * Ends a failed level: opening the page shows the reason, hides the buses and reports the failure
 * through the race hooks, and both exits close it and load the menu scene. Open reads the reason
 * once, so it must be set beforehand.
 */
#include "race/LevelFailPage.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "race/IngameManager.h"
#include "race/LevelCompletePage.h"
#include "race/RaceHooks.h"
#include "race/RaceObjects.h"
#include "race/UIManager.h"
#include "state/SceneNames.h"

namespace br {

void LevelFailPage::Reflect(FieldVisitor& v) {
    v.Visit("Loading", Loading);
    v.Visit("Reason_Txt", Reason_Txt);
}

const OperationTable& LevelFailPage::Operations() const {
    static const OperationTable table = OperationTable::Of<LevelFailPage>({
        {"Open", &LevelFailPage::Open},
        {"Close", &LevelFailPage::Close},
        {"Next", &LevelFailPage::Next},
        {"Home", &LevelFailPage::Home},
        {"WatchVideo", &LevelFailPage::WatchVideo},
    });
    return table;
}

void LevelFailPage::Awake() {
    Obj = this;
    RaceObjects::Show(Loading, false);
}

void LevelFailPage::Open() {
    gameObject()->SetActive(true);
    if (Text* line = Reason_Txt.Get()) {
        line->text = FailReasonText(reason);
        line->gameObject()->SetActive(reason != FailReason::None);
    }
    // A level may have no opponent, so the list is tested before its first entry is read.
    if (IngameManager* level = IngameManager::Obj.Get()) {
        RaceObjects::Show(level->_player, false);
        if (!level->_ai.empty()) RaceObjects::Show(level->_ai[0], false);
    }
    // Calling an empty std::function throws, hence the test; ReportPage makes the same test for
    // its own slot.
    if (RaceHooks::LevelFail) RaceHooks::LevelFail();
    // The ad manager is always told level 1 here, whatever the level was.
    RaceHooks::ReportPage(RaceHooks::LF, 1, 0);
}

void LevelFailPage::Close() {
    gameObject()->SetActive(false);
}

void LevelFailPage::Next() {
    Close();
    if (UIManager::Obj) UIManager::Obj->ShowLoadingPage();
    // This flag is the one difference from Home. It is set before the load, so the menu scene can
    // find it on arrival.
    LevelCompletePage::IsFromLevelCom = true;
    RaceObjects::Show(Loading, true);
    SceneManager::LoadScene(SceneNames::Menu);
}

void LevelFailPage::Home() {
    Close();
    if (UIManager::Obj) UIManager::Obj->ShowLoadingPage();
    RaceObjects::Show(Loading, true);
    SceneManager::LoadScene(SceneNames::Menu);
}

}  // namespace br
