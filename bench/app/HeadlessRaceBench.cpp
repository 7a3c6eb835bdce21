// The cost of a headless race frame (physics, traffic, pages) on a level with every traffic
// spawner spawned, and how much faster than real time headless racing runs. The first FRAMES
// frames give the headline figures; frames 0-600 against 5400-6000 show whether the cost
// stays flat as the race goes on.
//
//   bench_headless_race [LEVEL] [FRAMES]      (defaults: level 15, 1800 frames)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "content/SoundBank.h"
#include "menu/LevelSelectionPage.h"
#include "menu/Menu.h"
#include "platform/core/Engine.h"
#include "platform/core/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/EngineServices.h"
#include "race/Autopilot.h"
#include "race/MovingAICar.h"
#include "race/SpawnAiTraffic.h"
#include "scenes/GameScenes.h"
#include "scenes/GameStatics.h"

using namespace br;

namespace {

constexpr int WindowFrames = 600;
constexpr int LateStart = 5400;

double Mean(const std::vector<double>& times, int first, int count) {
    double total = 0.0;
    for (int i = first; i < first + count; ++i) total += times[static_cast<std::size_t>(i)];
    return total / count;
}

}  // namespace

int main(int argc, char** argv) {
    const int level = argc > 1 ? std::clamp(std::atoi(argv[1]), 1, 15) : 15;
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1800;
    Log::SetQuiet(true);
    Random::InitState(1);
    SoundBank::Load();
    GameStatics::RegisterAll();
    GameScenes::RegisterAll();
    EngineServices services(nullptr);
    Menu::isSinglePlayer = true;
    LevelSelectionPage::CurrentLevel = level;
    Engine::Get().LoadSceneNow("Theme_1");

    HeadlessRunner runner;
    runner.Step(2);
    Autopilot::Engage(true);
    // Every spawner puts its car on the road now, not only those near the bus.
    std::vector<SpawnAiTraffic*> spawners;
    Engine::Get().ForEachObject([&](GameObject& object) {
        if (auto* spawner = object.GetComponent<SpawnAiTraffic>()) spawners.push_back(spawner);
        return true;
    });
    for (SpawnAiTraffic* spawner : spawners) {
        if (!spawner->isOnce) spawner->GenarateStartTraffic();
    }
    runner.Step(1);
    int cars = 0;
    Engine::Get().ForEachObject([&](GameObject& object) {
        if (object.activeInHierarchy() && object.GetComponent<MovingAICar>()) ++cars;
        return true;
    });

    const int total = std::max(frames, LateStart + WindowFrames);
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(total));
    for (int i = 0; i < total; ++i) {
        const auto start = std::chrono::steady_clock::now();
        runner.Step(1);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    const double mean = Mean(times, 0, frames);
    std::vector<double> sorted(times.begin(), times.begin() + frames);
    std::sort(sorted.begin(), sorted.end());
    const auto percentile = [&](double p) {
        return sorted[static_cast<std::size_t>(p * static_cast<double>(frames - 1))];
    };
    std::printf(
        "level %d: %zu spawners, %d traffic cars; %d frames: mean %.3f ms, p50 %.3f ms, "
        "p99 %.3f ms; %.0f frames/s = %.1fx real time at 60 fps\n",
        level, spawners.size(), cars, frames, mean, percentile(0.5), percentile(0.99),
        1000.0 / mean, 1000.0 / mean / 60.0);
    const double early = Mean(times, 0, WindowFrames);
    const double late = Mean(times, LateStart, WindowFrames);
    std::printf("frames 0-%d: mean %.3f ms; frames %d-%d: mean %.3f ms; late / early %.2f\n",
                WindowFrames, early, LateStart, LateStart + WindowFrames, late, late / early);
    Engine::Get().Reset();
    return 0;
}
