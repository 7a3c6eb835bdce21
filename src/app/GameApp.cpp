#include "app/GameApp.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include <fmt/format.h>

#include "ads/ConfigServer.h"
#include "app/AutomationDriver.h"
#include "app/AutoplaySystem.h"
#include "app/DriverInputPump.h"
#include "app/DriverRaceCommands.h"
#include "app/DriverUiCommands.h"
#include "app/HeadlessPlay.h"
#include "app/ReplayPlayback.h"
#include "app/ReplayRecorder.h"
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
#include "state/StoreManager.h"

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

void GameApp::SetRaceChoices() {
    if (!options_.JumpsIntoRace()) return;
    Menu::isSinglePlayer =
        options_.mode.value_or(LaunchOptions::Mode::Single) == LaunchOptions::Mode::Single;
    if (options_.level) LevelSelectionPage::CurrentLevel = *options_.level;
    if (options_.bus) UpgradePage::CurrentBusNo = *options_.bus;
}

bool GameApp::EnterFirstScene() {
    SetRaceChoices();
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

bool GameApp::LoadReplay() {
    const std::string& file = options_.replay;
    std::string error;
    replay_ = ReplayFile::Load(file, error);
    if (!replay_) {
        std::cerr << "busrace: --replay " << file << ": " << error << '\n';
        return false;
    }
    const ReplayFile& replay = *replay_;
    const auto contradicts = [&](const char* flag, const std::string& given,
                                 const std::string& recorded) {
        std::cerr << "busrace: " << flag << " " << given << " contradicts the replay " << file
                  << ", which was recorded with " << recorded << '\n';
        return false;
    };
    if (options_.level && *options_.level != replay.level) {
        return contradicts("--level", std::to_string(*options_.level),
                           std::to_string(replay.level));
    }
    if (options_.bus && *options_.bus != replay.bus) {
        return contradicts("--bus", std::to_string(*options_.bus), std::to_string(replay.bus));
    }
    const auto modeName = [](bool single) { return std::string(single ? "single" : "race"); };
    if (options_.mode && (*options_.mode == LaunchOptions::Mode::Single) != replay.singlePlayer) {
        return contradicts("--mode", modeName(!replay.singlePlayer), modeName(replay.singlePlayer));
    }
    if (options_.seed && *options_.seed != replay.seed) {
        return contradicts("--seed", std::to_string(*options_.seed), std::to_string(replay.seed));
    }
    if (replay.build != ReplayFile::ThisBuild()) {
        std::cerr << "busrace: warning: " << file << " was recorded by \"" << replay.build
                  << "\", this is \"" << ReplayFile::ThisBuild()
                  << "\"; the race may not go the same way\n";
    }
    options_.level = replay.level;
    options_.bus = replay.bus;
    options_.mode = replay.singlePlayer ? LaunchOptions::Mode::Single : LaunchOptions::Mode::Race;
    options_.seed = replay.seed;
    return true;
}

ReplayFile GameApp::RecordingStart(std::uint64_t seed) const {
    ReplayFile start;
    start.level = LevelSelectionPage::CurrentLevel;
    start.bus = UpgradePage::CurrentBusNo;
    start.singlePlayer = Menu::isSinglePlayer;
    start.seed = seed;
    start.coinsBefore = std::max(0, StoreManager::GET_COINS());
    return start;
}

ReplayRecorder* GameApp::StartRecording(std::optional<ReplayRecorder>& recorder,
                                        std::uint64_t seed) {
    if (options_.record.empty()) return nullptr;
    SetRaceChoices();
    recorder.emplace(RecordingStart(seed));
    // Saved the moment the level ends, so a player who plays on already has the file.
    recorder->onStopped = [this, &recorder] {
        recordingSaved_ = SaveRecording(recorder->replay());
    };
    return &*recorder;
}

bool GameApp::FinishRecording(std::optional<ReplayRecorder>& recorder) {
    if (!recorder) return true;
    // A run cut short (a closed window, the end of the driver's input) keeps what was played.
    recorder->Stop();
    return recordingSaved_;
}

bool GameApp::SaveRecording(const ReplayFile& recording) const {
    if (const std::string error = recording.Save(options_.record); !error.empty()) {
        std::cerr << "busrace: --record " << options_.record << ": " << error << '\n';
        return false;
    }
    Log::Infof("--- recorded {} frames into {}", recording.frameCount, options_.record);
    return true;
}

void GameApp::WarnOfDivergence(const ReplayPlayback& playback) const {
    const std::uint32_t endedAt = playback.levelEndedAt();
    std::string how;
    if (replay_->levelEnded && endedAt == 0) {
        how = "the level did not end where the recording's did";
    } else if (endedAt != 0 && endedAt != replay_->frameCount) {
        how = fmt::format("the level ended after {} frames, the recording's after {}", endedAt,
                          replay_->frameCount);
    } else if (playback.missedSteps() > 0) {
        how = fmt::format("the bus drove {} steps past the recorded ones", playback.missedSteps());
    } else if (playback.missedEvents() > 0) {
        how = fmt::format("{} recorded presses found no button", playback.missedEvents());
    }
    if (!how.empty()) {
        std::cerr << "busrace: warning: the race went another way than " << options_.replay
                  << " recorded: " << how << '\n';
    }
}

int GameApp::Run() {
    // Without its tracks there is no game to play; say where they were looked for.
    if (const DataRoot::Result& data = DataRoot::Get(); !data && options_.levels.empty()) {
        Log::Error(data.error);
        return 1;
    }
    if (!options_.replay.empty() && !LoadReplay()) return 2;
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
    if (replay_) {
        // A replay plays on a store of its own in memory, from the recorded balance: the
        // player's saved progress is neither read nor changed.
        StoreManager::SET_COINS(replay_->coinsBefore);
    } else if (!OpenSavedData()) {
        return 1;
    }

    if (!options_.levels.empty()) RaceSceneBuilder::SetLevelsDirectory(options_.levels);

    int code = 1;
    if (options_.drive) {
        code = RunDriver(seed);
    } else if (options_.headless) {
        code = RunHeadless(seed);
    } else {
        code = RunWindow(seed);
    }

    Engine::Get().Reset();
    SoundBank::Unload();
    PrefsStore::Close();
    return code;
}

int GameApp::RunDriver(std::uint64_t seed) {
    SoundBank::Load();
    DriverInputPump input;
    AutoplaySystem autoplay;
    std::vector<EngineSystem*> gameSystems = {&input};
    if (options_.autoplay) gameSystems.push_back(&autoplay);
    // A scripted race recorded: what the driver's keys, touches and calls made the bus do.
    std::optional<ReplayRecorder> recorder;
    if (ReplayRecorder* recording = StartRecording(recorder, seed)) {
        gameSystems.push_back(recording);
    }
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
    const bool saved = FinishRecording(recorder);
    Engine::Get().Reset();
    return saved ? code : 1;
}

int GameApp::RunHeadless(std::uint64_t seed) {
    SoundBank::Load();
    AutoplaySystem autoplay;
    std::optional<ReplayPlayback> playback;
    std::optional<ReplayRecorder> recorder;
    std::vector<EngineSystem*> gameSystems;
    if (replay_) {
        playback.emplace(*replay_);
        gameSystems.push_back(&*playback);
    } else {
        // Headless play is otherwise always a race, driven by the autopilot.
        options_.autoplay = true;
        gameSystems.push_back(&autoplay);
    }
    if (ReplayRecorder* recording = StartRecording(recorder, seed)) {
        gameSystems.push_back(recording);
    }
    // A replay's recorded keys are its only input.
    EngineServices services(playback ? &playback->source() : nullptr, nullptr, gameSystems);
    if (!EnterFirstScene()) {
        ReportTrackError();
        Engine::Get().Reset();
        return 1;
    }
    HeadlessRunner runner;
    // What is recorded is what the race played until its outcome; the payout follows it.
    const HeadlessPlay::Watch stopRecording = [&recorder] {
        if (recorder) recorder->Stop();
    };
    const HeadlessPlay::Outcome outcome =
        replay_ ? HeadlessPlay::RunFrames(runner, static_cast<int>(replay_->frameCount), {}, {},
                                          [&playback] { playback->BeforeFrame(); })
                : HeadlessPlay::Run(runner, options_.maxSeconds, {}, stopRecording);
    if (playback) WarnOfDivergence(*playback);
    std::cout << outcome.report.dump() << std::endl;
    const bool saved = FinishRecording(recorder);
    Engine::Get().Reset();
    if (!saved) return 1;
    return outcome.completed ? 0 : 1;
}

int GameApp::RunWindow(std::uint64_t seed) {
    WindowLoop::Options window;
    window.width = options_.width;
    window.height = options_.height;
    window.fullscreen = options_.fullscreen;
    window.screenshot = options_.screenshot;
    window.screenshotAfter = options_.screenshotAfter;
    AutoplaySystem autoplay;
    if (options_.autoplay) window.gameSystems.push_back(&autoplay);
    std::optional<ReplayRecorder> recorder;
    if (ReplayRecorder* recording = StartRecording(recorder, seed)) {
        window.gameSystems.push_back(recording);
        // Every frame steps the game by the same time a replay steps it by.
        window.fixedFrameDelta = HeadlessRunner::DefaultDelta;
    }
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
    loop.onFocusLost = [&recorder] {
        if (recorder) recorder->FocusLost();
        if (UIManager* pages = UIManager::Obj.Get()) pages->PauseOnFocusLoss();
    };
    // A display mode chosen on the command line wins over the game's first-launch switch.
    FullScreenController::DisplayModeChosen = options_.fullscreen.has_value() || options_.sizeGiven;
    const int code = loop.Run([this] { EnterFirstScene(); });
    // A window closed before the level ended keeps what was played.
    const bool saved = FinishRecording(recorder);
    Engine::Get().Reset();
    return saved ? code : 1;
}

}  // namespace br
