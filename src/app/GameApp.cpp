#include "app/GameApp.h"

#include <chrono>
#include <iostream>

#include "ads/ConfigServer.h"
#include "app/AutomationDriver.h"
#include "app/AutoplaySystem.h"
#include "app/DriverInputPump.h"
#include "app/DriverRaceCommands.h"
#include "app/DriverUiCommands.h"
#include "app/HeadlessPlay.h"
#include "app/WindowLoop.h"
#include "content/DataRoot.h"
#include "content/SoundBank.h"
#include "menu/FullScreenController.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "menu/UpgradePage.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/net/OfflineMode.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/AdSandboxSettings.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/Application.h"
#include "platform/sdk/LinkLauncher.h"
#include "platform/services/EngineServices.h"
#include "race/GhostFile.h"
#include "race/UIManager.h"
#include "scenes/AdLayerBuilder.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStatics.h"
#include "scenes/RaceSceneBuilder.h"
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
    AnalyticsService::SetOutputFolder(dir.path);
    // Ghosts belong to a player's window; headless and driven runs neither read nor write
    // them, so their reports stay as they were.
    GhostFile::SetFolder(options_.headless || options_.drive ? std::filesystem::path{} : dir.path);
    return true;
}

void GameApp::SetUpAdNetworks() {
    AdSandboxSettings::Both settings;
    // Nobody presses close in a headless run, so there the viewer closes each ad itself.
    if (!options_.headless) {
        settings.one.Viewer = AdViewer::Waits;
        settings.two.Viewer = AdViewer::Waits;
    }
    // Checked when the command line was read.
    if (!options_.ads.empty()) AdSandboxSettings::Apply(options_.ads, settings);
    AdSandboxSettings::SetLaunch(settings);
}

bool GameApp::EnterFirstScene() {
    if (options_.JumpsIntoRace()) {
        Menu::isSinglePlayer =
            options_.mode.value_or(LaunchOptions::Mode::Single) == LaunchOptions::Mode::Single;
        if (options_.level) LevelSelectionPage::CurrentLevel = *options_.level;
        if (options_.bus) UpgradePage::CurrentBusNo = *options_.bus;
    }
    if (!options_.scene.empty()) {
        // Any other scene than the start-up scene finds the ad layer as the start-up scene
        // would have left it.
        if (options_.scene != SceneNames::Startup) AdLayerBuilder::BuildWithoutStartup();
        Engine::Get().LoadSceneNow(options_.scene);
        return options_.scene != SceneNames::Race || RaceSceneBuilder::TrackError().empty();
    }
    if (!options_.JumpsIntoRace()) {
        Engine::Get().LoadSceneNow(SceneNames::Startup);
        return true;
    }
    Engine::Get().LoadSceneNow(SceneNames::Race);
    return RaceSceneBuilder::TrackError().empty();
}

bool GameApp::StartsInRace() const {
    return options_.scene.empty() ? options_.JumpsIntoRace() : options_.scene == SceneNames::Race;
}

bool GameApp::CheckScene() const {
    if (options_.scene.empty() || SceneManager::IsRegistered(options_.scene)) return true;
    std::string names;
    for (const std::string& name : SceneManager::RegisteredNames())
        names += (names.empty() ? "" : ", ") + name;
    std::cerr << "busrace: --scene: no scene \"" << options_.scene << "\" (scenes: " << names
              << ")\n";
    return false;
}

void GameApp::ReportTrackError() {
    std::cerr << "busrace: the race cannot start: the level files did not load: "
              << RaceSceneBuilder::TrackError() << '\n';
}

int GameApp::Run() {
    // Without its tracks there is no game to play; say where they were looked for.
    if (const DataRoot::Result& data = DataRoot::Get(); !data && options_.levels.empty()) {
        Log::Error(data.error);
        return 1;
    }
    const std::uint64_t seed = options_.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    GameStatics::RegisterAll();
    GameScenes::RegisterAll();
    if (!CheckScene()) return 2;
    Random::InitState(seed);
    OfflineMode::Set(options_.offline);
    ConfigServer::BaseUrl = options_.configUrl;
    Application::SetIdentifier(BUSRACE_PACKAGE_ID);
    SetUpAdNetworks();
    if (!OpenSavedData()) return 1;

    if (!options_.levels.empty()) RaceSceneBuilder::SetLevelsDirectory(options_.levels);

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
    SoundBank::Load();
    DriverInputPump input;
    AutoplaySystem autoplay;
    std::vector<EngineSystem*> gameSystems = {&input};
    if (options_.autoplay) gameSystems.push_back(&autoplay);
    EngineServices services(&input.source(), nullptr, gameSystems);
    HeadlessRunner runner;
    AutomationDriver driver(runner);
    DriverUiCommands::Register(driver, input);
    DriverRaceCommands::Register(driver);
    int code = 1;
    if (EnterFirstScene()) {
        code = driver.Run(std::cin, std::cout);
    } else {
        ReportTrackError();
    }
    Engine::Get().Reset();
    return code;
}

int GameApp::RunHeadless() {
    SoundBank::Load();
    // Headless play is always a race, driven by the autopilot.
    options_.autoplay = true;
    AutoplaySystem autoplay;
    EngineServices services(nullptr, nullptr, {&autoplay});
    if (!EnterFirstScene()) {
        ReportTrackError();
        Engine::Get().Reset();
        return 1;
    }
    HeadlessRunner runner;
    const HeadlessPlay::Outcome outcome = HeadlessPlay::Run(runner, options_.maxSeconds);
    std::cout << outcome.report.dump() << std::endl;
    Engine::Get().Reset();
    return outcome.completed ? 0 : 1;
}

int GameApp::RunWindow() {
    WindowLoop::Options window;
    window.width = options_.width;
    window.height = options_.height;
    window.fullscreen = options_.fullscreen;
    window.screenshot = options_.screenshot;
    window.screenshotAfter = options_.screenshotAfter;
    AutoplaySystem autoplay;
    if (options_.autoplay) window.gameSystems.push_back(&autoplay);
    // Clips are made, and a race's track files read, on threads of their own while the window
    // opens.
    window.beforeWindow = [this] {
        SoundBank::Load();
        if (StartsInRace()) RaceSceneBuilder::PrefetchTracks();
    };
    WindowLoop loop(window);
    // A player's window hands links to the desktop; headless runs only record them.
    LinkLauncher::SetLaunching(true);
    // Losing the focus during a race pauses it, as leaving a game on a phone does.
    loop.onFocusLost = [] {
        if (UIManager* pages = UIManager::Obj.Get()) pages->PauseOnFocusLoss();
    };
    // A display mode chosen on the command line wins over the game's first-launch switch.
    FullScreenController::DisplayModeChosen = options_.fullscreen.has_value() || options_.sizeGiven;
    const int code = loop.Run([this] { EnterFirstScene(); });
    Engine::Get().Reset();
    return code;
}

}  // namespace br
