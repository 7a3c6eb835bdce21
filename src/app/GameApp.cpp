#include "app/GameApp.h"

#include <chrono>
#include <iostream>

#include "app/AutomationDriver.h"
#include "app/AutoplaySystem.h"
#include "app/DriverInputPump.h"
#include "app/DriverRaceCommands.h"
#include "app/DriverUiCommands.h"
#include "app/EngineServices.h"
#include "app/HeadlessPlay.h"
#include "app/WindowLoop.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/UpgradePage.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/net/OfflineMode.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PrefsStore.h"
#include "race/UIManager.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStatics.h"
#include "state/SceneNames.h"

namespace br {

bool GameApp::OpenSavedData() {
    const DataDirectory::Result dir = DataDirectory::Resolve(options_.dataDir);
    if (!dir) {
        Log::Errorf("no folder for saved progress: {}", dir.error);
        return false;
    }
    if (!PrefsStore::Open(dir.path)) {
        Log::Error("saved progress is kept in memory only for this run");
    }
    return true;
}

void GameApp::EnterFirstScene(bool intoRace) {
    if (!intoRace && !options_.JumpsIntoRace()) {
        Engine::Get().LoadSceneNow(SceneNames::Startup);
        return;
    }
    Menu::isSinglePlayer =
        options_.mode.value_or(LaunchOptions::Mode::Single) == LaunchOptions::Mode::Single;
    if (options_.level) LevelSelectionPage::CurrentLevel = *options_.level;
    if (options_.bus) UpgradePage::CurrentBusNo = *options_.bus;
    Engine::Get().LoadSceneNow(SceneNames::Race);
}

int GameApp::Run() {
    const std::uint64_t seed = options_.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::InitState(seed);
    OfflineMode::Set(options_.offline);
    if (!OpenSavedData()) return 1;

    GameStatics::RegisterAll();
    GameScenes::RegisterAll();
    SoundBank::Load();

    int code = 1;
    if (options_.drive) {
        code = RunDriver();
    } else if (options_.headless) {
        code = RunHeadless();
    } else {
        code = RunWindow();
    }

    Engine::Get().Reset();
    SoundBank::Unload();
    PrefsStore::Close();
    return code;
}

int GameApp::RunDriver() {
    DriverInputPump input;
    EngineServices services(&input.source());
    Engine::Get().AddSystem(&input);
    HeadlessRunner runner;
    AutomationDriver driver(runner);
    DriverUiCommands::Register(driver, input);
    DriverRaceCommands::Register(driver);
    AutoplaySystem autoplay;
    if (options_.autoplay) Engine::Get().AddSystem(&autoplay);
    EnterFirstScene();
    const int code = driver.Run(std::cin, std::cout);
    Engine::Get().Reset();
    Engine::Get().RemoveSystem(&autoplay);
    Engine::Get().RemoveSystem(&input);
    return code;
}

int GameApp::RunHeadless() {
    EngineServices services(nullptr);
    // Headless play is always a race, driven by the autopilot.
    options_.autoplay = true;
    AutoplaySystem autoplay;
    Engine::Get().AddSystem(&autoplay);
    EnterFirstScene();
    HeadlessRunner runner;
    const HeadlessPlay::Outcome outcome = HeadlessPlay::Run(runner, options_.maxSeconds);
    std::cout << outcome.report.dump() << std::endl;
    Engine::Get().Reset();
    Engine::Get().RemoveSystem(&autoplay);
    return outcome.completed ? 0 : 1;
}

int GameApp::RunWindow() {
    WindowLoop::Options window;
    window.width = options_.width;
    window.height = options_.height;
    window.fullscreen = options_.fullscreen;
    window.screenshot = options_.screenshot;
    window.screenshotAfter = options_.screenshotAfter;
    WindowLoop loop(window);
    loop.onFocusLost = [] {
        if (UIManager* pages = UIManager::Obj.Get()) pages->PauseOnFocusLoss();
    };
    AutoplaySystem autoplay;
    if (options_.autoplay) Engine::Get().AddSystem(&autoplay);
    // Until the menu is playable, a window opens straight into a race on CurrentLevel.
    const int code = loop.Run([this] { EnterFirstScene(/*intoRace=*/true); });
    Engine::Get().Reset();
    Engine::Get().RemoveSystem(&autoplay);
    return code;
}

}  // namespace br
