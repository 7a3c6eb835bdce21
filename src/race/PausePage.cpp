/*
 * Opening shows the page, raises UIManager's pause flag and stops the time scale, and closing
 * undoes all three. Continue, retry and home all pass through Close, so play resumes or a new
 * scene is requested only after the page is hidden.
 */
#include "race/PausePage.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "race/RaceObjects.h"
#include "race/UIManager.h"
#include "state/SceneNames.h"

namespace br {

void PausePage::Reflect(FieldVisitor& v) {
    v.Visit("Loading", Loading);
}

const OperationTable& PausePage::Operations() const {
    static const OperationTable table = OperationTable::Of<PausePage>({
        {"Open", &PausePage::Open},
        {"Close", &PausePage::Close},
        {"ContinueGame", &PausePage::ContinueGame},
        {"Retry", &PausePage::Retry},
        {"Home", &PausePage::Home},
    });
    return table;
}

void PausePage::Awake() {
    Obj = this;
}

void PausePage::Open() {
    gameObject()->SetActive(true);
    // Without a UIManager the page still shows, but time keeps running.
    if (UIManager::Obj) {
        UIManager::Obj->isGamePaused = true;
        Time::SetTimeScale(0.0f);
    }
}

void PausePage::Close() {
    gameObject()->SetActive(false);
    if (UIManager::Obj) {
        UIManager::Obj->isGamePaused = false;
        Time::SetTimeScale(1.0f);
    }
}

void PausePage::ContinueGame() {
    Close();
}

void PausePage::Retry() {
    Leave(SceneNames::Race);
}

void PausePage::Home() {
    Leave(SceneNames::Menu);
}

void PausePage::Leave(std::string_view scene) {
    // Runs before the load request so the time scale set to 0 by Open is not left in force.
    Close();
    if (UIManager::Obj) UIManager::Obj->ShowLoadingPage();
    SceneManager::LoadScene(scene);
    RaceObjects::Show(Loading, true);
}

}  // namespace br
