// The advertising layer's own cost: building it with its reward pop-ups (part of every start),
// and a headless frame of the start-up world with a sandbox ad on screen against the same
// frame without one (the page's clock, its progress bar and the held time scale).
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/sdk/AdNetworkOne.h"
#include "platform/sdk/AdNetworkOneRewardBasedVideo.h"
#include "platform/sdk/AdRequest.h"
#include "platform/sdk/AdSandboxSettings.h"
#include "platform/sdk/SandboxAdPage.h"
#include "scenes/AdLayerBuilder.h"

namespace br {
namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

void BuildLayer() {
    Engine::Get().BeginBuild();
    AdLayerBuilder::Build(GameObject::Create("Loading"));
    Engine::Get().EndBuild();
}

void BM_BuildAdLayer(benchmark::State& state) {
    Log::SetSink([](Log::Level, std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Get().Reset();
        state.ResumeTiming();
        BuildLayer();
        benchmark::ClobberMemory();
    }
    Engine::Get().Reset();
    Log::SetSink(nullptr);
}
BENCHMARK(BM_BuildAdLayer)->Unit(benchmark::kMicrosecond);

// Six seconds of frames of the built layer: with `ad`, a rewarded video runs to its end and the
// viewer closes it (its clock, progress bar, the held time scale and the events); without, the
// same frames with nothing on screen are the baseline.
void BM_SixSecondsOfFrames(benchmark::State& state) {
    Log::SetSink([](Log::Level, std::string_view) {});
    const bool ad = state.range(0) != 0;
    constexpr int Frames = 360;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Get().Reset();
        AdSandboxSettings::Both settings;
        settings.one.LoadLatency = 0.0f;
        AdSandboxSettings::SetLaunch(settings);
        BuildLayer();
        Engine::Get().Frame(FrameSeconds);
        AdNetworkOneRewardBasedVideo& video = AdNetworkOne::RewardBasedVideo();
        video.LoadAd(AdRequest::Builder().Build(), "bench");
        Engine::Get().Frame(FrameSeconds);
        state.ResumeTiming();
        if (ad) video.Show();
        for (int i = 0; i < Frames; ++i) Engine::Get().Frame(FrameSeconds);
        state.PauseTiming();
        if (ad && AdNetworkOne::Get().page().showing()) state.SkipWithError("the ad did not close");
        state.ResumeTiming();
    }
    state.SetLabel(ad ? "a video shown and closed" : "no ad (baseline)");
    Engine::Get().Reset();
    AdSandboxSettings::ResetLaunch();
    Log::SetSink(nullptr);
}
BENCHMARK(BM_SixSecondsOfFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace br

BENCHMARK_MAIN();
