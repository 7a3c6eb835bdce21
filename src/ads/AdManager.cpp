/*
 * Turns page reports into ad work. A report arrives in RunActions, which stores the page and
 * level, pre-loads ads and schedules ShowAd by name with a delay. ShowAd and
 * ShowVideoOfCurrentTurn read the network code at the current rotation position, hand the showing
 * to the ad controller and move the rotation on. When an ad ends, control comes back through
 * AfterAdClose or VideoWatchedSuccessfully, which rely on the page, level or callback stored
 * earlier. Start must have set the rotation positions before the first ad can show. The start-up
 * screen runs beside this as a coroutine that loads the menu scene.
 */
#include "ads/AdManager.h"

#include <algorithm>
#include <climits>

#include "ads/AdController.h"
#include "ads/AdRotation.h"
#include "ads/AnalyticsController.h"
#include "ads/CallbacksController.h"
#include "ads/ConfigServer.h"
#include "ads/GiftBoxPopUp.h"
#include "ads/WatchToUnlockPopUp.h"
#include "ads/WelcomeGiftPage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Toast.h"
#include "promo/LCMoreGames.h"
#include "promo/MenuAdPage.h"
#include "promo/RatePage.h"
#include "promo/SharePage.h"
#include "state/PrefKeys.h"
#include "state/SceneNames.h"

namespace br {
namespace {

// An empty list contains nothing, so a pop-up whose level list has not been filled in stays off.
bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

constexpr int NetworkOneCode = 1;
constexpr int NetworkTwoCode = 2;

}  // namespace

AdManager::AdManager() : AllCommonUrl(ConfigServer::CommonDocumentUrl()) {}

// The downloaded sprites, the waiting callback and the listener id are left out, so they exist
// only in memory. The rest of the settings and state is visited under its field name.
void AdManager::Reflect(FieldVisitor& visitor) {
    visitor.Visit("Loading", Loading);
    visitor.Visit("Game_Category", Game_Category);
    visitor.Visit("menuAdDelay", menuAdDelay);
    visitor.Visit("AllCommonUrl", AllCommonUrl);
    visitor.Visit("RatingPopInLevels", RatingPopInLevels);
    visitor.Visit("SharingPopInLevels", SharingPopInLevels);
    visitor.Visit("GiftPopInLevels", GiftPopInLevels);
    visitor.Visit("ShareUrl", ShareUrl);
    visitor.Visit("IsMenuAdOpened", IsMenuAdOpened);
    visitor.Visit("PopUpDelayTime", PopUpDelayTime);
    visitor.Visit("PageNavigateCount", PageNavigateCount);
    visitor.Visit("SessionCount", SessionCount);
    visitor.Visit("AdIndexAtRAdsList", AdIndexAtRAdsList);
    visitor.Visit("AdIndexAtVideoRAdsList", AdIndexAtVideoRAdsList);
    visitor.Visit("WelcomeGiftReward", WelcomeGiftReward);
    visitor.Visit("RewardToWatchAnotherVideo", RewardToWatchAnotherVideo);
    visitor.Visit("RateDesc", RateDesc);
    visitor.Visit("ShareDesc", ShareDesc);
    visitor.Visit("AdInPages", AdInPages);
    visitor.Visit("RotationAdsList", RotationAdsList);
    visitor.Visit("RotationVideoAdsList", RotationVideoAdsList);
    visitor.Visit("AdDelay", AdDelay);
    visitor.Visit("LcAdDelay", LcAdDelay);
    visitor.Visit("LfAdDelay", LfAdDelay);
    visitor.Visit("PreLfAdDelay", PreLfAdDelay);
    visitor.Visit("LsAdDelay", LsAdDelay);
    visitor.Visit("WatchToUnlockPopIn_Upgrade", WatchToUnlockPopIn_Upgrade);
    visitor.Visit("RateCoins", RateCoins);
    visitor.Visit("ShareCoins", ShareCoins);
    visitor.Visit("VideoRewardCoins", VideoRewardCoins);
    visitor.Visit("VideoRewardType", VideoRewardType);
    visitor.Visit("LastAdShownTime", LastAdShownTime);
    visitor.Visit("MenuAdImgLink", MenuAdImgLink);
    visitor.Visit("MenuAdLinkTo", MenuAdLinkTo);
    visitor.Visit("ExitAdImgLink", ExitAdImgLink);
    visitor.Visit("ExitAdLinkTo", ExitAdLinkTo);
    visitor.Visit("IsMenuLoaded", IsMenuLoaded);
    visitor.Visit("MenuAdUrl", MenuAdUrl);
    visitor.Visit("MgImgLinkList", MgImgLinkList);
    visitor.Visit("MgLinkToList", MgLinkToList);
    visitor.Visit("GiftBoxCoinsList", GiftBoxCoinsList);
    visitor.Visit("CurrentPageType", CurrentPageType);
    visitor.Visit("CurrentLvlNo", CurrentLvlNo);
    visitor.Visit("RotationAdCheckCount", RotationAdCheckCount);
    visitor.Visit("RotationVideoAdCheckCount", RotationVideoAdCheckCount);
}

// Built once, on the first call. The names given to Invoke in this file (ShowAd,
// RequestAdWithDelay, ShowRatePopUp) are entries here, so a renamed operation needs the same
// change at its Invoke and CancelInvoke calls.
const OperationTable& AdManager::Operations() const {
    static const OperationTable table = [] {
        OperationTable t = OperationTable::Of<AdManager>({
            {"RequestAd", &AdManager::RequestAd},
            {"RequestAdWithDelay", &AdManager::RequestAdWithDelay},
            {"ShowAd", &AdManager::ShowAd},
            {"AfterAdClose", &AdManager::AfterAdClose},
            {"SetInitialAdIndex", &AdManager::SetInitialAdIndex},
            {"setNextInterstitialAdIndex", &AdManager::setNextInterstitialAdIndex},
            {"setNextVideoAdIndex", &AdManager::setNextVideoAdIndex},
            {"RequestRewardVideo", &AdManager::RequestRewardVideo},
            {"CheckAndDisplayGiftPopUp", &AdManager::CheckAndDisplayGiftPopUp},
            {"CheckAndDisplayWatchToUpgradeUnlockPop",
             &AdManager::CheckAndDisplayWatchToUpgradeUnlockPop},
            {"ShowMenuAd", &AdManager::ShowMenuAd},
            {"LoadFirstScene", &AdManager::LoadFirstScene},
            {"ShowRatePopUp", &AdManager::ShowRatePopUp},
            {"ShowSharePopUp", &AdManager::ShowSharePopUp},
            {"ShowLCMoreGames", &AdManager::ShowLCMoreGames},
            {"HideLCMoreGames", &AdManager::HideLCMoreGames},
            {"ShowLeaderBoards", &AdManager::ShowLeaderBoards},
            {"ShowAchievements", &AdManager::ShowAchievements},
        });
        t.Add("RunActions", &AdManager::RunActions);
        t.Add("CheckAndDisplayPopUp", &AdManager::CheckAndDisplayPopUp);
        t.Add("isWifi_OR_Data_Availble", &AdManager::isWifi_OR_Data_Availble);
        t.Add("ShowToast", &AdManager::ShowToast);
        t.Add("SubmitScore", &AdManager::SubmitScore);
        t.Add("UnlockAchievements", &AdManager::UnlockAchievements);
        t.Add("ShowRewardVideo", &AdManager::ShowRewardVideo);
        t.Add("VideoWatchedSuccessfully", &AdManager::VideoWatchedSuccessfully);
        // Bound to the starter, because calling AddCoinsWithDelay itself only yields a Routine
        // that still has to be handed to StartCoroutine.
        t.Add("AddCoinsWithDelay", &AdManager::StartAddCoinsWithDelay);
        return t;
    }();
    return table;
}

void AdManager::Awake() {
    instance = this;
    // Puts the last turn one full gap before clock zero, so the first interstitial need not wait:
    // with AdDelay 90 the next turn is due at -90 + 90 = 0. If AdDelay is raised to 120 before the
    // first turn, that turn is due at -90 + 120 = 30 seconds.
    LastAdShownTime = -static_cast<float>(AdDelay);
    MenuAdUrl = ConfigServer::GamesDocumentUrl(Game_Category);
}

void AdManager::OnEnable() {
    // The id is kept because OnDisable needs it to remove this listener; each enable must be
    // paired with a disable, or the earlier id is overwritten. The handler tests its reference
    // before calling the manager.
    sceneLoadedListener_ =
        SceneManager::AddSceneLoadedListener([self = Ref<AdManager>(this)](Scene& scene) {
            if (self) self->OnSceneLoaded(scene);
        });
}

void AdManager::OnDisable() {
    SceneManager::RemoveSceneLoadedListener(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
}

void AdManager::Start() {
    if (Loading) Loading->SetActive(true);
    LoadFirstScene();
    SessionCount = PrefsStore::GetInt(PrefKeys::SessionCount, 0);
    // SessionCount keeps the number of earlier starts while the store gets this one added: the
    // third start reads 2 and writes 3. The test stops at INT_MAX, since adding to it would be
    // signed overflow.
    PrefsStore::SetInt(PrefKeys::SessionCount, SessionCount < INT_MAX ? SessionCount + 1 : INT_MAX);
    gameObject()->SetName("AdManager");
    // Until this has run both positions are -1, and ShowAd and the video requests treat that as no
    // turn at all.
    SetInitialAdIndex();
}

void AdManager::RunActions(PageType CurrentPage, int LvlNo, int score) {
    // Stored before anything else, because the gift check runs later, after an ad has closed, and
    // has only these fields to tell it the page and level.
    CurrentPageType = CurrentPage;
    CurrentLvlNo = LvlNo;
    Log::Info(" GameAction Type=" + PageTypeName(CurrentPage));
    switch (CurrentPage) {
        case PageType::Menu:
            // Switches 2 and 3 belong to level selection and the garage, the pages that show an
            // interstitial pre-loaded here. With the default {1, 0, 0, 4, 0, 6} both are off and
            // the menu requests only videos.
            if (IsPageSwitchOn(2) || IsPageSwitchOn(3)) {
                RequestAd();
                ShowMenuAd();
            }
            RequestRewardVideo();
            break;
        case PageType::LvlSelection:
            RequestRewardVideo();
            if (IsPageSwitchOn(2)) Invoke("ShowAd", LsAdDelay);
            break;
        case PageType::Upgrade: {
            RequestRewardVideo();
            const int visits = PrefsStore::GetInt(PrefKeys::UpgradePageSessionCount, 0);
            // The visit count is persistent, so it runs on across game starts. It has to be raised
            // before the watch-to-unlock check below, which compares PageNavigateCount with the
            // configured visits.
            PageNavigateCount = visits < INT_MAX ? visits + 1 : INT_MAX;
            PrefsStore::SetInt(PrefKeys::UpgradePageSessionCount, PageNavigateCount);
            CheckAndDisplayWatchToUpgradeUnlockPop();
            if (IsPageSwitchOn(3)) Invoke("ShowAd", LsAdDelay);
            break;
        }
        case PageType::InGame:
            RequestRewardVideo();
            // Pre-loads for the result pages.
            if (IsPageSwitchOn(4) || IsPageSwitchOn(5) || IsPageSwitchOn(6)) RequestAd();
            break;
        case PageType::LC:
            // The rating page runs on its own timer, independent of the interstitial. The gift box
            // instead follows from AfterAdClose, so this case reaches it only by way of ShowAd.
            CheckAndDisplayPopUp(LvlNo);
            if (IsPageSwitchOn(4)) Invoke("ShowAd", LcAdDelay);
            break;
        case PageType::LF:
            if (IsPageSwitchOn(6)) Invoke("ShowAd", LfAdDelay);
            break;
        case PageType::PreLF:
            if (IsPageSwitchOn(5)) Invoke("ShowAd", PreLfAdDelay);
            break;
    }
    if (AnalyticsController* analytics = AnalyticsController::Instance.Get()) {
        analytics->SetAnalyticsEvent(CurrentPage, LvlNo, score);
    }
}

// Switch k sits at index k - 1 and must hold its own number. With {1, 0, 0, 4, 0, 6}, k = 4 reads
// index 3, finds 4 and is on; k = 5 reads 0 and is off. A list that is too short leaves its
// missing switches off.
bool AdManager::IsPageSwitchOn(int k) const {
    return k >= 1 && k <= static_cast<int>(AdInPages.size()) &&
           AdInPages[static_cast<std::size_t>(k - 1)] == k;
}

void AdManager::RequestAd() {
    Log::Info("Requesting Interstitial Ad");
    if (!isWifi_OR_Data_Availble()) return;
    // Drops a delayed request still waiting, so repeated page reports leave at most one pending,
    // timed from the latest report.
    CancelInvoke("RequestAdWithDelay");
    // Example: last turn at 100, AdDelay 90, now 130. The next turn is due at 190, 60 seconds
    // remain, and the load is issued after 30 seconds, at 160.
    const float now = Time::time();
    const float next = LastAdShownTime + static_cast<float>(AdDelay);
    if (now < next) {
        // Halfway through the rest of the gap, so the ad is loaded when the gap is over.
        Invoke("RequestAdWithDelay", (next - now) * 0.5f);
    } else {
        RequestAdWithDelay();
    }
}

void AdManager::RequestAdWithDelay() {
    AdController* controller = AdController::instance.Get();
    // Only the current turn is loaded ahead. The position is read when this runs, not when
    // RequestAd was called, so a turn taken in between is respected.
    if (AdRotation::EntryAt(RotationAdsList, AdIndexAtRAdsList) == NetworkOneCode) {
        Log::Info("--- requesting a network one interstitial");
        if (controller) controller->RequestNetworkOneInterstitial();
    }
    // Network two needs no load request; it only has to be allowed to stand in.
    if (Contains(RotationAdsList, NetworkTwoCode) && controller) {
        controller->IsEnableNetworkTwoInterstital = true;
    }
}

void AdManager::ShowAd() {
    // Copied out before the rotation moves. An index outside the list gives an empty optional,
    // which equals neither network code and so ends in the branch that shows nothing.
    const std::optional<int> entry = AdRotation::EntryAt(RotationAdsList, AdIndexAtRAdsList);
    Log::Infof("--- ShowAd rotation position {} entry {} of {}", AdIndexAtRAdsList,
               entry ? std::to_string(*entry) : std::string("none"), RotationAdsList.size());
    const float now = Time::time();
    const float next = LastAdShownTime + static_cast<float>(AdDelay);
    Log::Infof("--- ShowAd clock {:.2f} next {:.2f}", now, next);
    if (AdIndexAtRAdsList >= 0 && !RotationAdsList.empty() && now >= next) {
        AdController* controller = AdController::instance.Get();
        if (entry == NetworkOneCode) {
            if (controller) controller->ShowNetworkOneInterstitial();
        } else if (entry == NetworkTwoCode) {
            if (controller) controller->ShowNetworkTwoAd();
        } else {
            // Codes other than 1 and 2 arrive here, such as the 3 in the default list. Such a turn
            // still restarts the gap and moves the rotation on.
            Log::Error(" Ads Disabled");
        }
        // The turn counts against the gap whether or not anything could be shown; the
        // follow-up comes from the network when its ad goes away.
        LastAdShownTime = now;
        // Advance counts its steps from this value; zero gives it the right to pass over one 0
        // entry.
        RotationAdCheckCount = 0;
        setNextInterstitialAdIndex();
        return;
    }
    Log::Error(" Waiting for addelay time");
    // Reached when the gap is not over, the list is empty or no position is set. No ad will open
    // and later close, so the follow-up has to be started here.
    AfterAdClose();
}

void AdManager::AfterAdClose() {
    Log::Info("AfterLcAd");
    // Tests the page reported last, so an ad that closes after the player has moved on opens no
    // gift box over the new page.
    if (CurrentPageType == PageType::LC) CheckAndDisplayGiftPopUp();
}

void AdManager::SetInitialAdIndex() {
    // Advance raises the index before reading, so -1 makes it look at entry 0 first. With {0, 2}
    // it passes over entry 0 and settles on index 1.
    AdIndexAtRAdsList = -1;
    AdIndexAtVideoRAdsList = -1;
    RotationAdCheckCount = 0;
    setNextInterstitialAdIndex();
    RotationVideoAdCheckCount = 0;
    setNextVideoAdIndex();
}

void AdManager::setNextInterstitialAdIndex() {
    AdRotation::Advance(RotationAdsList, AdIndexAtRAdsList, RotationAdCheckCount);
}

void AdManager::setNextVideoAdIndex() {
    AdRotation::Advance(RotationVideoAdsList, AdIndexAtVideoRAdsList, RotationVideoAdCheckCount);
}

void AdManager::RequestRewardVideo() {
    AdController* controller = AdController::instance.Get();
    // Unlike interstitials, the whole list is searched, so a network-one video is requested even
    // when another network has the current turn. A list with several 1 entries calls the
    // controller several times and relies on its flag against double requests.
    for (const int code : RotationVideoAdsList) {
        if (code != NetworkOneCode) continue;
        Log::Info("Requesting A Rewards");
        if (controller) controller->RequestNetworkOneRewardBasedVideo();
    }
    if (Contains(RotationVideoAdsList, NetworkTwoCode) && controller) {
        controller->IsEnableNetworkTwoReward = true;
    }
}

void AdManager::ShowRewardVideo(int coins, RewardType type) {
    Log::Infof("--- ShowRewardVideo at rotation position {}", AdIndexAtVideoRAdsList);
    // Stored before any test, so they describe this request even when nothing shows.
    VideoRewardCoins = coins;
    VideoRewardType = type;
    ShowVideoOfCurrentTurn();
}

void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
    Log::Infof("--- ShowRewardVideoWithCallback at rotation position {}", AdIndexAtVideoRAdsList);
    // A new callback replaces one still waiting, which is then never called.
    RewardSuccessEvent = std::move(SuccessCallback);
    ShowVideoOfCurrentTurn();
}

void AdManager::ShowVideoOfCurrentTurn() {
    // Without a position or a list nothing is shown and the rotation stays where it is.
    if (AdIndexAtVideoRAdsList < 0 || RotationVideoAdsList.empty()) return;
    AdController* controller = AdController::instance.Get();
    const std::optional<int> entry =
        AdRotation::EntryAt(RotationVideoAdsList, AdIndexAtVideoRAdsList);
    if (entry == NetworkOneCode) {
        if (controller) controller->ShowNetworkOneRewardBasedVideo();
    } else if (entry == NetworkTwoCode) {
        if (controller) controller->ShowNetworkTwoRewardedVideoAd();
    }
    // The turn moves on whether or not anything could be shown.
    RotationVideoAdCheckCount = 0;
    setNextVideoAdIndex();
}

void AdManager::VideoWatchedSuccessfully(bool isRewarded) {
    Log::Infof("--- rewarded video ended {}", isRewarded ? "with its reward" : "without reward");
    if (RewardSuccessEvent) {
        // Taken out before the call, so a callback that asks for the next video keeps its own.
        RewardVideoCallback callback = std::move(RewardSuccessEvent);
        // A moved-from std::function has an unspecified value, so it is cleared explicitly.
        // Otherwise the test above could find it set at the next outcome.
        RewardSuccessEvent = nullptr;
        callback(isRewarded);
        // The callback and the router exclude each other: an outcome taken by a callback never
        // reaches the router, so it cannot be rewarded through both.
        return;
    }
    if (CallbacksController* router = CallbacksController::instance.Get()) {
        router->VideoRewardCallback(isRewarded);
    }
}

Routine AdManager::AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc) {
    co_await WaitForSeconds(waitTime);
    // Looked up after the wait, since the router may have gone or been replaced meanwhile. The
    // parameters are taken by value and so stay valid while the routine is suspended.
    if (CallbacksController* router = CallbacksController::instance.Get()) {
        router->AddCoins(coins, TypeofDesc, RewardType::Coins);
    }
}

void AdManager::StartAddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc) {
    StartCoroutine(AddCoinsWithDelay(waitTime, coins, TypeofDesc));
}

// Returns true when the rating page has been scheduled, not when it is on screen. The stored mark
// is a string, and a missing one counts as not rated.
bool AdManager::CheckAndDisplayPopUp(int LvlNo) {
    if (isWifi_OR_Data_Availble() && Contains(RatingPopInLevels, LvlNo) &&
        PrefsStore::GetString(PrefKeys::IsRated, "false") == "false") {
        Invoke("ShowRatePopUp", PopUpDelayTime);
        return true;
    }
    return false;
}

void AdManager::CheckAndDisplayGiftPopUp() {
    Log::Infof("--- gift box check for level {}", CurrentLvlNo);
    // Uses the stored level because this runs without arguments after an ad has closed.
    if (isWifi_OR_Data_Availble() && Contains(GiftPopInLevels, CurrentLvlNo)) {
        if (GiftBoxPopUp* gift = GiftBoxPopUp::instance.Get()) gift->Open();
    }
}

void AdManager::CheckAndDisplayWatchToUpgradeUnlockPop() {
    Log::Infof("--- watch-to-unlock check on garage visit {}", PageNavigateCount);
    if (!isWifi_OR_Data_Availble()) return;
    if (PrefsStore::GetInt(PrefKeys::UpgradeSingleItemWatch, 0) != 0) return;
    // The visit must match exactly: with {3, 6} the offer can come on visits 3 and 6 and not on
    // those between.
    if (!Contains(WatchToUnlockPopIn_Upgrade, PageNavigateCount)) return;
    WatchToUnlockPopUp* offer = WatchToUnlockPopUp::instance.Get();
    if (offer && offer->GetLockedGunIndex() != 0) offer->Open();
}

void AdManager::ShowMenuAd() {
    if (!IsPageSwitchOn(1) || menuAdImg.empty() || IsMenuAdOpened) return;
    MenuAdPage* page = MenuAdPage::instance.Get();
    if (!page) return;
    page->Open();
    // Set only once the page has really been opened. A call that finds no picture or no page
    // leaves it false, so a later menu report or scene load can try again.
    IsMenuAdOpened = true;
}

bool AdManager::isWifi_OR_Data_Availble() {
    return Reachability::IsReachable();
}

void AdManager::ShowToast(const std::string& msg) {
    Toast::Show(msg);
}

void AdManager::LoadFirstScene() {
    // When the menu is already loaded, a further call just clears the overlay and leaves.
    // Otherwise the overlay goes back on below and stays until OnSceneLoaded sees the menu scene.
    if (Loading) Loading->SetActive(false);
    if (IsMenuLoaded) return;
    if (Loading) Loading->SetActive(true);
    // The start-up screen gives way at once when the menu-ad picture is already there.
    StartCoroutine(OpenMenuScene(menuAdImg.empty() ? StartupWaitSeconds : 0.0f, false));
}

Routine AdManager::OpenMenuScene(float waitTime, bool /*IsFromXml*/) {
    co_await WaitForSeconds(waitTime);
    // The welcome gift is claimed over the start-up screen; the menu waits for it, so the
    // page is not swept away unclaimed.
    co_await WaitUntil{[] {
        const WelcomeGiftPage* welcome = WelcomeGiftPage::instance.Get();
        // A missing page counts as not showing, so the menu does not wait for a welcome gift that
        // does not exist.
        return !welcome || !welcome->IsShowing();
    }};
    // Checked again after both waits, because LoadFirstScene can start a second routine before the
    // first has finished. The later one stops here instead of loading the menu twice.
    if (IsMenuLoaded) co_return;
    CancelInvoke("OpenMenuScene");
    SceneManager::LoadScene(SceneNames::MenuIndex);
    IsMenuLoaded = true;
}

void AdManager::OnSceneLoaded(Scene& scene) {
    Log::Infof("--- scene {} loaded, mode Single", scene.name());
    // Other scenes leave the overlay and the menu ad alone.
    if (scene.buildIndex() != SceneNames::MenuIndex) return;
    if (Loading) Loading->SetActive(false);
    ShowMenuAd();
}

void AdManager::ShowRatePopUp() {
    // The page is looked up when the timer fires, as it may have gone since CheckAndDisplayPopUp
    // scheduled this.
    if (RatePage* page = RatePage::instance.Get()) page->Open();
}

void AdManager::ShowSharePopUp() {
    if (SharePage* page = SharePage::instance.Get()) page->Open();
}

void AdManager::ShowLCMoreGames() {
    if (LCMoreGames* panel = LCMoreGames::instance.Get()) panel->Open();
}

void AdManager::HideLCMoreGames() {
    if (LCMoreGames* panel = LCMoreGames::instance.Get()) panel->Close();
}

}  // namespace br
