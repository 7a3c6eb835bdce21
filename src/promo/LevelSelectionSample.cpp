/*
 * Stores the chosen level in the gameplay sample's static number and moves on by loading a scene.
 */
#include "promo/LevelSelectionSample.h"

#include "platform/core/SceneManager.h"
#include "promo/InGameSample.h"
#include "state/SceneNames.h"

namespace br {

const OperationTable& LevelSelectionSample::Operations() const {
    static const OperationTable table = [] {
        // Starts from the operations of the shared coins page, so its handlers stay reachable by
        // name beside this page's own.
        OperationTable t = CoinsOperations<LevelSelectionSample>();
        t.Extend(OperationTable::Of<LevelSelectionSample>({
            {"BackClick", &LevelSelectionSample::BackClick},
        }));
        t.Add("LevelClick", &LevelSelectionSample::LevelClick);
        return t;
    }();
    return table;
}

void LevelSelectionSample::Awake() {
    instance = this;
}

void LevelSelectionSample::Start() {
    StartPage(PageType::LvlSelection);
}

void LevelSelectionSample::LevelClick(int n) {
    // Being static, the number outlives this scene and is still there when the gameplay sample
    // starts.
    InGameSample::CurrentLvl = n;
    SceneManager::LoadScene(SceneNames::UpgradeSample);
}

void LevelSelectionSample::BackClick() {
    SceneManager::LoadScene(SceneNames::MenuSample);
}

}  // namespace br
