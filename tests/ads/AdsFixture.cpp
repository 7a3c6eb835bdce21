/*
 * Sets up a small game for the ad tests: a start-up scene with the real ad layer, an almost empty
 * menu and a race scene. SetUp puts the shared settings in a known state and collects log lines
 * and toasts in the fixture; LoadStartup then builds the scene and keeps pointers to its objects.
 * The remaining helpers step frames until something happens or read the collected records. Hooks
 * and scene builders capture the fixture itself, so TearDown has to remove them before it is
 * destroyed.
 */
#include "AdsFixture.h"

#include <chrono>
#include <thread>

#include "ads/AdController.h"
#include "ads/AdManager.h"
#include "ads/AnalyticsController.h"
#include "ads/CoinsAddedPopUp.h"
#include "ads/ConfigServer.h"
#include "ads/GiftBoxPopUp.h"
#include "ads/WatchToUnlockPopUp.h"
#include "ads/WelcomeGiftPage.h"
#include "ads/XMLReader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/net/OfflineMode.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/AdNetworkCalls.h"
#include "platform/sdk/AdNetworkOne.h"
#include "platform/sdk/AdNetworkTwo.h"
#include "platform/sdk/AdSandboxSettings.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/Application.h"
#include "platform/sdk/SandboxAdPage.h"
#include "platform/ui/Toast.h"
#include "promo/MenuAdPage.h"
#include "promo/RatePage.h"
#include "scenes/AdLayerBuilder.h"
#include "state/DontDestroyOnLoad.h"
#include "state/StoreManager.h"

using namespace br;

namespace {

// A page on an object that outlives the start-up scene, as the game's pages are reachable
// whenever the manager opens them.
template <typename T>
T* PersistentPage(const char* name) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<DontDestroyOnLoad>();
    return object->AddComponent<T>();
}

}  // namespace

void AdsFixture::SetUp() {
    GameTest::SetUp();
    // Clears the scene table first, so that the three scenes registered below are the only ones.
    Engine::Get().UnregisterAllScenes();
    // What a run of the game starts with.
    OfflineMode::Set(false);
    AnalyticsService::SetOutputFolder({});
    Application::SetIdentifier("com.example.busrace");
    AdSandboxSettings::ResetLaunch();
    // A fixed seed makes random choices repeat from run to run.
    Random::InitState(20240611);
    Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    Toast::SetObserver([this](const std::string& text) { toasts.push_back(text); });
    Engine::Get().RegisterScene("Startup", 0, [this](Scene&) {
        // Kept across loads here, so tests can see the manager hide it on the menu's arrival.
        loading = GameObject::Create("Loading");
        loading->AddComponent<DontDestroyOnLoad>();
        AdLayerBuilder::Build(loading);
        ratePage = PersistentPage<RatePage>("RatePage");
    });
    Engine::Get().RegisterScene("Menu", 1, [this](Scene&) {
        // Counted in the builder, so a second load of the menu shows even though the active
        // scene's name stays the same.
        ++menuLoads;
        GameObject::Create("MenuAdPage")->AddComponent<MenuAdPage>();
    });
    Engine::Get().RegisterScene("Theme_1", -1, [](Scene&) { GameObject::Create("Race"); });
}

// The game is ended first, while the hooks still work, so lines logged during the shutdown are
// collected too. Clearing the hooks afterwards keeps them from calling into a destroyed fixture.
void AdsFixture::TearDown() {
    GameTest::TearDown();
    Engine::Get().UnregisterAllScenes();
    Log::SetSink(nullptr);
    Toast::SetObserver(nullptr);
}

// Builds the scene without running a frame, so a test can still change fields before the manager
// starts. The address is set first, so it is in place when the scene's objects come alive. The
// stored pointers are plain ones and do not keep their objects alive.
void AdsFixture::LoadStartup(const std::string& configBase) {
    ConfigServer::BaseUrl = configBase;
    Engine::Get().LoadSceneNow("Startup");
    // Set when the objects were created, at the end of the build.
    ads = AdManager::instance.Get();
    reader = FindObjectOfType<XMLReader>();
    controller = AdController::instance.Get();
    analytics = AnalyticsController::Instance.Get();
    giftBox = GiftBoxPopUp::instance.Get();
    watchToUnlock = WatchToUnlockPopUp::instance.Get();
    coinsPopUp = CoinsAddedPopUp::instance.Get();
    welcomeGift = WelcomeGiftPage::instance.Get();
}

void AdsFixture::StartAds(const std::string& configBase) {
    LoadStartup(configBase);
    // Runs the first frame, in which the ad networks are initialised.
    Step();
}

bool AdsFixture::StepUntil(const std::function<bool()>& condition, float realSeconds) {
    const auto giveUp = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<int>(realSeconds * 1000.0f));
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        Step();
        // Gives other threads a chance to run between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Returns the calls made since the last look, written as network, operation and, if there is one,
// placement: "1:LoadInterstitial" or "2:Show:default". callsTaken then moves to the end, so asking
// twice in a row gives an empty second list.
std::vector<std::string> AdsFixture::TakeCalls() {
    std::vector<std::string> calls;
    const auto& all = AdNetworkCalls::All();
    for (std::size_t i = callsTaken; i < all.size(); ++i) {
        std::string call = std::to_string(all[i].network) + ":" + all[i].op;
        if (!all[i].placement.empty()) call += ":" + all[i].placement;
        calls.push_back(std::move(call));
    }
    callsTaken = all.size();
    return calls;
}

int AdsFixture::LogCount(const std::string& fragment) const {
    int count = 0;
    // Adds 1 for a matching line and 0 otherwise; a line that contains the fragment twice still
    // counts once.
    for (const std::string& line : log) count += line.find(fragment) != std::string::npos;
    return count;
}

std::string AdsFixture::ActiveScene() const {
    return SceneManager::GetActiveScene().name();
}

// Requests are still made and recorded, but no ad covers the screen and stops the game clock,
// which tests of delays and gaps depend on.
void AdsFixture::QuietNetworks() {
    AdNetworkOne::Get().sandbox.LoadSucceeds = false;
    AdNetworkTwo::Get().sandbox.Ready = false;
}

bool AdsFixture::AdShowing() {
    // Either network may not exist yet, so both pointers are tested before their page is read.
    const AdNetworkOne* one = AdNetworkOne::instance.Get();
    const AdNetworkTwo* two = AdNetworkTwo::instance.Get();
    return (one && one->page().showing()) || (two && two->page().showing());
}

bool AdsFixture::StepUntilAdsClose(float seconds) {
    // The limit is a number of frames, because the game clock stands still under an ad. The
    // division is cut to a whole number and one is added: 1 second at 0.25 per frame gives 5
    // steps. With no ad on screen the wait succeeds.
    return runner.StepUntil([] { return !AdShowing(); },
                            static_cast<int>(seconds / runner.frameDelta()) + 1);
}

int AdsFixture::Coins() {
    return StoreManager::GET_COINS();
}
