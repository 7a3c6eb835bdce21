/*
 * Asks whether to quit and holds game time still meanwhile: Open sets the time scale to 0, Close
 * sets it back to 1, and both answers end in Close.
 */
#include "race/IngamQuitPage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "race/UIManager.h"

namespace br {

const OperationTable& IngamQuitPage::Operations() const {
    static const OperationTable table = OperationTable::Of<IngamQuitPage>({
        {"Open", &IngamQuitPage::Open},
        {"Close", &IngamQuitPage::Close},
        {"YesClick", &IngamQuitPage::YesClick},
        {"NoClick", &IngamQuitPage::NoClick},
    });
    return table;
}

void IngamQuitPage::Awake() {
    Obj = this;
}

void IngamQuitPage::Open() {
    gameObject()->SetActive(true);
    Time::SetTimeScale(0.0f);
}

void IngamQuitPage::Close() {
    gameObject()->SetActive(false);
    Time::SetTimeScale(1.0f);
}

void IngamQuitPage::NoClick() {
    Close();
}

void IngamQuitPage::YesClick() {
    if (UIManager::Obj) UIManager::Obj->ShowLevelFail(FailReason::Quit);
    // Comes last, so the time scale is 1 afterwards whatever ShowLevelFail set.
    Close();
}

}  // namespace br
