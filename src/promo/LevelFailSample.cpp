/*
 * Records and hides itself on waking, then waits for the gameplay sample or the pre-fail notice to
 * open it through the static instance. Opening drops the panel in and reports the current level
 * with a score of 0. Each way out loads a scene.
 */
#include "promo/LevelFailSample.h"

#include "ads/AdManager.h"
#include "ads/PopUpMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "promo/InGameSample.h"
#include "state/SceneNames.h"

namespace br {

void LevelFailSample::Reflect(FieldVisitor& visitor) {
    visitor.Visit("PopUp", PopUp);
}

const OperationTable& LevelFailSample::Operations() const {
    static const OperationTable table = OperationTable::Of<LevelFailSample>({
        {"Open", &LevelFailSample::Open},
        {"RetryBtnClick", &LevelFailSample::RetryBtnClick},
        {"Close", &LevelFailSample::Close},
    });
    return table;
}

void LevelFailSample::Awake() {
    instance = this;
    gameObject()->SetActive(false);
}

void LevelFailSample::Open() {
    gameObject()->SetActive(true);
    PopUpMotion::DropIn(PopUp.Get(), PopUpRest);
    if (AdManager* ads = AdManager::instance.Get())
        ads->RunActions(PageType::LF, InGameSample::CurrentLvl, 0);
}

// Reloads the active scene without touching CurrentLvl, so the same level starts again.
void LevelFailSample::RetryBtnClick() {
    SceneManager::LoadScene(SceneManager::GetActiveScene().name());
}

void LevelFailSample::Close() {
    SceneManager::LoadScene(SceneNames::MenuSample);
}

}  // namespace br
