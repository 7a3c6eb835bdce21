// The rewarded-video half of the ad manager and the reward router: the video rotation, where
// each outcome goes, and the delayed coin announcement.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "ads/CallbacksController.h"
#include "ads/CoinsAddedPopUp.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdNetworkOne.h"
#include "platform/sdk/AdNetworkTwo.h"
#include "platform/ui/Text.h"

namespace br {
namespace {

using Calls = std::vector<std::string>;

// Follows one rewarded video from its request to its outcome. The recorded network calls tell
// which network showed, and the coins pop-up tells whether the router paid.
class RewardedVideoTest : public AdsFixture {
protected:
    // Start-up, and the race start's request for videos (loaded a second later).
    void StartWithVideos() {
        StartAds();
        ads->RunActions(PageType::InGame, 1, 0);
        // Slightly longer than the load takes, so a video is ready before the first request.
        StepSeconds(1.1f);
        // Drained so that the calls of start-up and loading are not mixed with those of the test's
        // own request.
        TakeCalls();
    }
    // The network each request showed through: "1", "2", or "-" for nothing.
    std::string Request(const std::function<void()>& ask) {
        // The calls are taken one step after the request, and the ad is then run until it closes,
        // so the outcome has been delivered by the time the caller checks anything. The first show
        // call decides the answer; a load on its own counts as nothing shown.
        ask();
        Step();
        const Calls calls = TakeCalls();
        EXPECT_TRUE(StepUntilAdsClose()) << "an ad stayed on screen";
        for (const std::string& call : calls) {
            if (call == "1:ShowRewardedVideo") return "1";
            if (call == "2:Show:rewardedVideo") return "2";
        }
        return "-";
    }
    bool CoinsOpen() const { return coinsPopUp->gameObject()->activeSelf(); }
};

// Four requests walk each list and wrap round at its end. With {1, 2, 3} the turns are network
// one, network two, code 3, which has no network, and network one again, hence "12-1". With {1, 0,
// 2} the zero takes no turn, hence "1212".
TEST_F(RewardedVideoTest, TheVideoRotationPicksTheNetworkOfEachRequest) {
    struct Case {
        std::vector<int> list;
        const char* turns;
        bool loadsOne;
    };
    for (const Case& c :
         {Case{{1, 2, 3}, "12-1", true}, Case{{2}, "2222", false}, Case{{1, 0, 2}, "1212", true}}) {
        SCOPED_TRACE(c.turns);
        // The fixture is rebuilt by hand because all cases share one test body; otherwise the
        // rotation would continue from where the previous case left it.
        TearDown();
        SetUp();
        StartAds();
        ads->RotationVideoAdsList = c.list;
        // Called after the list is replaced, so that the first request starts from the new list
        // and not from a position in the old one.
        ads->SetInitialAdIndex();
        TakeCalls();
        ads->RequestRewardVideo();
        // Network one is asked to load when the list names it. The list {2} must cause no load
        // call at all.
        EXPECT_EQ(TakeCalls(), c.loadsOne ? Calls{"1:LoadRewardedVideo"} : Calls{});
        // Network two may stand in whenever the list names it.
        EXPECT_TRUE(controller->IsEnableNetworkTwoReward);
        StepSeconds(1.1f);
        std::string turns;
        for (int i = 0; i < 4; ++i) {
            // Requests alternate between the router and a callback, which shows that both entry
            // points advance the same rotation.
            const bool callback = i % 2 == 1;
            turns += Request([&] {
                callback ? ads->ShowRewardVideoWithCallback([](bool) {})
                         : ads->ShowRewardVideo(10, RewardType::Coins);
            });
            // As long as the wait after the first request, so a new load can finish before the
            // next turn.
            StepSeconds(1.1f);
        }
        EXPECT_EQ(turns, c.turns);
    }
}

// Each case shows one video for 1000 coins and checks where its outcome ends. Of these types, a
// completed Coins video alone opens the pop-up and raises the balance; an early close or an
// unknown type such as 9 changes neither.
TEST_F(RewardedVideoTest, AnOutcomeGoesToTheWaitingCallbackOrElseToTheRouter) {
    struct Case {
        const char* name;
        RewardType type;
        bool rewarded;
        bool popUp;
        const char* logged;
    };
    const Case cases[] = {
        {"coins", RewardType::Coins, true, true, "------ Give coins as reward"},
        {"coins, closed early", RewardType::Coins, false, false, nullptr},
        {"double coins", RewardType::DoubleCoins, true, false, "----- Give Double coins as reward"},
        {"resume", RewardType::Resume, true, false, "----- Resume Game play"},
        {"welcome gift", RewardType::WelcomeGift, true, false, nullptr},
        {"watch again", RewardType::WatchVideoAgain, true, false, nullptr},
        {"gift", RewardType::Gift, true, false, nullptr},
        {"unknown type", static_cast<RewardType>(9), true, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartWithVideos();
        // Set after the fixture is rebuilt, so that it applies to this case's network.
        if (!c.rewarded) AdNetworkOne::Get().sandbox.Viewer = AdViewer::ClosesEarly;
        const int coins = Coins();
        EXPECT_EQ(Request([&] { ads->ShowRewardVideo(1000, c.type); }), "1");
        EXPECT_EQ(ads->VideoRewardCoins, 1000);
        EXPECT_EQ(ads->VideoRewardType, c.type);
        EXPECT_EQ(CoinsOpen(), c.popUp);
        if (c.popUp) {
            EXPECT_EQ(coinsPopUp->RewardDesc->text, "1000");
            EXPECT_EQ(coinsPopUp->Desc->text, "Thank you for Watching!");
        }
        // Compared as a difference, so the check does not depend on the balance the fixture starts
        // with.
        EXPECT_EQ(Coins() - coins, c.popUp ? 1000 : 0);
        // A null text means that the log is not checked, not that nothing was logged.
        if (c.logged) {
            EXPECT_EQ(LogCount(c.logged), 1);
        }
    }

    // With a callback waiting, the router hears nothing.
    TearDown();
    SetUp();
    StartWithVideos();
    // Coins is the type that would open the pop-up, so an outcome that reached the router by
    // mistake would be visible below.
    ads->VideoRewardType = RewardType::Coins;
    std::vector<bool> outcomes;
    Request([&] { ads->ShowRewardVideoWithCallback([&](bool r) { outcomes.push_back(r); }); });
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_FALSE(CoinsOpen());
    // The callback is cleared once it has been called, so a later video does not reach it again.
    EXPECT_FALSE(ads->RewardSuccessEvent);
}

// The waiting callback is a single slot that an outcome empties. A request that shows nothing
// leaves it filled, and the next outcome goes to it even if that video was started for the router.
TEST_F(RewardedVideoTest, ACallbackLeftWaitingTakesTheNextOutcomeWhateverStartedIt) {
    StartAds();
    AdNetworkOne::Get().sandbox.LoadSucceeds = false;
    // With network one as the sole entry and its loads failing, this turn has nothing to show and
    // ends in the toast.
    ads->RotationVideoAdsList = {1};
    ads->SetInitialAdIndex();
    std::vector<bool> first;
    ads->ShowRewardVideoWithCallback([&](bool r) { first.push_back(r); });
    Step();
    EXPECT_EQ(toasts, std::vector<std::string>{"Sorry videos not available "});
    EXPECT_TRUE(ads->RewardSuccessEvent) << "nothing times out";

    // A video for the router later: the waiting callback takes its outcome instead.
    AdNetworkOne::Get().sandbox.LoadSucceeds = true;
    // Loads through the controller directly, so the waiting callback stays as it is.
    controller->RequestNetworkOneRewardBasedVideo();
    StepSeconds(1.1f);
    EXPECT_EQ(Request([&] { ads->ShowRewardVideo(1000, RewardType::Coins); }), "1");
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_FALSE(CoinsOpen());

    // A second callback replaces the first, which is then never called; turns of a code
    // without a network show nothing and say nothing.
    ads->RotationVideoAdsList = {3};
    ads->SetInitialAdIndex();
    toasts.clear();
    std::vector<bool> replaced;
    std::vector<bool> second;
    ads->ShowRewardVideoWithCallback([&](bool r) { replaced.push_back(r); });
    ads->ShowRewardVideoWithCallback([&](bool r) { second.push_back(r); });
    // Nothing was shown for code 3, so the outcome is delivered by hand to see which of the two
    // callbacks is still held.
    ads->VideoWatchedSuccessfully(false);
    EXPECT_TRUE(replaced.empty());
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_TRUE(toasts.empty());
}

TEST_F(RewardedVideoTest, DelayedAnnouncementsComeOnTheGameClockAfterTheirPageHasGone) {
    StartAds();
    struct Case {
        RewardDescType desc;
        int coins;
        const char* text;
    };
    for (const Case c : {Case{RewardDescType::Rating, 50, "Thank you for Rating!"},
                         Case{RewardDescType::Sharing, 75, "Thank you for Sharing!"}}) {
        SCOPED_TRACE(c.text);
        coinsPopUp->Close();
        const int coins = Coins();
        // The coroutine belongs to the ad manager, so loading another scene on the next line does
        // not end it.
        ads->StartCoroutine(ads->AddCoinsWithDelay(2.0f, c.coins, c.desc));
        SceneManager::LoadScene("Theme_1");
        StepSeconds(1.0f);
        // A stopped clock holds the announcement back.
        Time::SetTimeScale(0.0f);
        StepSeconds(5.0f);
        EXPECT_FALSE(CoinsOpen());
        Time::SetTimeScale(1.0f);
        // The game clock now stands at 1.0 + 0 + 0.9 = 1.9 seconds, just short of the 2.0 second
        // delay; the 0.2 below takes it to 2.1.
        StepSeconds(0.9f);
        EXPECT_FALSE(CoinsOpen());
        StepSeconds(0.2f);
        ASSERT_TRUE(CoinsOpen());
        EXPECT_EQ(coinsPopUp->RewardDesc->text, std::to_string(c.coins));
        EXPECT_EQ(coinsPopUp->Desc->text, c.text);
        EXPECT_EQ(Coins() - coins, c.coins);
    }
}

// Here the type goes straight to AddCoins, without a video. WelcomeGift, WatchVideoAgain and Gift
// keep the pop-up closed, while the others tried open it, even the out-of-range -1. DoubleCoins
// and Resume therefore differ from the video outcomes tested above.
TEST_F(RewardedVideoTest, TheRouterOpensTheCoinsPopUpOnlyForTypesThatHaveOne) {
    StartAds();
    struct Case {
        RewardType type;
        bool opens;
    };
    for (const Case c : {Case{RewardType::WelcomeGift, false}, Case{RewardType::Coins, true},
                         Case{RewardType::DoubleCoins, true}, Case{RewardType::Resume, true},
                         Case{RewardType::WatchVideoAgain, false}, Case{RewardType::Gift, false},
                         Case{static_cast<RewardType>(-1), true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        coinsPopUp->Close();
        CallbacksController::instance->AddCoins(100, RewardDescType::Other, c.type);
        EXPECT_EQ(CoinsOpen(), c.opens);
    }
}

}  // namespace
}  // namespace br
