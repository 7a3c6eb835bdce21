// The ad test page's adapter: each network loads and shows on its own, with no fallback, and
// says in a toast what cannot show.
#include "promo/AdsDisplayCheck.h"

#include <gtest/gtest.h>

#include "PromoFixture.h"
#include "ads/AdManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/sdk/AdNetworkCalls.h"
#include "platform/sdk/AdNetworkOne.h"
#include "platform/sdk/AdNetworkOneInterstitial.h"
#include "platform/sdk/AdNetworkTwo.h"
#include "platform/sdk/SandboxAdPage.h"
#include "state/SceneNames.h"

namespace br {
namespace {

// Drives the ad test page by its buttons and compares three records: the network calls made, the
// toasts shown and the reward outcomes reported. The base fixture supplies toasts and log; calls
// and outcomes are collected here.
class AdsDisplayCheckTest : public PromoFixture {
protected:
    void SetUp() override {
        PromoFixture::SetUp();
        StartAdLayer();
        // The ad layer has to exist before the page is loaded, and the page's instance is read
        // after two frames, once its scene has had time to start.
        Engine::Get().LoadSceneNow(SceneNames::AdsCheckPage);
        Step(2);
        check = AdsDisplayCheck::instance.Get();
        ASSERT_NE(check, nullptr);
        // Were the fallbacks consulted, these would let the other network stand in.
        check->IsEnableNetworkTwoInterstital = true;
        check->IsEnableNetworkTwoReward = true;
        // Starts behind whatever the ad layer and the page have already called, so the first
        // Calls() reports the test's own calls.
        calls = AdNetworkCalls::All().size();
        ads->RewardSuccessEvent = [this](bool rewarded) { outcomes.push_back(rewarded); };
    }
    // Static, so that the captureless lambda in StepUntilAdsClose can call it.
    static bool AdShowing() {
        return AdNetworkOne::Get().page().showing() || AdNetworkTwo::Get().page().showing();
    }
    // The networks answer in a later frame than the call.
    void StepUntilAdsClose() {
        // Without these first frames the wait could end at once, before the ad has appeared. The
        // wait is bounded by 20 * 60 = 1200 so that an ad that stays open fails the test instead
        // of hanging it, and the last three frames let the close be handled. A failed ASSERT
        // leaves this helper, not the test.
        Step(3);
        ASSERT_TRUE(runner.StepUntil([] { return !AdShowing(); }, 20 * 60));
        Step(3);
    }
    // Network calls since the last look, as "2:Show:default".
    std::vector<std::string> Calls() {
        std::vector<std::string> out;
        const auto& all = AdNetworkCalls::All();
        // The member is the loop variable, so reading also consumes: a second look without new
        // calls in between returns an empty list. Tests use a bare Calls() to discard what came
        // before.
        for (; calls < all.size(); ++calls) {
            std::string call = std::to_string(all[calls].network) + ":" + all[calls].op;
            if (!all[calls].placement.empty()) call += ":" + all[calls].placement;
            out.push_back(call);
        }
        return out;
    }

    AdsDisplayCheck* check = nullptr;
    // Index of the first entry in the network call log that Calls() has not yet returned.
    std::size_t calls = 0;
    std::vector<bool> outcomes;
};

TEST_F(AdsDisplayCheckTest, WhatNetworkOneCannotShowIsAToastAndNoFallback) {
    AdNetworkOne::Get().sandbox.LoadSucceeds = false;
    Click("NetworkOneInterstitalLoad");
    Click("NetworkOneRewardedlLoad");
    // Gives both failing loads time to answer, so the Show buttons meet a settled "not ready"
    // state rather than a load in progress.
    StepSeconds(1.2f);
    // Drops the two load attempts; otherwise the check for an empty list below would see them.
    Calls();
    Click("NetworkOneInterstitialShow");
    Click("NetworkOneRewardedShow");
    EXPECT_EQ(toasts, (std::vector<std::string>{AdsDisplayCheck::OneInterstitialNotReady,
                                                AdsDisplayCheck::OneVideoNotReady}));
    EXPECT_TRUE(Calls().empty()) << "network two stood in";
    EXPECT_FALSE(AdShowing());
}

TEST_F(AdsDisplayCheckTest, NetworkOnesInterstitialShowsAndItsCloseFollowsUpNothing) {
    Click("NetworkOneInterstitalLoad");
    StepSeconds(1.2f);
    Click("NetworkOneInterstitialShow");
    ASSERT_TRUE(AdShowing());
    StepUntilAdsClose();
    // Nothing has been read since SetUp, so the list covers the whole life of the ad from load to
    // release, and an extra reload after the close would show up here.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"1:LoadInterstitial", "1:ShowInterstitial",
                                                 "1:DestroyInterstitial"}));
    EXPECT_EQ(LogCount("AfterLcAd"), 0);
    EXPECT_FALSE(check->NetworkOneInterstitial);
}

// The ad controller listens to the same shared video; the outcome still reaches the manager
// once, from the adapter that showed it.
TEST_F(AdsDisplayCheckTest, NetworkOnesVideoReportsItsOutcomeOnce) {
    Click("NetworkOneRewardedlLoad");
    StepSeconds(1.2f);
    Click("NetworkOneRewardedShow");
    ASSERT_TRUE(AdShowing());
    StepUntilAdsClose();
    // The vector is compared as a whole, so a second report, even another true, would fail.
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(LogCount("rewarded video ended"), 1);
}

TEST_F(AdsDisplayCheckTest, NetworkTwoShowsAtOnceAndSaysWhenItFailed) {
    struct Case {
        bool video;
        AdShowResult result;
        std::vector<std::string> toasts;
        std::vector<bool> outcomes;
    };
    // An interstitial never reports an outcome. A video reports true when finished and false when
    // skipped, while a failed one brings a toast and no outcome at all.
    const Case cases[] = {
        {false, AdShowResult::Failed, {AdsDisplayCheck::TwoAdFailed}, {}},
        {false, AdShowResult::Finished, {}, {}},
        {false, AdShowResult::Skipped, {}, {}},
        {true, AdShowResult::Failed, {AdsDisplayCheck::TwoVideoFailed}, {}},
        {true, AdShowResult::Skipped, {}, {false}},
        {true, AdShowResult::Finished, {}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.video ? "video " : "interstitial ") +
                     std::to_string(static_cast<int>(c.result)));
        toasts.clear();
        outcomes.clear();
        // Set anew in each round so that no case depends on what the previous report did to the
        // callback.
        ads->RewardSuccessEvent = [this](bool rewarded) { outcomes.push_back(rewarded); };
        AdNetworkTwo::Get().sandbox.ShowResult = c.result;
        // Not ready either: the test page shows without asking.
        AdNetworkTwo::Get().sandbox.Ready = c.result != AdShowResult::Failed;
        // Placements are ready again a while after every show.
        StepSeconds(1.2f);
        Calls();
        Click(c.video ? "NetworkTwoRewardedShow" : "NetworkTwoInterstitalShow");
        // Read before the ad has closed: the click must have led to exactly one network call, a
        // show with the expected placement and no load ahead of it.
        EXPECT_EQ(Calls(),
                  std::vector<std::string>{c.video ? "2:Show:rewardedVideo" : "2:Show:default"});
        StepUntilAdsClose();
        EXPECT_EQ(toasts, c.toasts);
        EXPECT_EQ(outcomes, c.outcomes);
        EXPECT_EQ(LogCount("AfterLcAd"), 0);
    }
}

TEST_F(AdsDisplayCheckTest, TheThirdNetworksButtonsOnlyLogAndBackLeadsToTheTestMenu) {
    for (const char* button : {"NetworkThreeInterstitalLoad", "NetworkThreeInterstitialShow",
                               "NetworkThreeRewardedLoad", "NetworkThreeRewardedShow"})
        Click(button);
    // Four buttons and four matching log lines, one for each press.
    EXPECT_EQ(LogCount("network three"), 4);
    EXPECT_TRUE(Calls().empty());
    Click("BackClick");
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), SceneNames::MenuSample);
}

}  // namespace
}  // namespace br
