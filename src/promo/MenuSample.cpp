/*
 * Turns each menu button into one ad manager call or one scene load. Calls into the manager are
 * skipped when there is none, so the menu also works without ads. Starting the page refreshes the
 * coins and launches a coroutine that reports the menu later. The rewarded video with a callback
 * is the one path that comes back here, paying coins and then announcing them.
 */
#include "promo/MenuSample.h"

#include "ads/AdManager.h"
#include "ads/CoinsAddedPopUp.h"
#include "platform/core/SceneManager.h"
#include "promo/SampleBalance.h"
#include "state/SceneNames.h"

namespace br {

const OperationTable& MenuSample::Operations() const {
    static const OperationTable table = [] {
        OperationTable t = OperationTable::Of<MenuSample>({
            {"PlayClick", &MenuSample::PlayClick},
            {"WatchVideo", &MenuSample::WatchVideo},
            {"ShowAd", &MenuSample::ShowAd},
            {"ShowRewardVideoAd", &MenuSample::ShowRewardVideoAd},
            {"LBClick", &MenuSample::LBClick},
            {"ACHClick", &MenuSample::ACHClick},
            {"SubmitScore", &MenuSample::SubmitScore},
            {"MoreGamesClick", &MenuSample::MoreGamesClick},
            {"AdsCheckButtonClick", &MenuSample::AdsCheckButtonClick},
            {"FBLoginClick", &MenuSample::FBLoginClick},
            {"FBShareClick", &MenuSample::FBShareClick},
        });
        // AddCoins takes an amount, so it is added apart from the argumentless entries.
        t.Add("AddCoins", &MenuSample::AddCoins);
        return t;
    }();
    return table;
}

void MenuSample::Start() {
    RefreshCoins();
    StartCoroutine(ReportMenu());
}

Routine MenuSample::ReportMenu() {
    co_await WaitForSeconds(ReportDelay);
    // The manager is looked up after the wait, so one created during the delay is still found.
    if (AdManager* ads = AdManager::instance.Get()) ads->RunActions(PageType::Menu, 1, 0);
}

void MenuSample::PlayClick() {
    SceneManager::LoadScene(SceneNames::LevelSelectionSample);
}

void MenuSample::WatchVideo() {
    AdManager* ads = AdManager::instance.Get();
    if (!ads) return;
    // The menu may have been left while the video played; the Ref then tests false and no coins
    // are paid.
    ads->ShowRewardVideoWithCallback([self = Ref<MenuSample>(this)](bool rewarded) {
        if (self) self->VideoWatched(rewarded);
    });
}

// An unrewarded video changes nothing. Otherwise the coins are added first, so they are paid even
// when there is no pop-up to announce them.
void MenuSample::VideoWatched(bool rewarded) {
    if (!rewarded) return;
    AddCoins(VideoCoins);
    if (CoinsAddedPopUp* popUp = CoinsAddedPopUp::instance.Get())
        popUp->Open(VideoCoins, RewardDescType::WatchVideo);
}

void MenuSample::ShowAd() {
    if (AdManager* ads = AdManager::instance.Get()) ads->ShowAd();
}

void MenuSample::ShowRewardVideoAd() {
    // The base class is named explicitly because this class declares its own WatchVideo, which
    // hides the inherited one.
    SampleCoinsPage::WatchVideo();
}

void MenuSample::LBClick() {
    if (AdManager* ads = AdManager::instance.Get()) ads->ShowLeaderBoards();
}

void MenuSample::ACHClick() {
    if (AdManager* ads = AdManager::instance.Get()) ads->ShowAchievements();
}

void MenuSample::SubmitScore() {
    if (AdManager* ads = AdManager::instance.Get()) ads->SubmitScore(1000);
}

void MenuSample::MoreGamesClick() {
    if (AdManager* ads = AdManager::instance.Get()) ads->ShowMoreGames();
}

void MenuSample::AdsCheckButtonClick() {
    SceneManager::LoadScene(SceneNames::AdsCheckPage);
}

}  // namespace br
