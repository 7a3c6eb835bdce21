/*
 * Runs ad network one's interstitials and rewarded videos against their sandbox and compares the
 * events heard, and the moments they arrive, with what the settings ask for. A test initialises
 * the network, sets the sandbox, subscribes, loads and then steps time, since loads end and ads
 * open on later frames. Each handler turns its event into a string for the fixture's list, which
 * Names() and HeardAt() read back. The table tests restart the fixture for each row, because the
 * network, its page and the video are shared through static calls.
 */
#include "platform/sdk/AdNetworkOne.h"

#include <gtest/gtest.h>

#include "SandboxAdsFixture.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdNetworkOneInterstitial.h"
#include "platform/sdk/AdNetworkOneRewardBasedVideo.h"
#include "platform/sdk/AdRequest.h"
#include "platform/sdk/SandboxAdPage.h"
#include "platform/ui/Button.h"

namespace br {
namespace {

using Strings = std::vector<std::string>;

class AdNetworkOneTest : public SandboxAdsFixture {
protected:
    // A new interstitial whose every event is heard.
    AdNetworkOneInterstitial* Interstitial() {
        // The handlers capture this fixture, so the ad may raise events only while the test object
        // is alive.
        AdNetworkOneInterstitial* ad = AdNetworkOne::CreateInterstitial("unit");
        ad->OnAdLoaded.Subscribe([this](Object*, const AdEventArgs&) { Hear("loaded"); });
        ad->OnAdFailedToLoad.Subscribe(
            [this](Object*, const AdFailedToLoadEventArgs& e) { Hear("failed: " + e.Message); });
        ad->OnAdOpening.Subscribe([this](Object*, const AdEventArgs&) { Hear("opening"); });
        ad->OnAdClosed.Subscribe([this](Object*, const AdEventArgs&) { Hear("closed"); });
        return ad;
    }
    // The shared video, every event heard.
    AdNetworkOneRewardBasedVideo& Video() {
        AdNetworkOneRewardBasedVideo& video = AdNetworkOne::RewardBasedVideo();
        video.OnAdLoaded.Subscribe([this](Object*, const AdEventArgs&) { Hear("loaded"); });
        video.OnAdFailedToLoad.Subscribe(
            [this](Object*, const AdFailedToLoadEventArgs&) { Hear("failed"); });
        video.OnAdOpening.Subscribe([this](Object*, const AdEventArgs&) { Hear("opening"); });
        video.OnAdStarted.Subscribe([this](Object*, const AdEventArgs&) { Hear("started"); });
        // The amount is cut to a whole number so that the reward reads "rewarded 1 coins";
        // std::to_string on a floating-point value would print six decimals.
        video.OnAdRewarded.Subscribe([this](Object*, const AdReward& r) {
            Hear("rewarded " + std::to_string(static_cast<int>(r.Amount)) + " " + r.Type);
        });
        video.OnAdClosed.Subscribe([this](Object*, const AdEventArgs&) { Hear("closed"); });
        return video;
    }
    static SandboxAdPage& Page() { return AdNetworkOne::Get().page(); }
};

TEST_F(AdNetworkOneTest, LoadsEndAfterTheirLatencyAsTheSettingsSay) {
    struct Case {
        const char* name;
        bool initialise;
        bool succeeds;
        float latency;
        const char* outcome;
    };
    const Case cases[] = {
        {"default", true, true, 1.0f, "loaded"},
        {"slow", true, true, 2.5f, "loaded"},
        {"at once", true, true, 0.0f, "loaded"},
        {"no fill", true, false, 1.0f, "failed: No fill"},
        {"not initialised", false, true, 1.0f, "failed: network one is not initialised"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp() once and will run TearDown() after the body, so
        // calling them in this order keeps the two paired while giving each row a fresh start.
        TearDown();
        SetUp();
        heard.clear();
        if (c.initialise) AdNetworkOne::Initialize("app");
        AdNetworkOne::Get().sandbox.LoadSucceeds = c.succeeds;
        AdNetworkOne::Get().sandbox.LoadLatency = c.latency;
        AdNetworkOneInterstitial* ad = Interstitial();
        const float start = Now();
        ad->LoadAd(AdRequest::Builder().Build());
        // Never inside the call, always on a later frame.
        EXPECT_TRUE(heard.empty());
        // A second load while one is under way changes nothing.
        ad->LoadAd(AdRequest::Builder().Build());
        StepSeconds(c.latency + 0.1f);
        // The list must hold exactly one entry, which also shows that the second LoadAd() started
        // nothing: a second load would have left its outcome here twice.
        ASSERT_EQ(Names(), Strings{c.outcome});
        // A load takes a frame even with no latency, so the expected time has a floor of 0.01 s.
        // The "at once" row therefore passes up to 0.025 s after the call, while "slow" must land
        // within 0.015 s of 2.5 s.
        EXPECT_NEAR(HeardAt(c.outcome) - start, std::max(c.latency, 0.01f), 0.015f);
        // Both conditions matter: in the "not initialised" row the sandbox would let the load
        // succeed, yet the ad must not count as loaded.
        EXPECT_EQ(ad->IsLoaded(), c.succeeds && c.initialise);
    }
}

TEST_F(AdNetworkOneTest, AnInterstitialMayBeClosedAfterTwoSecondsAndTheViewerDecidesWhen) {
    struct Case {
        AdViewer viewer;
        float closedAt;  // negative: still open after a minute
    };
    for (const Case c : {Case{AdViewer::ClosesItself, 3.0f}, Case{AdViewer::ClosesEarly, 2.0f},
                         Case{AdViewer::Waits, -1.0f}}) {
        SCOPED_TRACE(AdViewerName(c.viewer));
        TearDown();
        SetUp();
        heard.clear();
        AdNetworkOne::Initialize("app");
        AdNetworkOne::Get().sandbox.Viewer = c.viewer;
        AdNetworkOneInterstitial* ad = Interstitial();
        ad->LoadAd(AdRequest::Builder().Build());
        // This step has to outlast the load latency, or Show() below would find nothing to show.
        StepSeconds(1.1f);
        heard.clear();

        const float shownAt = Now();
        ad->Show();
        EXPECT_TRUE(heard.empty()) << "opening comes on the next frame";
        EXPECT_FALSE(ad->IsLoaded()) << "an interstitial shows once";
        StepSeconds(1.9f);
        EXPECT_EQ(Names(), Strings{"opening"});
        // The close button is not there yet, and pressing close does nothing.
        EXPECT_FALSE(Page().CloseButton->gameObject()->activeSelf());
        Page().Close();
        EXPECT_TRUE(Page().showing());
        StepSeconds(0.2f);
        // At 2.1 s the ClosesEarly ad has already gone, at about 2.0 s. The check holds for that
        // row too, so closing the page must leave the button's own active flag set.
        EXPECT_TRUE(Page().CloseButton->gameObject()->activeSelf());
        StepSeconds(58.0f);
        if (c.closedAt < 0.0f) {
            EXPECT_TRUE(Page().showing());
            // A player presses the close button.
            ASSERT_TRUE(Page().CloseButton->Press());
        }
        // No frame is stepped between the press above and this check, so a press must report
        // "closed" before it returns, unlike "opening", which waits for the next frame.
        EXPECT_EQ(Names(), (Strings{"opening", "closed"}));
        if (c.closedAt >= 0.0f) {
            EXPECT_NEAR(HeardAt("closed") - shownAt, c.closedAt, 0.02f);
        }
        EXPECT_FALSE(Page().showing());
    }
}

TEST_F(AdNetworkOneTest, AVideoGrantsItsRewardOnlyWhenWatchedToItsEnd) {
    struct Case {
        const char* name;
        AdViewer viewer;
        float pressAt;  // a player's press on close; negative: none
        Strings events;
        float closedAt;
    };
    const Case cases[] = {
        {"watched, closes itself",
         AdViewer::ClosesItself,
         -1.0f,
         {"opening", "started", "rewarded 1 coins", "closed"},
         6.0f},
        {"closed early by the viewer",
         AdViewer::ClosesEarly,
         -1.0f,
         {"opening", "started", "closed"},
         1.0f},
        {"closed by a player half-way",
         AdViewer::Waits,
         2.5f,
         {"opening", "started", "closed"},
         2.5f},
        {"closed by a player after its end",
         AdViewer::Waits,
         8.0f,
         {"opening", "started", "rewarded 1 coins", "closed"},
         8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        heard.clear();
        AdNetworkOne::Initialize("app");
        AdNetworkOne::Get().sandbox.Viewer = c.viewer;
        // Video() subscribes to the one shared video again in each row. The exact lists below hold
        // only if the restart dropped the previous row's handlers; otherwise each event would be
        // heard twice.
        AdNetworkOneRewardBasedVideo& video = Video();
        video.LoadAd(AdRequest::Builder().Build(), "rewarded");
        StepSeconds(1.1f);
        heard.clear();
        const float shownAt = Now();
        video.Show();
        // Used up at once; the next one loads while this one plays.
        EXPECT_FALSE(video.IsLoaded());
        video.LoadAd(AdRequest::Builder().Build(), "rewarded");
        if (c.pressAt > 0.0f) {
            StepSeconds(c.pressAt);
            ASSERT_TRUE(Page().CloseButton->Press());
        }
        StepSeconds(10.0f);
        Strings events;
        // The load started during the show ends about a second later, so its "loaded" falls at a
        // different place in each row. In the row that closes at 1.0 s the two come nearly
        // together. Leaving it out keeps the order of the show's own events comparable.
        for (const std::string& name : Names()) {
            if (name != "loaded") events.push_back(name);
        }
        EXPECT_EQ(events, c.events);
        EXPECT_NEAR(HeardAt("closed") - shownAt, c.closedAt, 0.02f);
        // HeardAt() is negative for an event that was not heard, so rows without a reward skip the
        // timing; the list above has already ruled the reward out for them.
        if (HeardAt("rewarded 1 coins") >= 0.0f) {
            EXPECT_NEAR(HeardAt("rewarded 1 coins") - shownAt, SandboxAdPage::VideoSeconds, 0.02f);
        }
        EXPECT_TRUE(video.IsLoaded()) << "the next video loaded meanwhile";
    }
}

TEST_F(AdNetworkOneTest, AnAdHoldsTheTimeScaleAtZeroAndPutsBackExactlyWhatItFound) {
    AdNetworkOne::Initialize("app");
    AdNetworkOneInterstitial* ad = Interstitial();
    ad->LoadAd(AdRequest::Builder().Build());
    StepSeconds(1.1f);
    Time::SetTimeScale(0.35f);
    const float gameTime = Time::time();
    ad->Show();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    StepSeconds(1.0f);
    // Whatever tries to start the game's clock meanwhile, it stays stopped.
    Time::SetTimeScale(1.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // Two real seconds have passed since Show(). At the old scale of 0.35 the game clock would
    // have gained 0.7 s, so a tolerance of about one frame is enough to tell a stopped clock from
    // a running one.
    EXPECT_NEAR(Time::time(), gameTime, 0.011f);
    StepSeconds(1.5f);
    EXPECT_FALSE(Page().showing());
    // The ad closed at about 3 s of the 3.5 s stepped. What comes back is the 0.35 found at
    // Show(), not the 1.0 set while the ad was up.
    EXPECT_EQ(Time::timeScale(), 0.35f);
}

TEST_F(AdNetworkOneTest, EveryCallIsRecordedAndShowsOfNothingShowNothing) {
    AdNetworkOne::Initialize("app");
    AdNetworkOneInterstitial* ad = Interstitial();
    AdNetworkOneRewardBasedVideo& video = Video();
    ad->Show();
    video.Show();
    StepSeconds(0.1f);
    EXPECT_FALSE(Page().showing());
    ad->LoadAd(AdRequest::Builder().Build());
    video.LoadAd(AdRequest::Builder().Build(), "rewarded");
    // The load is still under way here, as no time has been stepped since LoadAd(). The pointer is
    // not used again after this call.
    ad->Destroy();
    StepSeconds(1.1f);
    EXPECT_EQ(Calls(),
              (Strings{"1:Initialize", "1:ShowInterstitial", "1:ShowRewardedVideo",
                       "1:LoadInterstitial", "1:LoadRewardedVideo", "1:DestroyInterstitial"}));
    // The destroyed interstitial's load ends with it; only the video's is heard.
    EXPECT_EQ(Names(), Strings{"loaded"});
}

}  // namespace
}  // namespace br
