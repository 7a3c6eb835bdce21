// The menu scene headless: building it (stage, pages, painted pictures after the first), a
// frame on the main menu, and a frame of the level selection with the focus moving.
#include <benchmark/benchmark.h>

#include "content/SoundBank.h"
#include "menu/Menu.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/input/ScriptedInput.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/EngineServices.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStatics.h"

namespace {

void SetUpGame() {
    static const bool ready = [] {
        br::Log::SetQuiet(true);
        br::SoundBank::Load();
        br::GameStatics::RegisterAll();
        br::GameScenes::RegisterAll();
        return true;
    }();
    (void)ready;
    br::PrefsStore::Close();
}

void BM_MenuSceneLoad(benchmark::State& state) {
    SetUpGame();
    br::EngineServices services(nullptr);
    br::HeadlessRunner runner;
    for (auto _ : state) {
        br::Engine::Get().LoadSceneNow("Menu");
        runner.Step(1);
    }
    br::Engine::Get().Reset();
}
BENCHMARK(BM_MenuSceneLoad)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrame(benchmark::State& state) {
    SetUpGame();
    br::EngineServices services(nullptr);
    br::HeadlessRunner runner;
    br::Engine::Get().LoadSceneNow("Menu");
    runner.Step(120);
    for (auto _ : state) runner.Step(1);
    br::Engine::Get().Reset();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelSelectionFrameWithFocus(benchmark::State& state) {
    SetUpGame();
    br::ScriptedInput script;
    br::EngineServices services(&script);
    br::HeadlessRunner runner;
    br::Engine::Get().LoadSceneNow("Menu");
    runner.Step(2);
    br::Menu::Obj->SinglePlayer();
    runner.Step(60);
    bool right = true;
    for (auto _ : state) {
        // An arrow goes down every other frame, so every frame sees a key edge.
        script.PressKey(right ? br::KeyCode::RightArrow : br::KeyCode::LeftArrow);
        runner.Step(1);
        script.ReleaseKey(right ? br::KeyCode::RightArrow : br::KeyCode::LeftArrow);
        runner.Step(1);
        right = !right;
    }
    state.SetItemsProcessed(state.iterations() * 2);
    br::Engine::Get().Reset();
}
BENCHMARK(BM_LevelSelectionFrameWithFocus)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
