/*
 * Links the garage test page to its neighbours: starting reports the Upgrade page, and two
 * operations load the gameplay or the level selection sample. The operation table begins with the
 * shared coin operations of the base page and is extended with these two, so both sets can be
 * called by name.
 */
#include "promo/UpgradeSample.h"

#include "platform/core/SceneManager.h"
#include "state/SceneNames.h"

namespace br {

const OperationTable& UpgradeSample::Operations() const {
    static const OperationTable table = [] {
        OperationTable t = CoinsOperations<UpgradeSample>();
        t.Extend(OperationTable::Of<UpgradeSample>({
            {"CarClick", &UpgradeSample::CarClick},
            {"BackClick", &UpgradeSample::BackClick},
        }));
        return t;
    }();
    return table;
}

void UpgradeSample::Awake() {
    instance = this;
}

void UpgradeSample::Start() {
    StartPage(PageType::Upgrade);
}

void UpgradeSample::CarClick() {
    SceneManager::LoadScene(SceneNames::InGameSample);
}

void UpgradeSample::BackClick() {
    SceneManager::LoadScene(SceneNames::LevelSelectionSample);
}

}  // namespace br
