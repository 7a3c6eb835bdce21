/*
 * Shows the reward, reports the finished level to the ad manager and leaves by loading a scene.
 * Awake must run before anything can open the page, because it records the instance that the
 * gameplay sample looks up. Next and retry both reload the active scene and differ only in whether
 * the static level number moves first. A rewarded video changes the reward in place and refreshes
 * its label.
 */
#include "promo/LevelCompleteSample.h"

#include <climits>
#include <string>

#include "ads/AdManager.h"
#include "ads/PopUpMotion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "promo/InGameSample.h"
#include "state/SceneNames.h"

namespace br {

void LevelCompleteSample::Reflect(FieldVisitor& visitor) {
    visitor.Visit("PopUp", PopUp);
    visitor.Visit("CoinsTxt", CoinsTxt);
    visitor.Visit("LvlCompleteCoins", LvlCompleteCoins);
    visitor.Visit("DoubleRewardBtn", DoubleRewardBtn);
    visitor.Visit("score", score);
}

const OperationTable& LevelCompleteSample::Operations() const {
    static const OperationTable table = OperationTable::Of<LevelCompleteSample>({
        {"Open", &LevelCompleteSample::Open},
        {"NextBtnClick", &LevelCompleteSample::NextBtnClick},
        {"RetryBtnClick", &LevelCompleteSample::RetryBtnClick},
        {"Close", &LevelCompleteSample::Close},
        {"WatchVideoDoubleReward", &LevelCompleteSample::WatchVideoDoubleReward},
    });
    return table;
}

void LevelCompleteSample::Awake() {
    instance = this;
    gameObject()->SetActive(false);
}

void LevelCompleteSample::Open() {
    gameObject()->SetActive(true);
    // The label is rewritten at each opening, so it shows the current reward rather than the text
    // the scene was built with.
    RefreshReward();
    PopUpMotion::DropIn(PopUp.Get(), PopUpRest);
    if (AdManager* ads = AdManager::instance.Get())
        ads->RunActions(PageType::LC, InGameSample::CurrentLvl, score);
}

void LevelCompleteSample::RefreshReward() {
    if (Text* label = CoinsTxt.Get()) label->text = "Reward:" + std::to_string(LvlCompleteCoins);
}

void LevelCompleteSample::NextBtnClick() {
    // The level is raised before the reload so that the new gameplay sample starts with it. At
    // INT_MAX it stays put, since a signed overflow would be undefined.
    if (InGameSample::CurrentLvl < INT_MAX) ++InGameSample::CurrentLvl;
    SceneManager::LoadScene(SceneManager::GetActiveScene().name());
}

void LevelCompleteSample::RetryBtnClick() {
    SceneManager::LoadScene(SceneManager::GetActiveScene().name());
}

void LevelCompleteSample::Close() {
    SceneManager::LoadScene(SceneNames::MenuSample);
}

void LevelCompleteSample::WatchVideoDoubleReward() {
    AdManager* ads = AdManager::instance.Get();
    if (!ads) return;
    // The video can end after this page is gone, so the callback holds a Ref and checks it before
    // touching the page.
    ads->ShowRewardVideoWithCallback([self = Ref<LevelCompleteSample>(this)](bool rewarded) {
        if (!self || !rewarded) return;
        // Doubles without overflow: 1000 becomes 2000, and 1073741823 (INT_MAX / 2) becomes
        // 2147483646. Anything larger is held at INT_MAX.
        self->LvlCompleteCoins =
            self->LvlCompleteCoins > INT_MAX / 2 ? INT_MAX : 2 * self->LvlCompleteCoins;
        self->RefreshReward();
    });
}

}  // namespace br
