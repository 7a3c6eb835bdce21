#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameTest.h"

namespace br {
class AdController;
class AdManager;
class AnalyticsController;
class GameObject;
class GiftBoxPopUp;
class MenuAdPage;
class RatePage;
class WatchToUnlockPopUp;
class XMLReader;
}  // namespace br

// A fresh engine for every test with the advertising layer the start-up scene builds (the
// manager with a loading overlay, the reader, the ad controller, analytics) and the pages the
// manager opens. The start-up scene is build index 0; "Menu" (1) holds a menu-ad page and
// "Theme_1" is empty. The network is reported reachable, saved data lives in memory and the
// log is captured.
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

    std::vector<std::string> log;
    std::size_t callsTaken = 0;

    br::AdManager* ads = nullptr;
    br::XMLReader* reader = nullptr;
    br::AdController* controller = nullptr;
    br::AnalyticsController* analytics = nullptr;
    br::GameObject* loading = nullptr;
    br::GiftBoxPopUp* giftBox = nullptr;
    br::RatePage* ratePage = nullptr;
    br::WatchToUnlockPopUp* watchToUnlock = nullptr;
    int menuLoads = 0;
};
