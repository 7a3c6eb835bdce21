#include "ads/AdManager.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdController.h"
#include "ads/AdRotation.h"
#include "ads/GiftBoxPopUp.h"
#include "ads/WatchToUnlockPopUp.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Texture.h"
#include "platform/sdk/AnalyticsService.h"
#include "promo/MenuAdPage.h"
#include "promo/RatePage.h"

namespace br {
namespace {

using Calls = std::vector<std::string>;

// A one-pixel picture standing in for a downloaded one.
Sprite Picture() {
    const std::uint8_t rgba[4] = {255, 255, 255, 255};
    return Sprite{{}, Texture::FromPixels(1, 1, rgba)};
}

class AdManagerTest : public AdsFixture {
protected:
    // Runs ShowAd and tells the interstitial turn it took: the network code "1" or "2" it asked
    // to show, or "-" when the gap held it back or its entry shows no ad.
    std::string Turn() {
        const int held = LogCount(" Waiting for addelay time");
        const std::optional<int> entry =
            AdRotation::EntryAt(ads->RotationAdsList, ads->AdIndexAtRAdsList);
        ads->ShowAd();
        if (LogCount(" Waiting for addelay time") > held) return "-";
        return entry == 1 || entry == 2 ? std::to_string(*entry) : "-";
    }
    // Runs the page report and the frame in which its zero-delay timers fire.
    void Report(PageType page, int level = 1, int score = 0) {
        ads->RunActions(page, level, score);
        Step();
    }
};

TEST_F(AdManagerTest, DefaultSettingsFirstRaceLoadsAtOnceShowsOnCompletionAndHoldsTheGap) {
    StartAds();
    EXPECT_EQ(TakeCalls(), (Calls{"1:Initialize", "2:Initialize"}));

    ads->RunActions(PageType::InGame, 1, 0);
    // Both switches 4 and 6 are on and the gap is open from the start.
    EXPECT_EQ(TakeCalls(), (Calls{"1:LoadRewardedVideo", "1:LoadInterstitial"}));
    EXPECT_TRUE(controller->IsEnableNetworkTwoInterstital);
    EXPECT_TRUE(controller->IsEnableNetworkTwoReward);

    StepSeconds(20.0f);
    Report(PageType::LC, 1, 700);
    EXPECT_EQ(TakeCalls(), (Calls{"1:ShowInterstitial"}));
    EXPECT_NEAR(ads->LastAdShownTime, Time::time(), 0.05f);
    // The game's clock stands still while the ad covers the screen, so the gap counts none
    // of the 3 seconds before the viewer closes it.
    const float shownAt = Time::time();
    ASSERT_TRUE(StepUntilAdsClose());
    EXPECT_NEAR(Time::time(), shownAt, 0.05f);
    EXPECT_EQ(TakeCalls(), (Calls{"1:DestroyInterstitial"}));

    StepSeconds(89.0f);
    Report(PageType::LC, 2, 900);
    EXPECT_EQ(TakeCalls(), Calls{});
    EXPECT_TRUE(Logged(" Waiting for addelay time"));

    StepSeconds(1.5f);
    Report(PageType::LC, 3, 1000);
    // The second turn of the default rotation goes to network two.
    EXPECT_EQ(TakeCalls(), (Calls{"2:IsReady", "2:Show:default"}));
}

TEST_F(AdManagerTest, TheGapRunsOnTheGameClock) {
    StartAds();
    QuietNetworks();
    ads->RotationAdsList = {1};
    ads->SetInitialAdIndex();
    struct Case {
        int adDelay;
        float secondsAfter;
        bool shown;
    };
    const Case cases[] = {{90, 30.0f, false}, {90, 89.5f, false}, {90, 90.5f, true},
                          {10, 10.5f, true},  {10, 9.5f, false},  {0, 0.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "AdDelay " << c.adDelay << " after " << c.secondsAfter);
        ads->AdDelay = c.adDelay;
        ads->LastAdShownTime = -static_cast<float>(c.adDelay);
        ASSERT_EQ(Turn(), "1");
        StepSeconds(c.secondsAfter);
        EXPECT_EQ(Turn(), c.shown ? "1" : "-");
    }

    // A frozen clock holds the gap however much real time passes.
    ads->AdDelay = 90;
    Turn();
    Time::SetTimeScale(0.0f);
    StepSeconds(120.0f);
    EXPECT_EQ(Turn(), "-");
    Time::SetTimeScale(1.0f);
    StepSeconds(91.0f);
    EXPECT_EQ(Turn(), "1");
}

TEST_F(AdManagerTest, RequestAdLoadsHalfwayThroughTheRestOfTheGap) {
    StartAds();
    ads->RotationAdsList = {1};
    ads->SetInitialAdIndex();
    // The manager's load requests, whatever the adapter then makes of them.
    const auto loads = [this] { return LogCount("--- requesting a network one interstitial"); };
    struct Case {
        float elapsed;
        float loadAfter;
    };
    for (const Case c : {Case{30.0f, 30.0f}, Case{80.0f, 5.0f}, Case{100.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.elapsed << " s after an interstitial");
        const int before = loads();
        ads->LastAdShownTime = Time::time() - c.elapsed;
        ads->RequestAd();
        if (c.loadAfter == 0.0f) {
            EXPECT_EQ(loads(), before + 1);
            continue;
        }
        EXPECT_EQ(loads(), before);
        StepSeconds(c.loadAfter - 0.2f);
        // A second request meanwhile replaces the pending one instead of adding a load.
        ads->RequestAd();
        StepSeconds(0.4f);
        EXPECT_EQ(loads(), before);
        StepSeconds(c.loadAfter);
        EXPECT_EQ(loads(), before + 1);
    }

    // Offline nothing is loaded, now or later.
    Reachability::SetOverride(NetworkReachability::NotReachable);
    const int before = loads();
    ads->LastAdShownTime = -90.0f;
    ads->RequestAd();
    StepSeconds(1.0f);
    EXPECT_EQ(loads(), before);
}

TEST_F(AdManagerTest, RotationsSkipAtMostOneZeroAndEveryTurnStartsAGap) {
    StartAds();
    QuietNetworks();
    struct Case {
        std::vector<int> list;
        std::string turns;
    };
    const Case cases[] = {
        {{1, 2, 3}, "12-12"},
        {{1, 0, 2}, "1212"},
        // After 1 the rotation stands on the second 0: that turn shows nothing.
        {{1, 0, 0, 2}, "1-21-"},
        {{0}, "---"},
        {{0, 0}, "---"},
        {{2}, "222"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        ads->RotationAdsList = c.list;
        ads->AdDelay = 10;
        ads->SetInitialAdIndex();
        ads->LastAdShownTime = -100.0f;
        std::string turns;
        for (std::size_t i = 0; i < c.turns.size(); ++i) {
            turns += Turn();
            // Whatever the turn showed, the gap starts again.
            EXPECT_EQ(Turn(), "-");
            StepSeconds(10.5f);
        }
        EXPECT_EQ(turns, c.turns);
    }
}

TEST_F(AdManagerTest, PageSwitchesDecideWhereInterstitialsAreLoadedAndShown) {
    StartAds();
    QuietNetworks();
    struct Case {
        std::vector<int> pages;
        PageType page;
        bool loads;
        bool shows;
    };
    const std::vector<int> defaults = {1, 0, 0, 4, 0, 6};
    const std::vector<int> all = {1, 2, 3, 4, 5, 6};
    const std::vector<int> menuAdOnly = {1, 0, 0, 0, 0, 0};
    // A switch is on only when its entry holds its own position.
    const std::vector<int> misplaced = {0, 3, 2, 6, 0, 4};
    const Case cases[] = {
        {defaults, PageType::Menu, false, false},
        {defaults, PageType::LvlSelection, false, false},
        {defaults, PageType::Upgrade, false, false},
        {defaults, PageType::InGame, true, false},
        {defaults, PageType::LC, false, true},
        {defaults, PageType::LF, false, true},
        {defaults, PageType::PreLF, false, false},
        {all, PageType::Menu, true, false},
        {all, PageType::LvlSelection, false, true},
        {all, PageType::Upgrade, false, true},
        {all, PageType::PreLF, false, true},
        {menuAdOnly, PageType::InGame, false, false},
        {menuAdOnly, PageType::LC, false, false},
        {menuAdOnly, PageType::LF, false, false},
        {{0, 0, 0, 0, 5, 0}, PageType::InGame, true, false},
        {misplaced, PageType::InGame, false, false},
        {misplaced, PageType::LC, false, false},
        {misplaced, PageType::LvlSelection, false, false},
        {all, static_cast<PageType>(7), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << PageTypeName(c.page) << " switches "
                                        << testing::PrintToString(c.pages));
        ads->AdInPages = c.pages;
        const int requests = LogCount("Requesting Interstitial Ad");
        const int shows = LogCount("--- ShowAd rotation");
        Report(c.page);
        EXPECT_EQ(LogCount("Requesting Interstitial Ad") > requests, c.loads);
        EXPECT_EQ(LogCount("--- ShowAd rotation") > shows, c.shows);
        EXPECT_EQ(ads->CurrentPageType, c.page);
    }
}

TEST_F(AdManagerTest, EachPageShowsAfterItsOwnDelay) {
    StartAds();
    QuietNetworks();
    ads->AdInPages = {1, 2, 3, 4, 5, 6};
    ads->LcAdDelay = 2.0f;
    ads->LfAdDelay = 3.0f;
    ads->PreLfAdDelay = 1.5f;
    ads->LsAdDelay = 2.5f;
    struct Case {
        PageType page;
        float delay;
    };
    for (const Case c :
         {Case{PageType::LC, 2.0f}, Case{PageType::LF, 3.0f}, Case{PageType::PreLF, 1.5f},
          Case{PageType::LvlSelection, 2.5f}, Case{PageType::Upgrade, 2.5f}}) {
        SCOPED_TRACE(PageTypeName(c.page));
        const int shows = LogCount("--- ShowAd rotation");
        ads->RunActions(c.page, 1, 0);
        StepSeconds(c.delay - 0.1f);
        EXPECT_EQ(LogCount("--- ShowAd rotation"), shows);
        StepSeconds(0.2f);
        EXPECT_EQ(LogCount("--- ShowAd rotation"), shows + 1);
    }
}

TEST_F(AdManagerTest, PendingShowsAreNeverCancelled) {
    StartAds();
    QuietNetworks();
    ads->LcAdDelay = 1.0f;
    TakeCalls();
    // Two reports in quick succession schedule two calls; the gap lets one through.
    ads->RunActions(PageType::LC, 1, 0);
    StepSeconds(0.2f);
    ads->RunActions(PageType::LC, 1, 0);
    StepSeconds(1.5f);
    EXPECT_EQ(LogCount("--- ShowAd rotation"), 2);
    EXPECT_EQ(LogCount(" Waiting for addelay time"), 1);

    // A page left before its delay still gets its interstitial, in the next scene.
    ads->LastAdShownTime = -100.0f;
    ads->LfAdDelay = 2.0f;
    ads->RunActions(PageType::LF, 1, 0);
    SceneManager::LoadScene("Theme_1");
    StepSeconds(2.5f);
    EXPECT_EQ(ActiveScene(), "Theme_1");
    // The second turn goes to network two, which has nothing ready.
    EXPECT_EQ(TakeCalls(), (Calls{"2:IsReady"}));
}

TEST_F(AdManagerTest, RatingAndGiftBoxFollowTheLevelCompletePage) {
    StartAds();
    ads->RatingPopInLevels = {3};
    ads->GiftPopInLevels = {3};
    ads->LcAdDelay = 0.5f;
    ads->RunActions(PageType::InGame, 3, 0);
    StepSeconds(1.1f);
    TakeCalls();

    ads->RunActions(PageType::LC, 3, 800);
    StepSeconds(0.4f);
    EXPECT_EQ(TakeCalls(), Calls{});
    StepSeconds(0.2f);
    EXPECT_EQ(TakeCalls(), Calls{"1:ShowInterstitial"});
    // The ad holds the game's clock, so the rating page, due one second after the page, and
    // the gift box both wait for it to close.
    StepSeconds(2.0f);
    EXPECT_FALSE(ratePage->gameObject()->activeSelf());
    EXPECT_FALSE(giftBox->gameObject()->activeSelf());
    ASSERT_TRUE(StepUntilAdsClose());
    EXPECT_EQ(TakeCalls(), (Calls{"1:DestroyInterstitial"}));
    EXPECT_TRUE(giftBox->gameObject()->activeSelf());
    EXPECT_FALSE(ratePage->gameObject()->activeSelf());
    StepSeconds(0.6f);
    EXPECT_TRUE(ratePage->gameObject()->activeSelf());

    // Held back by the gap, the gift box is offered at once.
    giftBox->Close();
    ratePage->Close();
    StepSeconds(30.0f);
    ads->RunActions(PageType::LC, 3, 900);
    StepSeconds(0.6f);
    EXPECT_TRUE(Logged(" Waiting for addelay time"));
    EXPECT_TRUE(giftBox->gameObject()->activeSelf());
}

TEST_F(AdManagerTest, RatingAndGiftBoxStayClosedWhereTheRulesSaySo) {
    StartAds();
    TakeCalls();
    ads->RotationAdsList = {1};
    ads->SetInitialAdIndex();
    struct Case {
        const char* name;
        int level;
        std::string isRated;
        bool online;
        std::vector<int> pages;
        bool rating;
        bool gift;
    };
    const std::vector<int> defaults = {1, 0, 0, 4, 0, 6};
    const Case cases[] = {
        {"listed level", 3, "false", true, defaults, true, true},
        {"already rated", 3, "true", true, defaults, false, true},
        {"level not listed", 4, "false", true, defaults, false, false},
        {"offline", 3, "false", false, defaults, false, false},
        {"no level-complete interstitial", 3, "false", true, {1, 0, 0, 0, 0, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->RatingPopInLevels = {3};
        ads->GiftPopInLevels = {3};
        ads->LastAdShownTime = Time::time() - 100.0f;
        ads->AdInPages = c.pages;
        PrefsStore::SetString("IsRated", c.isRated);
        Reachability::SetOverride(c.online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                           : NetworkReachability::NotReachable);
        ratePage->Close();
        giftBox->Close();
        controller->RequestNetworkOneInterstitial();
        StepSeconds(1.1f);
        ads->RunActions(PageType::LC, c.level, 0);
        Step();
        // The viewer closes the interstitial it was shown.
        ASSERT_TRUE(StepUntilAdsClose());
        StepSeconds(1.5f);
        EXPECT_EQ(ratePage->gameObject()->activeSelf(), c.rating);
        EXPECT_EQ(giftBox->gameObject()->activeSelf(), c.gift);
    }

    // The gift box follows the level-complete page only.
    Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    giftBox->Close();
    ads->RunActions(PageType::LF, 3, 0);
    ads->AfterAdClose();
    EXPECT_FALSE(giftBox->gameObject()->activeSelf());
}

TEST_F(AdManagerTest, GarageReportsCountVisitsForTheWatchToUnlockOffer) {
    PrefsStore::SetInt("UpgradePageSessionCount", 4);
    PrefsStore::SetInt("SessionCount", 7);
    StartAds();
    EXPECT_EQ(ads->SessionCount, 7);
    EXPECT_EQ(PrefsStore::GetInt("SessionCount"), 8);
    ads->WatchToUnlockPopIn_Upgrade = {5};

    Report(PageType::Upgrade);
    EXPECT_EQ(ads->PageNavigateCount, 5);
    EXPECT_EQ(PrefsStore::GetInt("UpgradePageSessionCount"), 5);
    EXPECT_TRUE(Logged("watch-to-unlock check on garage visit 5"));
    // The offer names no item, so it does not open.
    EXPECT_FALSE(watchToUnlock->gameObject()->activeSelf());

    Report(PageType::Upgrade);
    EXPECT_EQ(ads->PageNavigateCount, 6);
    EXPECT_EQ(PrefsStore::GetInt("UpgradePageSessionCount"), 6);
}

TEST_F(AdManagerTest, TheMenuAdOpensAtMostOncePerRun) {
    StartAds();
    StepSeconds(8.5f);
    ASSERT_EQ(ActiveScene(), "Menu");
    // No picture at the first arrival: nothing opens.
    EXPECT_FALSE(MenuAdPage::instance->gameObject()->activeSelf());
    EXPECT_FALSE(ads->IsMenuAdOpened);

    ads->menuAdImg = Picture();
    SceneManager::LoadScene("Theme_1");
    Step();
    SceneManager::LoadScene("Menu");
    Step();
    EXPECT_TRUE(MenuAdPage::instance->gameObject()->activeSelf());
    EXPECT_TRUE(ads->IsMenuAdOpened);

    SceneManager::LoadScene("Theme_1");
    Step();
    SceneManager::LoadScene("Menu");
    Step();
    EXPECT_FALSE(MenuAdPage::instance->gameObject()->activeSelf());
    ads->ShowMenuAd();
    EXPECT_FALSE(MenuAdPage::instance->gameObject()->activeSelf());
}

TEST_F(AdManagerTest, TheMenuAdNeedsItsSwitchAndItsPicture) {
    StartAds();
    StepSeconds(8.5f);
    ASSERT_EQ(ActiveScene(), "Menu");
    MenuAdPage* page = MenuAdPage::instance.Get();
    ads->AdInPages = {0, 2, 0, 4, 0, 6};
    ads->menuAdImg = Picture();
    ads->ShowMenuAd();
    EXPECT_FALSE(page->gameObject()->activeSelf());

    // The menu report opens it too, once the menu-ad switch is on.
    ads->AdInPages = {1, 2, 0, 4, 0, 6};
    Report(PageType::Menu);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    EXPECT_TRUE(ads->IsMenuAdOpened);
}

TEST_F(AdManagerTest, EveryReportSendsItsProgressionEvent) {
    StartAds();
    ASSERT_TRUE(AnalyticsService::IsInitialized());
    struct Case {
        int page;
        int level;
        const char* status;
        const char* name;
    };
    const Case cases[] = {
        {0, 1, "Start", "Menu"},    {1, 1, "Start", "LvlSelection"},
        {2, 1, "Start", "Upgrade"}, {3, 12, "Start", "Level_12"},
        {3, 4, "Start", "Level_4"}, {4, 3, "Complete", "Level_3"},
        {5, 1, "Fail", "Level_1"},  {6, 1, "Start", "PreLF"},
        {7, 2, nullptr, nullptr},   {-1, 2, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const std::size_t before = AnalyticsService::Events().size();
        ads->RunActions(static_cast<PageType>(c.page), c.level, 2500);
        const auto& events = AnalyticsService::Events();
        if (c.status == nullptr) {
            EXPECT_EQ(events.size(), before);
            continue;
        }
        ASSERT_EQ(events.size(), before + 1);
        EXPECT_EQ(AnalyticsService::StatusName(events.back().status), c.status);
        EXPECT_EQ(events.back().name, c.name);
    }
    EXPECT_TRUE(Logged(" GameAction Type=7"));
}

TEST_F(AdManagerTest, MissingPagesAndAdapterSkipTheirSteps) {
    StartAds();
    ads->RatingPopInLevels = {3};
    ads->GiftPopInLevels = {3};
    Destroy(giftBox->gameObject());
    Destroy(ratePage->gameObject());
    Destroy(controller->gameObject());
    Step();
    ads->RunActions(PageType::InGame, 3, 0);
    Report(PageType::LC, 3, 0);
    StepSeconds(1.5f);
    ads->AfterAdClose();
    // The turn was taken even though nobody could show it.
    EXPECT_NEAR(ads->LastAdShownTime, Time::time(), 2.0f);
    EXPECT_EQ(ads->AdIndexAtRAdsList, 1);
}

}  // namespace
}  // namespace br
