#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/GameCategory.h"
#include "ads/PageType.h"
#include "ads/RewardDescType.h"
#include "ads/RewardType.h"
#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace br {

class Scene;

// The persistent ad placement manager. It runs the start-up screen, decides for every page
// report where interstitials are pre-loaded and shown (page switches, delays, the minimum gap
// on the game clock, the rotation of networks), schedules the rating and gift pop-ups, opens
// the menu ad once per run and holds the settings the configuration documents fill in.
// Its object survives scene loads; everybody reaches it through `instance`.
class AdManager final : public Component {
    BR_COMPONENT(AdManager)

public:
    // Called with true when a rewarded video earned its reward.
    using RewardVideoCallback = std::function<void(bool rewarded)>;

    static constexpr float StartupWaitSeconds = 8.0f;

    // Loading overlay of the start-up screen.
    Ref<GameObject> Loading;
    // Chooses the games document.
    GameCategory Game_Category = GameCategory::Driving;
    // Seconds after which the menu-ad page shows itself.
    float menuAdDelay = 1.0f;
    std::string AllCommonUrl;
    std::vector<int> RatingPopInLevels;
    // Consulted by nothing; the configuration must still hold it.
    std::vector<int> SharingPopInLevels;
    std::vector<int> GiftPopInLevels;
    std::string ShareUrl = "https://example.com/busrace";
    bool IsMenuAdOpened = false;
    // Seconds from the level-complete page to the rating page.
    float PopUpDelayTime = 1.0f;
    // Garage visit number compared with WatchToUnlockPopIn_Upgrade.
    int PageNavigateCount = 0;
    // Earlier starts of the game, read at start.
    int SessionCount = 0;
    int AdIndexAtRAdsList = -1;
    int AdIndexAtVideoRAdsList = -1;
    int WelcomeGiftReward = 0;
    int RewardToWatchAnotherVideo = 0;
    std::string RateDesc;
    std::string ShareDesc;
    // Page switches: entry k is on when it holds k (menu ad, level selection, garage, level
    // complete, before level fail, level fail).
    std::vector<int> AdInPages = {1, 0, 0, 4, 0, 6};
    // Network code per turn: 1 and 2 the networks, 0 a turn to skip, others no ad.
    std::vector<int> RotationAdsList = {1, 2, 3};
    std::vector<int> RotationVideoAdsList = {1, 2, 3};
    // Minimum seconds between two interstitial turns.
    int AdDelay = 90;
    float LcAdDelay = 0.0f;
    float LfAdDelay = 0.0f;
    float PreLfAdDelay = 0.0f;
    // Delay of the level-selection and garage interstitials.
    float LsAdDelay = 0.0f;
    std::vector<int> WatchToUnlockPopIn_Upgrade;
    int RateCoins = 0;
    int ShareCoins = 0;
    int VideoRewardCoins = 0;
    RewardType VideoRewardType = RewardType::WelcomeGift;
    // Game-clock time of the last interstitial turn.
    float LastAdShownTime = 0.0f;
    // Downloaded pictures; empty while absent.
    Sprite menuAdImg;
    Sprite ExitAdImg;
    std::string MenuAdImgLink;
    std::string MenuAdLinkTo;
    std::string ExitAdImgLink;
    std::string ExitAdLinkTo;
    // The start-up flow has loaded the menu scene; never set back.
    bool IsMenuLoaded = false;
    std::string MenuAdUrl;
    std::vector<Sprite> MgImgList;
    std::vector<std::string> MgImgLinkList;
    std::vector<std::string> MgLinkToList;
    std::vector<int> GiftBoxCoinsList;
    static inline Ref<AdManager> instance;
    // The callback waiting for the next rewarded-video outcome.
    RewardVideoCallback RewardSuccessEvent;
    PageType CurrentPageType = PageType::Menu;
    int CurrentLvlNo = 0;
    int RotationAdCheckCount = 0;
    int RotationVideoAdCheckCount = 0;

    AdManager();

    void Reflect(FieldVisitor& visitor) override;
    const OperationTable& Operations() const override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // A page reports that it has opened.
    void RunActions(PageType CurrentPage, int LvlNo, int score);

    // Interstitials.
    void RequestAd();
    void RequestAdWithDelay();
    void ShowAd();
    void AfterAdClose();
    void SetInitialAdIndex();
    void setNextInterstitialAdIndex();
    void setNextVideoAdIndex();

    // Rewarded videos: the outcome of the video shown goes to the waiting callback, or else
    // to the reward router with the coins and type given here.
    void RequestRewardVideo();
    void ShowRewardVideo(int coins, RewardType type);
    void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback);
    // Called by the ad controller once for every video it has shown, when it has ended.
    void VideoWatchedSuccessfully(bool isRewarded);
    // Announces `coins` through the reward router after `waitTime` seconds of game clock; run
    // on the manager, so it comes even after the page that asked has gone.
    Routine AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc);

    // Pop-ups.
    bool CheckAndDisplayPopUp(int LvlNo);
    void CheckAndDisplayGiftPopUp();
    void CheckAndDisplayWatchToUpgradeUnlockPop();
    void ShowMenuAd();
    bool isWifi_OR_Data_Availble();
    void ShowToast(const std::string& msg);

    // Start-up screen.
    void LoadFirstScene();
    Routine OpenMenuScene(float waitTime, bool IsFromXml);
    void OnSceneLoaded(Scene& scene);

    // Forwarding to the pages; a page that does not exist skips the call.
    void ShowRatePopUp();
    void ShowSharePopUp();
    void ShowLCMoreGames();
    void HideLCMoreGames();
    // Leaderboards and achievements do nothing in this game.
    void ShowLeaderBoards() {}
    void ShowAchievements() {}
    void SubmitScore(int /*score*/) {}
    void UnlockAchievements(int /*LvlNo*/) {}

private:
    // Starts AddCoinsWithDelay on the manager; the driver's way to call it.
    void StartAddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc);
    // Steps 3 to 5 of both video requests: show through the network of the current turn and
    // move the rotation on.
    void ShowVideoOfCurrentTurn();
    // Switch k (1 to 6) of AdInPages is on when entry k holds k.
    bool IsPageSwitchOn(int k) const;
    int sceneLoadedListener_ = 0;
};

}  // namespace br
