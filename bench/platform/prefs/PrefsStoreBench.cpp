/*
 * Measures what a frame's commit to the preferences store costs when one value changed and when
 * none did. Each benchmark function opens its own store through BenchStore, commits the starting
 * values before timing, then writes and commits once per iteration. The store is reached through
 * static calls, so only one BenchStore may live at a time. Differences between two snapshots of
 * its statistics become the reported counters.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"

namespace br {
namespace {

// A store in a fresh folder on a real disk (BUSRACE_BENCH_DIR, else /tmp), removed afterwards.
class BenchStore {
public:
    BenchStore() {
        const char* base = std::getenv("BUSRACE_BENCH_DIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/busrace-bench-XXXXXX";
        // mkdtemp writes the generated name into the string's own buffer; on failure dir_ stays
        // empty.
        if (mkdtemp(pattern.data())) dir_ = pattern;
        Log::SetQuiet(true);
        PrefsStore::Open(dir_);
        // A store of realistic size: every saved key of a played-through game.
        for (int i = 0; i < 40; ++i) PrefsStore::SetInt("key" + std::to_string(i), i);
        // Commits the 40 keys here so that the first timed commit does not carry them.
        PrefsStore::CommitPending();
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;
    ~BenchStore() {
        // The store closes before its folder is deleted, and the error code keeps a failed removal
        // from throwing out of the destructor.
        PrefsStore::Close();
        std::error_code error;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, error);
    }

    bool Ok() const { return PrefsStore::IsOpen(); }

private:
    std::filesystem::path dir_;
};

// One frame that changes one saved value and commits it.
void BM_FrameChangingOneValue(benchmark::State& state) {
    BenchStore store;
    if (!store.Ok()) {
        state.SkipWithError("store did not open");
        return;
    }
    const PrefsStore::Stats before = PrefsStore::GetStats();
    std::int32_t coins = 0;
    for (auto _ : state) {
        // Incrementing first makes each frame write a value different from the last.
        PrefsStore::SetInt("coins", ++coins);
        benchmark::DoNotOptimize(PrefsStore::CommitPending());
    }
    const double transactions =
        static_cast<double>(PrefsStore::GetStats().transactions - before.transactions);
    state.counters["transactionsPerFrame"] = transactions / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameChangingOneValue)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        // Takes the largest of the five repetitions' results, not the slowest single frame.
        return *std::max_element(v.begin(), v.end());
    });

// 100,000 writes of the value already held, then the frame's commit: no I/O at all.
void BM_UnchangedWrites100k(benchmark::State& state) {
    BenchStore store;
    if (!store.Ok()) {
        state.SkipWithError("store did not open");
        return;
    }
    PrefsStore::SetInt("coins", 500);
    PrefsStore::SetString("flag", "false");
    PrefsStore::CommitPending();
    const PrefsStore::Stats before = PrefsStore::GetStats();
    for (auto _ : state) {
        // Two writes per pass, so 50,000 passes make the 100,000 writes.
        for (int i = 0; i < 100000; i += 2) {
            PrefsStore::SetInt("coins", 500);
            PrefsStore::SetString("flag", "false");
        }
        benchmark::DoNotOptimize(PrefsStore::CommitPending());
    }
    const PrefsStore::Stats after = PrefsStore::GetStats();
    // These are totals over the whole run, not per frame, so even a single stray write shows.
    state.counters["transactions"] = static_cast<double>(after.transactions - before.transactions);
    state.counters["rowsWritten"] = static_cast<double>(after.rowsWritten - before.rowsWritten);
}
BENCHMARK(BM_UnchangedWrites100k)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace br

BENCHMARK_MAIN();
