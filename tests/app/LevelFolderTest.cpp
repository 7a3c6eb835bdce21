/*
 * Runs the driver and the game as separate processes against a private copy of the track files,
 * edits one file and checks what the process makes of it. Each test gets fresh folders for tracks
 * and saved data, filled in SetUp before the body runs. The tests edit a track by reading it as
 * JSON, changing a field and writing it back, then pass the folder on by flag or environment
 * variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DriverProcess.h"
#include "tracks/TrackLoader.h"

using nlohmann::json;

namespace {

// A copy of the shipped track set that a test may change.
class LevelFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int level = 1; level <= br::TrackLoader::LevelCount; ++level) {
            std::filesystem::copy_file(
                br::TrackLoader::LevelFile(br::TrackLoader::DefaultDirectory(), level),
                br::TrackLoader::LevelFile(levels.path(), level));
        }
    }
    json Read(int level) {
        // A missing or malformed file makes parse throw, which fails the test at this point.
        std::ifstream in(br::TrackLoader::LevelFile(levels.path(), level));
        return json::parse(in);
    }
    void Write(int level, const json& track) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a process is started on it.
        std::ofstream(br::TrackLoader::LevelFile(levels.path(), level)) << track.dump(2);
    }
    std::string Flags() const { return "--offline --data-dir " + data.path(); }

    TempFolder levels;
    TempFolder data;
};

TEST_F(LevelFolderTest, AModdedTrackSetLoadsFromTheFlagOrTheVariable) {
    json track = Read(1);
    const double shippedZ = track["finish"]["position"][2];
    // Moving the finish by 100 units, far beyond the 0.01 tolerance below, shows which track set
    // was loaded.
    track["finish"]["position"][2] = shippedZ - 100.0;
    Write(1, track);
    const std::vector<std::string> requests = {R"({"cmd":"step","frames":2})",
                                               R"({"cmd":"find","target":{"tag":"Finish"}})"};
    const auto finishZ = [](const DriverRun& run) {
        // The second reply answers the find request. at() throws on a missing field, where [] on a
        // const json would be undefined.
        return run.replies.at(1).at("position").at(2).get<double>();
    };
    DriverRun run = RunDriver(requests, "--level 1 --levels " + levels.path() + " " + Flags());
    ASSERT_EQ(run.replies.size(), 2u) << run.stderrText;
    EXPECT_NEAR(finishZ(run), shippedZ - 100.0, 0.01);

    setenv("BUSRACE_LEVELS", levels.path().c_str(), 1);
    run = RunDriver(requests, "--level 1 " + Flags());
    // Cleared before the assertions, since a failing ASSERT leaves the test at once and the
    // variable would stay set for later runs in this process.
    unsetenv("BUSRACE_LEVELS");
    ASSERT_EQ(run.replies.size(), 2u) << run.stderrText;
    EXPECT_NEAR(finishZ(run), shippedZ - 100.0, 0.01);

    run = RunDriver(requests, "--level 1 " + Flags());
    ASSERT_EQ(run.replies.size(), 2u) << run.stderrText;
    EXPECT_NEAR(finishZ(run), shippedZ, 0.01) << "without either, the shipped tracks";
}

// One broken file stops the race with a message naming it: headless and the driver's start exit
// with 1, and a driver that loads the race later hears why it did not start.
TEST_F(LevelFolderTest, ABrokenFileStopsTheRaceWithItsMessage) {
    json track = Read(5);
    // 1e39 is a valid JSON number that fits a double but is above the largest float, about 3.4e38.
    track["road"]["width"] = 1e39;
    Write(5, track);
    const std::string flags = "--levels " + levels.path() + " " + Flags();

    std::string err;
    // Level 2 is asked for while level 5 is the broken one, so this also shows that a fault in
    // another level's file stops the race.
    EXPECT_EQ(RunBusrace("--headless --level 2 " + flags, &err), 1);
    EXPECT_NE(err.find("the race cannot start"), std::string::npos) << err;
    EXPECT_NE(err.find("05.json: road.width: must be at most"), std::string::npos) << err;

    const DriverRun started = RunDriver({R"({"cmd":"scene"})"}, "--level 1 " + flags);
    EXPECT_EQ(started.exitCode, 1);
    EXPECT_TRUE(started.replies.empty());

    // No --level here: the driver starts without a race, stays up and reports the failure in its
    // reply to the load.
    const DriverRun run = RunDriver(
        {R"({"cmd":"load","scene":"Theme_1"})", R"({"cmd":"find","target":{"name":"Message"}})"},
        flags);
    ASSERT_EQ(run.replies.size(), 2u) << run.stderrText;
    EXPECT_EQ(run.replies[0]["ok"], false);
    // value() gives an empty string when there is no error field, so the check fails with the
    // reply printed instead of throwing.
    EXPECT_NE(run.replies[0].value("error", "").find("05.json: road.width"), std::string::npos)
        << run.replies[0];
    EXPECT_EQ(run.replies[1]["found"], true) << "the scene holds the page that says so";
}

}  // namespace
