#include "app/GameApp.h"

#include <chrono>

#include "platform/core/Engine.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/DataDirectory.h"
#include "platform/prefs/PrefsCommitSystem.h"
#include "platform/prefs/PrefsStore.h"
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

int GameApp::Run() {
    const std::uint64_t seed =
        options_.seed.value_or(static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::InitState(seed);
    if (!OpenSavedData()) return 1;

    GameStatics::RegisterAll();
    GameScenes::RegisterAll();
    PrefsCommitSystem prefsCommit;
    Engine::Get().AddSystem(&prefsCommit);
    Engine::Get().LoadSceneNow(SceneNames::Startup);

    const int code = options_.headless ? RunHeadless() : [] {
        Log::Error("the window front-end is not built yet; run with --headless");
        return 1;
    }();

    Engine::Get().Reset();
    Engine::Get().RemoveSystem(&prefsCommit);
    PrefsStore::Close();
    return code;
}

int GameApp::RunHeadless() {
    HeadlessRunner runner;
    runner.Step(options_.frames);
    Log::Infof("ran {} frames headless; scene \"{}\"", options_.frames,
               SceneManager::GetActiveScene().name());
    return 0;
}

}  // namespace br
