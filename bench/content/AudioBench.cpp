#include <benchmark/benchmark.h>

#include <vector>

#include "content/SoundBank.h"
#include "content/VehicleClips.h"
#include "platform/audio/AudioMixer.h"

namespace {

// Start-up cost: synthesizing every clip of the game.
void BM_SynthesizeAllClips(benchmark::State& state) {
    for (auto _ : state) {
        br::SoundBank::Unload();
        br::SoundBank::Load();
        benchmark::DoNotOptimize(br::SoundBank::All().data());
    }
    br::SoundBank::Unload();
}
BENCHMARK(BM_SynthesizeAllClips)->Unit(benchmark::kMillisecond)->UseRealTime();

// The player's bus's four clips (engine, crash, horn, tyres), one after another on one thread:
// what they add to the race's start at most.
void BM_SynthesizeBusClips(benchmark::State& state) {
    constexpr int Rate = 32000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(br::VehicleClips::BusEngine(Rate));
        benchmark::DoNotOptimize(br::VehicleClips::Crash(Rate));
        benchmark::DoNotOptimize(br::VehicleClips::Horn(Rate));
        benchmark::DoNotOptimize(br::VehicleClips::TyreSkid(Rate));
    }
}
BENCHMARK(BM_SynthesizeBusClips)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
