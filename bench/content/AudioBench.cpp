#include <benchmark/benchmark.h>

#include <vector>

#include "content/SoundBank.h"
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

}  // namespace

BENCHMARK_MAIN();
