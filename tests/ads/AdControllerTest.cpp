/*
 * Drives the ad adapter against two simulated ad networks and checks which network ends up
 * showing, what is reported afterwards and what is loaded next. A test starts the ad layer, sets
 * the sandboxes to succeed or fail, asks the controller for an ad and steps frames until it has
 * closed. The evidence is the recorded network calls, the log lines and the toasts. The log keeps
 * growing through a test, so checks in loops compare counts before and after instead of totals.
 * Loads take about one second of game time, hence the many steps of 1.1 seconds.
 */
#include "ads/AdController.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdManager.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdNetworkOne.h"
#include "platform/sdk/AdNetworkOneInterstitial.h"
#include "platform/sdk/AdNetworkOneRewardBasedVideo.h"
#include "platform/sdk/AdNetworkTwo.h"

namespace br {
namespace {

using Calls = std::vector<std::string>;

// Compared in full with the toast text, so the trailing space matters.
constexpr const char* NoVideo = "Sorry videos not available ";

class AdControllerTest : public AdsFixture {
protected:
    // A fresh start-up with network one loaded (or not) and network two ready (or not).
    void Prepare(bool oneLoaded, bool twoReady, AdShowResult twoResult) {
        // Ends the running game and starts another inside the same test, so a table can give its
        // rows independent networks and controllers. Pointers such as ads and controller are
        // renewed by StartAds; copies taken before this call must not be used after it.
        TearDown();
        SetUp();
        StartAds();
        AdNetworkOne::Get().sandbox.LoadSucceeds = oneLoaded;
        AdNetworkTwo::Get().sandbox.Ready = twoReady;
        AdNetworkTwo::Get().sandbox.ShowResult = twoResult;
        // Requested only after the sandboxes are set, so that the loads end as the caller chose.
        controller->RequestNetworkOneInterstitial();
        controller->RequestNetworkOneRewardBasedVideo();
        // Enough for the first loads to finish or fail. With oneLoaded false the video's automatic
        // retry is still running when Prepare returns, because it starts at about 1 s and fails at
        // about 2 s.
        StepSeconds(1.1f);
        // Drops the start-up and loading calls, so the caller's next TakeCalls begins with its own
        // actions.
        TakeCalls();
    }
    // The networks whose test ads were put on screen since the last look, in order.
    std::string Shown() {
        // Builds one digit per shown ad, so "1" means a single ad from network one, "12" would
        // mean a second ad followed it, and an empty string means none appeared.
        std::string shown;
        for (std::size_t i = logSeen; i < log.size(); ++i) {
            if (log[i].find("--- test ad shown: Network one") != std::string::npos) shown += '1';
            if (log[i].find("--- test ad shown: Network two") != std::string::npos) shown += '2';
        }
        // Moves the mark to the end of the log, so an ad is counted by one call only.
        logSeen = log.size();
        return shown;
    }
    std::size_t logSeen = 0;
};

// Every row of the table of fallbacks between the networks, for both kinds of ad: which
// network shows, what follows its end, and that one request never shows two ads.
TEST_F(AdControllerTest, FallbacksShowAtMostOneAdPerRequestAndNeverGoBack) {
    struct Case {
        const char* name;
        bool video;
        // The network asked first: 1 or 2.
        int code;
        bool oneLoaded;
        // Lets network two stand in when network one has nothing. Rows that ask network two
        // directly leave it false and still expect "2", so it governs only the fallback.
        bool enableTwo;
        bool twoReady;
        AdShowResult twoResult;
        const char* shown;
        // Interstitials: how often the gift check follows; videos: the outcome reported.
        int afterClose;
        // An empty outcome means that no video may report an end at all, which differs from a
        // video that ended without reward.
        const char* outcome;
        bool toast;
    };
    const auto F = AdShowResult::Finished;
    // The two kinds differ when network two is not ready: an interstitial request then ends with
    // nothing shown even if network one is loaded, while a video request passes to network one. A
    // failed show passes to network one for both kinds, and expects "1" rather than "21", since
    // the failed attempt puts nothing on screen. A skipped ad counts as shown: no second ad
    // follows, the interstitial brings no gift check and the video reports no reward.
    const Case cases[] = {
        {"1: network one loaded", false, 1, true, true, true, F, "1", 1, "", false},
        {"1: network two stands in", false, 1, false, true, true, F, "2", 1, "", false},
        {"1: network two not allowed", false, 1, false, false, true, F, "", 0, "", false},
        {"1: network two not ready", false, 1, false, true, false, F, "", 0, "", false},
        {"2: network two", false, 2, true, false, true, F, "2", 1, "", false},
        {"2: network two skipped", false, 2, true, false, true, AdShowResult::Skipped, "2", 0, "",
         false},
        {"2: not ready means nothing", false, 2, true, false, false, F, "", 0, "", false},
        {"2: failed, network one loaded", false, 2, true, false, true, AdShowResult::Failed, "1", 1,
         "", false},
        {"2: failed, nothing loaded", false, 2, false, false, true, AdShowResult::Failed, "", 0, "",
         false},
        {"video 1: network one loaded", true, 1, true, true, true, F, "1", 0, "with its reward",
         false},
        {"video 1: network two stands in", true, 1, false, true, true, F, "2", 0, "with its reward",
         false},
        {"video 1: nothing anywhere", true, 1, false, false, true, F, "", 0, "", true},
        {"video 2: network two", true, 2, true, false, true, F, "2", 0, "with its reward", false},
        {"video 2: skipped", true, 2, true, false, true, AdShowResult::Skipped, "2", 0,
         "without reward", false},
        {"video 2: failed, network one loaded", true, 2, true, false, true, AdShowResult::Failed,
         "1", 0, "with its reward", false},
        {"video 2: failed, nothing loaded", true, 2, false, false, true, AdShowResult::Failed, "",
         0, "", true},
        {"video 2: not ready is a failure", true, 2, true, false, false, F, "1", 0,
         "with its reward", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.oneLoaded, c.twoReady, c.twoResult);
        toasts.clear();
        // Called for its side effect: it moves the mark past log lines left by earlier rows.
        Shown();
        // Baselines for this row, since the log still holds the lines of the rows before it.
        const int closes = LogCount("AfterLcAd");
        const int rewarded = LogCount("--- rewarded video ended with its reward");
        const int unrewarded = LogCount("--- rewarded video ended without reward");
        if (c.video) {
            controller->IsEnableNetworkTwoReward = c.enableTwo;
            c.code == 1 ? controller->ShowNetworkOneRewardBasedVideo()
                        : controller->ShowNetworkTwoRewardedVideoAd();
        } else {
            controller->IsEnableNetworkTwoInterstital = c.enableTwo;
            c.code == 1 ? controller->ShowNetworkOneInterstitial() : controller->ShowNetworkTwoAd();
        }
        // Gives the ad time to appear first; otherwise the wait below could find no ad on screen
        // and return at once. The step after the wait leaves time for what follows the close.
        StepSeconds(0.1f);
        ASSERT_TRUE(StepUntilAdsClose());
        StepSeconds(0.1f);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(LogCount("AfterLcAd") - closes, c.afterClose);
        const int withReward = LogCount("--- rewarded video ended with its reward") - rewarded;
        const int without = LogCount("--- rewarded video ended without reward") - unrewarded;
        if (std::string(c.outcome).empty()) {
            EXPECT_EQ(withReward + without, 0);
        } else {
            // Exactly once per video shown.
            EXPECT_EQ(withReward + without, 1);
            EXPECT_EQ(withReward, std::string(c.outcome) == "with its reward" ? 1 : 0);
        }
        // The whole list is compared, so a repeated toast fails as well as a missing one.
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{NoVideo} : std::vector<std::string>{});
        // The request flags must be down again after every row, including those where nothing
        // could be shown.
        EXPECT_FALSE(controller->IsRewardVideoRequested);
        EXPECT_FALSE(controller->IsNetworkTwoAdRequested);
        EXPECT_FALSE(controller->IsNetworkTwoVideoRequested);
    }
}

TEST_F(AdControllerTest, RequestsAndShowsInFlightAreNotRepeated) {
    Prepare(true, true, AdShowResult::Finished);
    // A second interstitial request while one is loaded creates nothing.
    const Ref<AdNetworkOneInterstitial> first = controller->NetworkOneInterstitial;
    controller->RequestNetworkOneInterstitial();
    // Compares references, so a newly created interstitial would fail even if it were loaded too.
    EXPECT_EQ(controller->NetworkOneInterstitial, first);
    EXPECT_EQ(TakeCalls(), Calls{});

    // The video button pressed twice while the first video plays shows nothing more.
    controller->ShowNetworkOneRewardBasedVideo();
    // One frame between the presses, so the second arrives while the first video is playing.
    Step();
    controller->ShowNetworkOneRewardBasedVideo();
    EXPECT_EQ(TakeCalls(), Calls{"1:ShowRewardedVideo"});
    ASSERT_TRUE(StepUntilAdsClose());

    // A network-two interstitial in flight is not shown again.
    controller->ShowNetworkTwoAd();
    controller->ShowNetworkTwoAd();
    // The leading load is the next video, requested when the one above closed. A single IsReady
    // shows that the second call stopped before it even asked network two. The outer parentheses
    // keep the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(TakeCalls(), (Calls{"1:LoadRewardedVideo", "2:IsReady", "2:Show:default"}));
}

TEST_F(AdControllerTest, AFailedVideoLoadIsRetriedOnceUntilAVideoCloses) {
    Prepare(false, true, AdShowResult::Finished);
    // The load at Prepare failed after 1 s and was retried once, which failed too.
    StepSeconds(1.1f);
    EXPECT_EQ(LogCount("rewarded video failed to load: No fill"), 2);
    // The one automatic retry is used up; it becomes available again when a video closes.
    EXPECT_EQ(controller->RequestCount, 1);
    StepSeconds(3.0f);
    EXPECT_EQ(LogCount("rewarded video failed to load"), 2) << "no second automatic reload";

    // The manager asks again: loaded this time, watched, closed; a later failure again gets
    // its one reload.
    AdNetworkOne::Get().sandbox.LoadSucceeds = true;
    controller->RequestNetworkOneRewardBasedVideo();
    StepSeconds(1.1f);
    controller->ShowNetworkOneRewardBasedVideo();
    // Switched after the video has loaded but before it closes, so this one plays and the load
    // started by its close fails.
    AdNetworkOne::Get().sandbox.LoadSucceeds = false;
    ASSERT_TRUE(StepUntilAdsClose());
    // Read right after the close, before the new load has had its second to fail and raise the
    // count again.
    EXPECT_EQ(controller->RequestCount, 0);
    StepSeconds(2.2f);
    // Two failures from the start plus two now, the load after the close and its retry, make 4.
    EXPECT_EQ(LogCount("rewarded video failed to load"), 4);
    EXPECT_EQ(controller->RequestCount, 1);
}

TEST_F(AdControllerTest, AVideoClosedBeforeItsRewardReportsFalseAndOneClosedAfterReportsTrue) {
    for (const AdViewer viewer : {AdViewer::ClosesEarly, AdViewer::ClosesItself}) {
        SCOPED_TRACE(AdViewerName(viewer));
        Prepare(true, true, AdShowResult::Finished);
        AdNetworkOne::Get().sandbox.Viewer = viewer;
        std::vector<bool> outcomes;
        // Set after Prepare, because Prepare starts a new game and points ads at its new manager.
        ads->RewardSuccessEvent = [&](bool rewarded) { outcomes.push_back(rewarded); };
        controller->ShowNetworkOneRewardBasedVideo();
        ASSERT_TRUE(StepUntilAdsClose());
        // Comparing with a list of one entry also proves that the outcome is reported exactly
        // once: {false} for the viewer who closes early, {true} for the other.
        EXPECT_EQ(outcomes, std::vector<bool>{viewer == AdViewer::ClosesItself});
        // The next video starts loading as soon as one closes.
        StepSeconds(1.1f);
        EXPECT_TRUE(controller->NetworkOneRewardBasedVideo->IsLoaded());
    }
}

TEST_F(AdControllerTest, AnUnsupportedDeviceLeavesNetworkTwoUninitialisedButStillAsked) {
    // A static setting, so it can be changed before the network starts; it has to be in place
    // before StartAds, which runs the initialisation.
    AdNetworkTwo::launchSettings.Supported = false;
    StartAds();
    EXPECT_EQ(TakeCalls(), Calls{"1:Initialize"});
    EXPECT_FALSE(AdNetworkTwo::Get().IsInitialized);
    controller->ShowNetworkTwoAd();
    controller->IsEnableNetworkTwoReward = true;
    // No video was requested from network one, so this falls through to network two. The video
    // path shows without asking IsReady and treats the failure as its answer, whereas the
    // interstitial path asks first and stops there.
    controller->ShowNetworkOneRewardBasedVideo();
    StepSeconds(0.1f);
    EXPECT_EQ(TakeCalls(), (Calls{"2:IsReady", "2:Show:rewardedVideo"}));
    EXPECT_EQ(toasts, std::vector<std::string>{NoVideo});
}

TEST_F(AdControllerTest, WithoutCodeTwoInTheRotationsNetworkTwoIsNeverAFallback) {
    StartAds();
    ads->RotationAdsList = {1, 0, 3};
    ads->RotationVideoAdsList = {1, 1};
    // Restarts the positions, which otherwise would still belong to the replaced lists.
    ads->SetInitialAdIndex();
    AdNetworkOne::Get().sandbox.LoadSucceeds = false;
    TakeCalls();
    for (PageType page : {PageType::InGame, PageType::LC, PageType::InGame, PageType::LC}) {
        ads->RunActions(page, 1, 0);
        // Longer than the default gap of 90 seconds between interstitials, so the gap does not
        // hide a wrong fallback.
        StepSeconds(100.0f);
    }
    ads->ShowRewardVideo(100, RewardType::Coins);
    ads->ShowRewardVideo(100, RewardType::Coins);
    StepSeconds(0.1f);
    // TakeCalls puts the network number before the colon, so the first two characters identify the
    // network.
    for (const std::string& call : TakeCalls()) EXPECT_NE(call.substr(0, 2), "2:") << call;
    EXPECT_FALSE(controller->IsEnableNetworkTwoInterstital);
    EXPECT_FALSE(controller->IsEnableNetworkTwoReward);
    EXPECT_EQ(toasts.size(), 2u);
}

}  // namespace
}  // namespace br
