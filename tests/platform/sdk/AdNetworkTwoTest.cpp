/*
 * Checks when ad network two's placements become ready, what a show reports and when, and how the
 * time scale behaves meanwhile. The launch settings are static and are filled in before
 * Initialize(), which starts the wait for readiness. Show() takes a callback that writes the
 * result's name into the fixture's list, so a test steps time and then reads result and moment
 * from there. The last test puts ads of both networks up together, because they share one hold on
 * the time scale.
 */
#include "platform/sdk/AdNetworkTwo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "SandboxAdsFixture.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdNetworkOne.h"
#include "platform/sdk/AdNetworkOneInterstitial.h"
#include "platform/sdk/AdRequest.h"
#include "platform/sdk/AdTimeHold.h"
#include "platform/sdk/SandboxAdPage.h"
#include "platform/ui/Button.h"

namespace br {
namespace {

using Strings = std::vector<std::string>;

class AdNetworkTwoTest : public SandboxAdsFixture {
protected:
    AdNetworkTwo::ShowOptions Hearing() {
        return {[this](AdShowResult result) { Hear(std::string(AdShowResultName(result))); }};
    }
    static SandboxAdPage& Page() { return AdNetworkTwo::Get().page(); }
};

TEST_F(AdNetworkTwoTest, PlacementsAreReadyAWhileAfterInitialisingOnASupportedDevice) {
    struct Case {
        const char* name;
        bool supported;
        bool ready;
        float latency;
        bool readyAfter;
    };
    const Case cases[] = {
        {"default", true, true, 1.0f, true},
        {"slow", true, true, 3.0f, true},
        {"never ready", true, false, 1.0f, false},
        {"unsupported device", false, true, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        AdNetworkTwo::launchSettings.Supported = c.supported;
        AdNetworkTwo::launchSettings.Ready = c.ready;
        AdNetworkTwo::launchSettings.LoadLatency = c.latency;
        EXPECT_EQ(AdNetworkTwo::isSupported(), c.supported);
        AdNetworkTwo::Initialize("game", false);
        // On an unsupported device Initialize() must leave the network uninitialised, so the
        // placements do not become ready however long the test waits.
        EXPECT_EQ(AdNetworkTwo::Get().IsInitialized, c.supported);
        // The two steps straddle the latency: the "slow" row looks at 2.9 s, when nothing may be
        // ready, and again at 3.1 s.
        StepSeconds(c.latency - 0.1f);
        EXPECT_FALSE(AdNetworkTwo::IsReady());
        StepSeconds(0.2f);
        EXPECT_EQ(AdNetworkTwo::IsReady(), c.readyAfter);
        EXPECT_EQ(AdNetworkTwo::IsReady("rewardedVideo"), c.readyAfter);
    }
}

TEST_F(AdNetworkTwoTest, ShowsReportTheirResultOnTheMainLoop) {
    struct Case {
        const char* name;
        const char* placement;
        bool ready;
        AdShowResult setting;
        AdViewer viewer;
        const char* result;
        float reportedAt;  // real seconds after the show
    };
    // The placement decides what closing early means: an interstitial closed at 2 s still counts
    // as Finished, but a video closed at 1 s is Skipped even though the setting says Finished.
    // Both kinds of failure report after a single frame.
    const Case cases[] = {
        {"interstitial", "default", true, AdShowResult::Finished, AdViewer::ClosesItself,
         "Finished", 3.0f},
        {"interstitial closed early", "default", true, AdShowResult::Finished,
         AdViewer::ClosesEarly, "Finished", 2.0f},
        {"interstitial skipped", "default", true, AdShowResult::Skipped, AdViewer::ClosesItself,
         "Skipped", 3.0f},
        {"video watched", "rewardedVideo", true, AdShowResult::Finished, AdViewer::ClosesItself,
         "Finished", 6.0f},
        {"video closed early", "rewardedVideo", true, AdShowResult::Finished, AdViewer::ClosesEarly,
         "Skipped", 1.0f},
        {"video reported skipped", "rewardedVideo", true, AdShowResult::Skipped,
         AdViewer::ClosesItself, "Skipped", 6.0f},
        {"show fails", "rewardedVideo", true, AdShowResult::Failed, AdViewer::ClosesItself,
         "Failed", 0.01f},
        {"not ready", "rewardedVideo", false, AdShowResult::Finished, AdViewer::ClosesItself,
         "Failed", 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        heard.clear();
        AdNetworkTwo::launchSettings.Ready = c.ready;
        AdNetworkTwo::launchSettings.ShowResult = c.setting;
        AdNetworkTwo::launchSettings.Viewer = c.viewer;
        AdNetworkTwo::Initialize("game", false);
        StepSeconds(1.1f);
        const float shownAt = Now();
        AdNetworkTwo::Show(c.placement, Hearing());
        EXPECT_TRUE(heard.empty()) << "never inside the call";
        // A failed show puts no page up and must leave the time scale at 1, so the expected result
        // alone tells which state to look for.
        const bool shows = std::string(c.result) != "Failed";
        EXPECT_EQ(Page().showing(), shows);
        EXPECT_EQ(Time::timeScale(), shows ? 0.0f : 1.0f);
        if (shows) {
            EXPECT_FALSE(AdNetworkTwo::IsReady()) << "busy while it shows";
        }
        // Eight seconds outlast the slowest row, which reports at 6 s, so a second report of the
        // same show would also be in the list.
        StepSeconds(8.0f);
        EXPECT_EQ(Names(), Strings{c.result});
        EXPECT_NEAR(HeardAt(c.result) - shownAt, c.reportedAt, 0.02f);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        const Strings calls = Calls();
        // Failed shows are recorded as well. The entry is counted instead of comparing the whole
        // list, because the IsReady() check above adds a call only in rows that show.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string("2:Show:") + c.placement), 1);
    }
}

TEST_F(AdNetworkTwoTest, APlayerClosesAWaitingAdAndThePlacementIsReadyAgainAfterItsLatency) {
    AdNetworkTwo::launchSettings.Viewer = AdViewer::Waits;
    AdNetworkTwo::Initialize("game", true);
    StepSeconds(1.1f);
    AdNetworkTwo::Show(Hearing());
    StepSeconds(30.0f);
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(Page().CloseButton->Press());
    // Nothing is stepped after the press, so the result must arrive within it. The ad had been
    // ready to close for a long time, yet Waits kept it open for all 30 s.
    EXPECT_EQ(Names(), Strings{"Finished"});
    // The latency starts again at the close, not at the show: 30 s have gone by since Show(), and
    // the placement is still not ready 0.9 s after the press, only at 1.1 s.
    StepSeconds(0.9f);
    EXPECT_FALSE(AdNetworkTwo::IsReady());
    StepSeconds(0.2f);
    EXPECT_TRUE(AdNetworkTwo::IsReady());
    EXPECT_EQ(Calls(), (Strings{"2:Initialize", "2:Show:default", "2:IsReady", "2:IsReady"}));
}

TEST_F(AdNetworkTwoTest, AdsOfBothNetworksOnScreenAtOnceGiveBackTheTimeScaleOnlyWhenBothAreGone) {
    AdNetworkOne::Initialize("app");
    AdNetworkOneInterstitial* one = AdNetworkOne::CreateInterstitial("unit");
    one->LoadAd(AdRequest::Builder().Build());
    AdNetworkTwo::Initialize("game", false);
    StepSeconds(1.1f);
    Time::SetTimeScale(0.8f);
    one->Show();
    StepSeconds(1.0f);
    // The video starts while the scale is already 0. If each ad put back the value it found
    // itself, the video, closing last, would leave the game stopped.
    AdNetworkTwo::Show("rewardedVideo", Hearing());
    // The interstitial closes at 3 s, the video at 7 s.
    StepSeconds(2.5f);
    // This is 3.5 s after the interstitial opened: it has closed, but the video keeps the hold.
    // The next look, at 7.5 s, comes after both have gone and finds the 0.8 set before the first
    // show.
    EXPECT_FALSE(AdNetworkOne::Get().page().showing());
    EXPECT_TRUE(AdTimeHold::held());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    StepSeconds(4.0f);
    EXPECT_EQ(Names(), Strings{"Finished"});
    EXPECT_EQ(Time::timeScale(), 0.8f);
}

}  // namespace
}  // namespace br
