#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "DriverProcess.h"
#include "app/ReplayFile.h"

using nlohmann::json;

namespace {

namespace fs = std::filesystem;

// One run of the game: its exit code, its report line and what it said on standard error.
struct GameRun {
    int code = -1;
    std::string report;
    std::string err;
};

GameRun Busrace(const std::string& flags) {
    GameRun run;
    run.code = RunBusrace("--offline " + flags, &run.err, &run.report);
    if (!run.report.empty() && run.report.back() == '\n') run.report.pop_back();
    return run;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

br::ReplayFile LoadOrFail(const fs::path& path) {
    std::string error;
    std::optional<br::ReplayFile> replay = br::ReplayFile::Load(path, error);
    EXPECT_TRUE(replay) << path << ": " << error;
    return replay.value_or(br::ReplayFile{});
}

constexpr const char* WentAnotherWay = "went another way";

class ReplayProcessTest : public ::testing::Test {
protected:
    std::string File(const std::string& name) const { return (fs::path(folder.path()) / name); }
    // A headless race driven by the autopilot, recorded into `name`.
    GameRun Record(const std::string& name, const std::string& race) {
        return Busrace("--headless " + race + " --data-dir " + data.path() + " --record " +
                       File(name));
    }

    TempFolder folder;
    TempFolder data;
};

}  // namespace

// The same file played in fresh processes gives the recorded run's report every time, on
// levels where the bus meets traffic (each of these runs has collisions) and in a race against
// the opponent bus.
TEST_F(ReplayProcessTest, TheSameFileGivesTheSameReportEveryTime) {
    const char* races[] = {"--level 5 --seed 1", "--level 10 --seed 1", "--level 12 --seed 5",
                           "--mode race --seed 4"};
    for (const char* race : races) {
        SCOPED_TRACE(race);
        const GameRun recorded = Record("run.replay", race);
        ASSERT_NE(recorded.report, "") << recorded.err;
        const json report = json::parse(recorded.report);
        EXPECT_TRUE(report["result"] == "completed" || report["result"] == "lost") << report;
        if (report["mode"] == "single") {
            EXPECT_GT(report["collisions"].get<int>(), 0) << report;
        }
        for (int time = 0; time < 2; ++time) {
            const GameRun replayed = Busrace("--replay " + File("run.replay"));
            EXPECT_EQ(replayed.report, recorded.report);
            EXPECT_EQ(replayed.code, recorded.code);
            EXPECT_EQ(replayed.err.find(WentAnotherWay), std::string::npos) << replayed.err;
        }
    }
}

// Driven races are played back press for press, each ending in the frame its recording did:
// one steered through the on-screen controls in a race against the opponent, with the quit page
// opened, declined and opened again until the quit; one on a level with traffic driven by the
// autopilot, paused by its key and resumed by the page's button on the way (game time stands
// while the pause page is open).
TEST_F(ReplayProcessTest, PagePressesAndScriptedDrivingArePlayedBack) {
    const std::string controls =
        R"("target":{"component":"OnScreenControls"},"component":"OnScreenControls")";
    const auto call = [&](const std::string& op) {
        return R"({"cmd":"call",)" + controls + R"(,"op":")" + op + R"("})";
    };
    const auto click = [](const std::string& target) {
        return R"({"cmd":"click","target":)" + target + "}";
    };
    const auto step = [](const std::string& amount) { return R"({"cmd":"step",)" + amount + "}"; };
    struct Case {
        const char* what;
        std::string flags;
        std::vector<std::string> requests;
        std::size_t presses;
        const char* result;
        const char* reason;
        // The reply whose game time the report's ends at; none when the level ends by itself.
        std::optional<std::size_t> timeOfReply;
    };
    const Case cases[] = {
        {"the quit page in a race",
         "--mode race --seed 5",
         {step(R"("seconds":6)"),
          R"({"cmd":"call",)" + controls + R"(,"op":"ChangeController","args":[0]})",
          call("GasDown"), step(R"("seconds":3)"), call("RightDown"), step(R"("seconds":0.3)"),
          call("RightUp"), step(R"("seconds":2)"), click(R"({"name":"BackBtn"})"),
          step(R"("seconds":1)"), click(R"({"path":"Canvas/_QuitPage/Box/NoBtn"})"),
          step(R"("seconds":2)"), click(R"({"name":"BackBtn"})"), step(R"("frames":3)"),
          click(R"({"path":"Canvas/_QuitPage/Box/YesBtn"})"), step(R"("frames":5)")},
         4,
         "failed",
         "You quit",
         13},
        {"a pause by its key on level 10",
         "--level 10 --seed 2 --autoplay",
         {step(R"("seconds":8)"), R"({"cmd":"key","key":"P"})", step(R"("seconds":2)"),
          click(R"({"path":"Canvas/_pausepage/Box/ContinueBtn"})"), step(R"("seconds":80)")},
         2,
         "completed",
         nullptr,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = File("driven.replay");
        const DriverRun driven =
            RunDriver(c.requests, c.flags + " --data-dir " + data.path() + " --record " + file);
        ASSERT_EQ(driven.exitCode, 0) << driven.stderrText;
        for (const json& reply : driven.replies) ASSERT_EQ(reply["ok"], true) << reply;

        const br::ReplayFile recorded = LoadOrFail(file);
        EXPECT_TRUE(recorded.levelEnded);
        EXPECT_EQ(recorded.events.size(), c.presses);
        const GameRun first = Busrace("--replay " + file);
        const GameRun second = Busrace("--replay " + file);
        EXPECT_EQ(first.report, second.report);
        EXPECT_EQ(first.err.find(WentAnotherWay), std::string::npos) << first.err;
        const json report = json::parse(first.report);
        EXPECT_EQ(report["result"], c.result) << report;
        if (c.reason) {
            EXPECT_EQ(report["reason"], c.reason) << report;
        }
        if (c.timeOfReply) {
            EXPECT_NEAR(report["time"].get<float>(),
                        driven.replies.at(*c.timeOfReply)["time"].get<float>(), 0.1f)
                << report;
        } else {
            // Paused for two seconds of frames, the run's time is two seconds short of them.
            EXPECT_NEAR(report["time"].get<float>(), recorded.frameCount / 60.0f - 2.0f, 0.1f)
                << report;
        }
    }
}

// A file that is no good replay is refused with exit code 2 and a line naming the file and
// its fault; a replay, good or not, never touches the saved progress.
TEST_F(ReplayProcessTest, BadFilesAreRefusedAndNothingSavedIsTouched) {
    ASSERT_EQ(Record("good.replay", "--level 1 --seed 3").code, 0);
    const fs::path prefs = fs::path(data.path()) / "prefs.sqlite3";
    const fs::path analytics = fs::path(data.path()) / "analytics.jsonl";
    const std::string savedBefore = ReadBytes(prefs);
    const std::string analyticsBefore = ReadBytes(analytics);
    ASSERT_FALSE(savedBefore.empty());

    const std::string good = ReadBytes(File("good.replay"));
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(File(name), std::ios::binary) << bytes;
        return File(name);
    };
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x01;
    struct Case {
        std::string file;
        const char* fault;
    };
    const Case cases[] = {
        {write("flipped.replay", flipped), "checksum"},
        {write("cut.replay", good.substr(0, good.size() / 3)), "checksum"},
        {write("foreign.replay", "{\"result\":\"completed\"}\n"), "not a replay file"},
        {File("missing.replay"), "No such file"},
        {folder.path(), "not a regular file"},
    };
    for (const Case& c : cases) {
        const GameRun run = Busrace("--replay " + c.file + " --data-dir " + data.path());
        EXPECT_EQ(run.code, 2) << c.file;
        EXPECT_EQ(run.report, "") << c.file;
        EXPECT_NE(run.err.find("--replay " + c.file + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.fault), std::string::npos) << run.err;
    }
    // The good one plays from its recorded balance, not from the folder's (852 coins by now).
    const GameRun played =
        Busrace("--replay " + File("good.replay") + " --data-dir " + data.path());
    EXPECT_EQ(json::parse(played.report)["coinsBefore"], 0);
    EXPECT_EQ(ReadBytes(prefs), savedBefore);
    EXPECT_EQ(ReadBytes(analytics), analyticsBefore);
}

// Level, bus, mode and seed come from the file: a flag that says otherwise is refused, one
// that agrees is welcome. A file from another build plays with a warning, and a run that goes
// another way than its recording says so.
TEST_F(ReplayProcessTest, ContradictionsAreRefusedAndDoubtsAreSaid) {
    ASSERT_EQ(Record("run.replay", "--level 4 --bus 2 --seed 9").code, 0);
    const std::string run = " --replay " + File("run.replay");
    struct Case {
        const char* flags;
        const char* named;
    };
    const Case refused[] = {{"--level 5", "--level 5"},
                            {"--bus 0", "--bus 0"},
                            {"--mode race", "--mode race"},
                            {"--seed 10", "--seed 10"}};
    for (const Case& c : refused) {
        const GameRun refusal = Busrace(c.flags + run);
        EXPECT_EQ(refusal.code, 2) << c.flags;
        EXPECT_NE(refusal.err.find(c.named), std::string::npos) << refusal.err;
        EXPECT_NE(refusal.err.find("contradicts"), std::string::npos) << refusal.err;
    }
    const GameRun agreed = Busrace("--level 4 --bus 2 --mode single --seed 9 --headless" + run);
    EXPECT_EQ(agreed.code, 0) << agreed.err;

    br::ReplayFile other = LoadOrFail(File("run.replay"));
    other.build = "busrace 0.0.1; some other compiler; Debug";
    ASSERT_EQ(other.Save(File("other.replay")), "");
    const GameRun foreign = Busrace("--replay " + File("other.replay"));
    EXPECT_EQ(foreign.report, agreed.report);
    EXPECT_NE(foreign.err.find("was recorded by \"busrace 0.0.1; some other compiler; Debug\""),
              std::string::npos)
        << foreign.err;

    // Half the steps: the bus stops where the recording drove on.
    br::ReplayFile cut = LoadOrFail(File("run.replay"));
    cut.steps.resize(cut.steps.size() / 2);
    ASSERT_EQ(cut.Save(File("cut.replay")), "");
    const GameRun diverged = Busrace("--replay " + File("cut.replay"));
    EXPECT_NE(diverged.err.find(WentAnotherWay), std::string::npos) << diverged.err;
    EXPECT_NE(json::parse(diverged.report)["result"], "completed");
}

// A recording made on the machine that checked it in, replayed here: the same build on another
// machine runs the same race. Floating point may round differently under another compiler or
// build type, so the check runs only in the build that recorded it. A change to the race moves
// the outcome: record both files again with
// `busrace --headless --offline --level 5 --seed 1 --data-dir EMPTY --record level05-seed1.replay`,
// its report line being level05-seed1.json.
TEST(ReplayFixtureTest, ARecordingFromAnotherMachineReplaysTheSame) {
    const fs::path fixture = fs::path(BUSRACE_REPLAY_FIXTURES) / "level05-seed1.replay";
    const br::ReplayFile replay = LoadOrFail(fixture);
    ASSERT_NE(replay.build.find(';'), std::string::npos) << replay.build;
    // The version may move on; compiler and build type must be the recorder's.
    const auto buildOf = [](const std::string& identity) {
        return identity.substr(identity.find(';'));
    };
    if (buildOf(replay.build) != buildOf(br::ReplayFile::ThisBuild())) {
        GTEST_SKIP() << "recorded by \"" << replay.build << "\", this is \""
                     << br::ReplayFile::ThisBuild() << "\"";
    }
    std::ifstream expectedFile(fs::path(BUSRACE_REPLAY_FIXTURES) / "level05-seed1.json");
    std::string expected;
    std::getline(expectedFile, expected);
    const GameRun run = Busrace("--replay " + fixture.string());
    EXPECT_EQ(run.report, expected) << run.err;
    EXPECT_EQ(run.err.find(WentAnotherWay), std::string::npos) << run.err;
}
