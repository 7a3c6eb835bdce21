// One start of the game against a configuration server on 127.0.0.1 serving the shipped
// examples: the documents are read during the start-up screen, the menu follows its wait, and
// two levels played from the menu place their interstitials as the documents say.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "MenuSceneFixture.h"
#include "TestHttpServer.h"
#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "ads/ConfigServer.h"
#include "ads/WelcomeGiftPage.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/AdNetworkCalls.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/Application.h"
#include "scenes/AdLayerBuilder.h"
#include "state/PrefKeys.h"
#include "state/SceneNames.h"
#include "state/StoreManager.h"

using namespace br;

namespace {

std::string ReadExample(const std::string& file) {
    std::ifstream in(std::string(BUSRACE_CONFIG_EXAMPLES) + "/" + file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class AdFlowTest : public MenuSceneFixture {
protected:
    void SetUp() override {
        MenuSceneFixture::SetUp();
        // The first start of the game on this device.
        PrefsStore::SetString(PrefKeys::IsGotWelcomeGift, "false");
        Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
        Application::SetIdentifier("com.example.busrace");
        Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
        ServeExamples();
        ConfigServer::BaseUrl = server.BaseUrl();
    }
    void TearDown() override {
        MenuSceneFixture::TearDown();
        Log::SetSink(nullptr);
    }

    // The example folder as a static server would serve it, its picture links pointing here.
    void ServeExamples() {
        const auto here = [this](std::string text) {
            const std::string example = "http://127.0.0.1:8000";
            for (std::size_t at = text.find(example); at != std::string::npos;
                 at = text.find(example, at)) {
                text.replace(at, example.size(), server.BaseUrl());
            }
            return text;
        };
        server.Serve("/allcomman.xml", here(ReadExample("allcomman.xml")));
        server.Serve("/games/Driving.xml", here(ReadExample("games/Driving.xml")));
        for (const char* picture : {"menu-ad.jpg", "exit.png", "more-1.png", "more-2.png"}) {
            server.Serve(std::string("/pictures/") + picture,
                         ReadExample(std::string("pictures/") + picture), "image/png");
        }
    }

    // Steps frames with a little real time between them, for the local server.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            runner.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    bool Logged(const std::string& fragment) const {
        for (const std::string& line : log) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    // Network calls since the last look, as "1:ShowInterstitial".
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> calls;
        const auto& all = AdNetworkCalls::All();
        for (; seenCalls < all.size(); ++seenCalls) {
            calls.push_back(std::to_string(all[seenCalls].network) + ":" + all[seenCalls].op);
        }
        return calls;
    }

    std::vector<std::string> Analytics() const {
        std::vector<std::string> events;
        for (const auto& event : AnalyticsService::Events()) {
            events.push_back(std::string(AnalyticsService::StatusName(event.status)) + " " +
                             event.name);
        }
        return events;
    }

    void PlayLevelFromTheMenu(int level) {
        Click("SelectLevel_" + std::to_string(level));
        Click("SelectBus");
        ASSERT_EQ(SceneName(), SceneNames::Race);
        FinishRace();
    }

    TestHttpServer server;
    std::vector<std::string> log;
    std::size_t seenCalls = 0;
};

TEST_F(AdFlowTest, TheExamplesSteerTheInterstitialsOfTwoLevels) {
    Engine::Get().LoadSceneNow(SceneNames::Startup);
    AdManager* ads = AdManager::instance.Get();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(StepUntil([&] {
        return Logged("--- allcomman.xml applied") && Logged("--- games document applied") &&
               !ads->menuAdImg.empty() && !ads->ExitAdImg.empty() && !ads->MgImgList.empty() &&
               !ads->MgImgList.back().empty();
    }));
    EXPECT_EQ(SceneName(), SceneNames::Startup) << "the documents came during the start-up screen";
    EXPECT_EQ(ads->AdDelay, 60);
    EXPECT_EQ(ads->RotationAdsList, (std::vector<int>{1, 2}));
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"1:Initialize", "2:Initialize"}));

    // The welcome gift holds the start-up screen past its 8-second wait until it is claimed;
    // the menu then comes at once.
    runner.StepSeconds(8.5f - Time::time());
    EXPECT_EQ(SceneName(), SceneNames::Startup);
    ASSERT_TRUE(IsOpen(WelcomeGiftPage::instance.Get()));
    Click("ClaimBtn");
    runner.Step(1);
    ASSERT_EQ(SceneName(), SceneNames::Menu);
    EXPECT_EQ(StoreManager::GET_COINS(), AdLayerBuilder::WelcomeGiftReward);
    runner.Step(1);
    Click("SinglePlayer");

    // Level 1: the race start loads, the level-complete page shows through network one after
    // its 1.5 s, and the viewer closes it.
    PlayLevelFromTheMenu(1);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"1:LoadRewardedVideo", "1:LoadInterstitial"}));
    runner.StepSeconds(1.6f);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"1:ShowInterstitial"});
    runner.StepSeconds(3.1f);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"1:DestroyInterstitial"});

    // Level 2, well within the 60-second gap: no interstitial load at the start (and the video
    // loaded for level 1 is still there), and the level-complete turn is held back.
    Click("NextBtn");
    ASSERT_EQ(SceneName(), SceneNames::Menu);
    runner.Step(1);
    PlayLevelFromTheMenu(2);
    runner.StepSeconds(1.6f);
    EXPECT_LT(Time::time() - ads->LastAdShownTime, 60.0f);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{});
    EXPECT_TRUE(Logged(" Waiting for addelay time"));

    EXPECT_EQ(Analytics(), (std::vector<std::string>{"Start Level_1", "Complete Level_1",
                                                     "Start Level_2", "Complete Level_2"}));
    EXPECT_EQ(server.HitsOf("/pictures/more-1.png"), 1) << "a repeated picture is fetched once";
}

}  // namespace
