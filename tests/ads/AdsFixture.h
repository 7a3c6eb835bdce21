#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameTest.h"

namespace br {
class AdController;
class AdManager;
class AnalyticsController;
class CoinsAddedPopUp;
class GameObject;
class GiftBoxPopUp;
class MenuAdPage;
class RatePage;
class WatchToUnlockPopUp;
class WelcomeGiftPage;
class XMLReader;
}  // namespace br

// A fresh engine for every test with the advertising layer the start-up scene builds (the
// manager with a loading overlay, the reader, the ad controller, the reward router, analytics
// and the reward pop-ups) and the rating page. The start-up scene is build index 0; "Menu" (1)
// holds a menu-ad page and "Theme_1" is empty. The sandbox networks start from their default
// settings, the network is reported reachable, saved data lives in memory, and the log and
// the toasts are captured.
class AdsFixture : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the start-up scene; its objects start with the next frame. `configBase` is the
    // configuration server's base address (empty: none).
    void LoadStartup(const std::string& configBase = {});
    // Loads the start-up scene and steps one frame, so everything has started.
    void StartAds(const std::string& configBase = {});
    void Step(int frames = 1) { runner.Step(frames); }
    void StepSeconds(float seconds) { runner.StepSeconds(seconds); }
    // Steps frames, sleeping a little between them, until the condition holds or `realSeconds`
    // of real time have passed; for waits on the local server.
    bool StepUntil(const std::function<bool()>& condition, float realSeconds = 5.0f);

    // Network calls recorded since the last TakeCalls, as "1:LoadInterstitial" or
    // "2:Show:default".
    std::vector<std::string> TakeCalls();
    // Log lines so far that contain `fragment`.
    int LogCount(const std::string& fragment) const;
    bool Logged(const std::string& fragment) const { return LogCount(fragment) > 0; }
    std::string ActiveScene() const;

    // Makes both sandbox networks come up empty (no fills, nothing ready), for tests of the
    // manager's own rules that no ad on screen should hold up.
    void QuietNetworks();
    // Whether a sandbox ad page covers the screen.
    static bool AdShowing();
    // Steps until no sandbox ad shows (the viewer closes each by itself); false when one still
    // shows after `seconds`.
    bool StepUntilAdsClose(float seconds = 10.0f);
    static int Coins();

    std::vector<std::string> log;
    // Toasts asked for, in order.
    std::vector<std::string> toasts;
    std::size_t callsTaken = 0;

    br::AdManager* ads = nullptr;
    br::XMLReader* reader = nullptr;
    br::AdController* controller = nullptr;
    br::AnalyticsController* analytics = nullptr;
    br::GameObject* loading = nullptr;
    br::GiftBoxPopUp* giftBox = nullptr;
    br::RatePage* ratePage = nullptr;
    br::WatchToUnlockPopUp* watchToUnlock = nullptr;
    br::CoinsAddedPopUp* coinsPopUp = nullptr;
    br::WelcomeGiftPage* welcomeGift = nullptr;
    int menuLoads = 0;
};
