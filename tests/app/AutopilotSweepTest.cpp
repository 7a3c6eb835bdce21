#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HeadlessRace.h"

namespace {

// The autopilot drives every level through its traffic for seeds 1 to 20: each run reaches the
// finish, and no traffic car stands wedged for more than 5 s on the way. The seeds of a level
// are split in two halves, so CTest runs the halves in parallel.
struct SweepCase {
    int level;  // 0: the multiplayer race, whose track each seed draws from 1 to 5
    int firstSeed;
};

constexpr int SeedsPerCase = 10;
constexpr float LongestWedge = 5.0f;

class AutopilotSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(AutopilotSweep, EveryRunReachesTheFinishWithNoTrafficWedged) {
    const SweepCase sweep = GetParam();
    std::set<int> tracks;
    for (int seed = sweep.firstSeed; seed < sweep.firstSeed + SeedsPerCase; ++seed) {
        HeadlessRace::Options options;
        options.level = sweep.level == 0 ? 1 : sweep.level;
        options.race = sweep.level == 0;
        options.seed = static_cast<unsigned>(seed);
        const HeadlessRace run = HeadlessRace::Run(options);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + run.Summary());
        tracks.insert(run.drawnLevel);
        // A race ends at the finish whether or not the opponent came first.
        if (options.race) {
            EXPECT_TRUE(run.result == "completed" || run.result == "lost");
        } else {
            EXPECT_TRUE(run.completed());
        }
        EXPECT_LE(run.longestWedge, LongestWedge);
    }
    if (sweep.level == 0) {
        for (const int track : tracks) {
            EXPECT_GE(track, 1);
            EXPECT_LE(track, 5);
        }
    }
}

std::vector<SweepCase> Cases() {
    std::vector<SweepCase> cases;
    for (int level = 0; level <= 15; ++level) {
        for (const int first : {1, 1 + SeedsPerCase}) cases.push_back({level, first});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Seeds1To20, AutopilotSweep, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                             const std::string what =
                                 info.param.level == 0 ? std::string("Race")
                                                       : "Level" + std::to_string(info.param.level);
                             return what + "Seeds" + std::to_string(info.param.firstSeed) + "To" +
                                    std::to_string(info.param.firstSeed + SeedsPerCase - 1);
                         });

}  // namespace
