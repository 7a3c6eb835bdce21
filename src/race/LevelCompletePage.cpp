/*
 * Pays out a finished level, shows the result and leads on to the next scene. Open does the main
 * work: single-player draws random rewards, may unlock a level and completes the timed run, while
 * multiplayer pays twice the stake to a winner. The amount paid and a doubled flag are kept so
 * that a reward video can add the same coins once more. That video answers through a callback,
 * which may arrive after the page has closed, so its conditions are tested again on arrival.
 */
#include "race/LevelCompletePage.h"

#include <string>

#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/SelectMultiLevel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "race/BestRunRecorder.h"
#include "race/IngameManager.h"
#include "race/RaceHooks.h"
#include "race/RaceObjects.h"
#include "race/UIManager.h"
#include "state/BestTimes.h"
#include "state/PrefKeys.h"
#include "state/SceneNames.h"
#include "state/StoreManager.h"

namespace br {
namespace {

void HideBuses() {
    IngameManager* level = IngameManager::Obj.Get();
    // The page can be opened without a level controller, in which case there are no buses to hide.
    if (!level) return;
    RaceObjects::Show(level->_player, false);
    if (!level->_ai.empty()) RaceObjects::Show(level->_ai[0], false);
}

void ShowLoadingPage() {
    if (UIManager::Obj) UIManager::Obj->ShowLoadingPage();
}

}  // namespace

void LevelCompletePage::Reflect(FieldVisitor& v) {
    v.Visit("LevelScore_Txt", LevelScore_Txt);
    v.Visit("RaceReward_Txt", RaceReward_Txt);
    v.Visit("CoinsEarn_Txt", CoinsEarn_Txt);
    v.Visit("Title_Txt", Title_Txt);
    v.Visit("BestTime_Txt", BestTime_Txt);
    v.Visit("Loading", Loading);
    v.Visit("WatchVideoBtn", WatchVideoBtn);
    v.Visit("ShareBtn", ShareBtn);
}

const OperationTable& LevelCompletePage::Operations() const {
    static const OperationTable table = OperationTable::Of<LevelCompletePage>({
        {"Open", &LevelCompletePage::Open},
        {"Close", &LevelCompletePage::Close},
        {"Next", &LevelCompletePage::Next},
        {"Retry", &LevelCompletePage::Retry},
        {"Home", &LevelCompletePage::Home},
        {"WatchVideo", &LevelCompletePage::WatchVideo},
        {"ShareNow", &LevelCompletePage::ShareNow},
    });
    return table;
}

void LevelCompletePage::Awake() {
    Obj = this;
    RaceObjects::Show(Loading, false);
}

void LevelCompletePage::Start() {
    IsFromLevelCom = false;
}

void LevelCompletePage::Open() {
    gameObject()->SetActive(true);
    HideBuses();

    // Cleared before any payment, since PaySinglePlayer fills it in. In multiplayer it stays 0,
    // which makes both WatchVideo and DoubleWatched refuse.
    paidCoins_ = 0;
    doubled_ = false;
    if (Menu::isSinglePlayer) {
        PaySinglePlayer();
    } else {
        if (BestTime_Txt) RaceObjects::Show(BestTime_Txt->gameObject(), false);
        // With a stake of 100 the winner receives 200. Paid before ShowRaceResult, which displays
        // the balance.
        if (IsPlayerFirst) StoreManager::ADDCOINS(2 * SelectMultiLevel::BetAmount);
        ShowRaceResult();
    }

    // Only a single-player level shows its coins, so only there can they be doubled.
    RaceObjects::Show(ShareBtn, static_cast<bool>(RaceHooks::ShowSharePopUp));
    // Must follow the share button's update, because ArrangeOffers, called from here, reads
    // whether both buttons are active.
    ShowWatchVideo(Menu::isSinglePlayer && RaceHooks::ShowRewardVideo);
    if (RaceHooks::ShowLCMoreGames) RaceHooks::ShowLCMoreGames();

    if (RaceHooks::LevelWin) RaceHooks::LevelWin();
    // Reported after the payments, so the balance passed on includes them.
    RaceHooks::ReportPage(RaceHooks::LC, LevelSelectionPage::CurrentLevel,
                          StoreManager::GET_COINS());
}

void LevelCompletePage::PaySinglePlayer() {
    const int score = Random::Range(400, 1000);
    if (LevelScore_Txt) LevelScore_Txt->text = std::to_string(score);
    const int reward = Random::Range(500, 750);
    if (RaceReward_Txt) RaceReward_Txt->text = std::to_string(reward);
    const int coins = Random::Range(500, 1000);
    if (CoinsEarn_Txt) CoinsEarn_Txt->text = std::to_string(coins);

    // Only score and reward feed the running total: 600 and 550 on top of 1000 give 2150. The
    // coins go to the store balance instead.
    PrefsStore::SetInt(PrefKeys::TotalScore,
                       score + reward + PrefsStore::GetInt(PrefKeys::TotalScore, 0));
    StoreManager::ADDCOINS(coins);
    paidCoins_ = coins;

    const int unlocked = PrefsStore::GetInt(StoreManager::LEVELS_UNLOCK, 0);
    // Finishing level 3 with a stored value of 3 raises it to 4, while replaying level 2 changes
    // nothing. It rises by one at a time, however far ahead the level is.
    if (LevelSelectionPage::CurrentLevel >= unlocked) {
        PrefsStore::SetInt(StoreManager::LEVELS_UNLOCK, unlocked + 1);
    }
    ShowBestTime();
}

void LevelCompletePage::ShowBestTime() {
    BestRunRecorder* run = BestRunRecorder::Obj.Get();
    if (BestTime_Txt) RaceObjects::Show(BestTime_Txt->gameObject(), run != nullptr);
    if (!run) return;
    // Called before the label is tested, so the run is completed even on a page without a time
    // label.
    const BestRunRecorder::Finish finish = run->CompleteRun();
    if (!BestTime_Txt) return;
    const std::string time = BestTimes::Format(finish.hundredths);
    if (finish.newBest) {
        // A new best shows only its own time; the old one is left out even when there was one.
        BestTime_Txt->text = std::string(NewBestText) + "  " + time;
    } else if (finish.previousBest) {
        BestTime_Txt->text = "TIME " + time + "   BEST " + BestTimes::Format(*finish.previousBest);
    } else {
        BestTime_Txt->text = "TIME " + time;
    }
}

void LevelCompletePage::ShowRaceResult() {
    if (Title_Txt) {
        Title_Txt->text = IsPlayerFirst ? WonTitle : LostTitle;
        Title_Txt->color =
            IsPlayerFirst ? Color(1.0f, 0.84f, 0.2f, 1.0f) : Color(1.0f, 0.4f, 0.35f, 1.0f);
    }
    const int stake = SelectMultiLevel::BetAmount;
    if (LevelScore_Txt) LevelScore_Txt->text = std::to_string(stake);
    if (RaceReward_Txt) RaceReward_Txt->text = std::to_string(IsPlayerFirst ? 2 * stake : 0);
    // Here the field shows the whole coin balance, unlike single-player, where it shows the coins
    // just earned.
    if (CoinsEarn_Txt) CoinsEarn_Txt->text = std::to_string(StoreManager::GET_COINS());
}

void LevelCompletePage::WatchVideo() {
    if (doubled_ || paidCoins_ <= 0 || !RaceHooks::ShowRewardVideo) return;
    // The callback holds a Ref and tests it, because the video may end after the page has been
    // destroyed.
    RaceHooks::ShowRewardVideo([self = Ref<LevelCompletePage>(this)](bool rewarded) {
        if (self) self->DoubleWatched(rewarded);
    });
}

void LevelCompletePage::DoubleWatched(bool rewarded) {
    // Paid once per level, and never after the page has gone.
    if (!rewarded || doubled_ || paidCoins_ <= 0 || !gameObject()->activeSelf()) return;
    // Set before paying, so a repeated callback is turned away above. With 700 coins paid, another
    // 700 are added and the page shows 1400.
    doubled_ = true;
    StoreManager::ADDCOINS(paidCoins_);
    if (CoinsEarn_Txt) CoinsEarn_Txt->text = std::to_string(2 * paidCoins_);
    // Hiding the button also moves a remaining share button back to the middle.
    ShowWatchVideo(false);
}

void LevelCompletePage::ShowWatchVideo(bool shown) {
    RaceObjects::Show(WatchVideoBtn, shown);
    ArrangeOffers();
}

void LevelCompletePage::ArrangeOffers() {
    GameObject* video = WatchVideoBtn.Get();
    GameObject* share = ShareBtn.Get();
    // A button counts only if it is wired and active, so the visibility must be settled before
    // this runs.
    const bool both = video && share && video->activeSelf() && share->activeSelf();
    // A lone offer stands in the middle of its row, two side by side.
    const auto place = [](GameObject* button, float x) {
        // Only x changes; the button keeps the height it was laid out with. A missing button is
        // skipped.
        if (auto* rect = button ? button->GetComponent<RectTransform>() : nullptr)
            rect->SetAnchoredPosition(Vector2(x, rect->anchoredPosition().y));
    };
    place(video, both ? -OfferSpacing : 0.0f);
    place(share, both ? OfferSpacing : 0.0f);
}

void LevelCompletePage::ShareNow() {
    if (RaceHooks::ShowSharePopUp) RaceHooks::ShowSharePopUp();
}

void LevelCompletePage::Close() {
    // An inactive page also makes DoubleWatched refuse, so a video that finishes after this pays
    // nothing.
    gameObject()->SetActive(false);
    if (RaceHooks::HideLCMoreGames) RaceHooks::HideLCMoreGames();
}

void LevelCompletePage::Next() {
    Close();
    ShowLoadingPage();
    // This flag is the only difference from Home. It is set before the load is requested, so it is
    // in place when the menu scene starts.
    IsFromLevelCom = true;
    SceneManager::LoadScene(SceneNames::Menu);
    RaceObjects::Show(Loading, true);
}

void LevelCompletePage::Retry() {
    Close();
    ShowLoadingPage();
    // IsFromLevelCom is not touched here; the race scene clears it as it starts.
    SceneManager::LoadScene(SceneNames::Race);
    RaceObjects::Show(Loading, true);
}

void LevelCompletePage::Home() {
    Close();
    ShowLoadingPage();
    SceneManager::LoadScene(SceneNames::Menu);
    RaceObjects::Show(Loading, true);
}

}  // namespace br
