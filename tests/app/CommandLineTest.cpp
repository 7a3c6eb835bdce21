/*
 * Checks the command line along two routes. RunBusrace starts the real binary through a shell,
 * which covers environment variables and everything up to the exit code, but shows only the code
 * and the captured text. The local Parse helper calls CommandLine::Parse inside the test process,
 * so a test can also look at the resulting options. Tables of cases drive both routes, and each
 * failed check prints the flags or the message that caused it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DriverProcess.h"
#include "app/CommandLine.h"

namespace {

// What Parse prints and returns for these arguments, with its exit code.
struct Parsed {
    // Empty when an argument is refused, so a test must check it before reading a setting.
    std::optional<br::LaunchOptions> options;
    // Starts at a value that none of the tests expects, so a code that Parse never set cannot pass
    // for 0 or 2.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Takes the arguments by value because it adds the program name and hands out writable pointers
// into the strings.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "busrace");
    std::vector<char*> argv;
    // Pointers are taken only after the insert, which may move the strings, and by reference,
    // since a copy would be gone after its turn of the loop.
    for (std::string& arg : args) argv.push_back(arg.data());
    Parsed parsed;
    // GoogleTest allows one capture per stream at a time, so both are collected again below before
    // another Parse can start.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    parsed.options =
        br::CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), parsed.exitCode);
    parsed.out = testing::internal::GetCapturedStdout();
    parsed.err = testing::internal::GetCapturedStderr();
    return parsed;
}

}  // namespace

// A wrong or missing value is one line naming the flag, and exit code 2.
TEST(CommandLineTest, BadFlagsNameTheFlagAndExitWithTwo) {
    struct Case {
        const char* flags;
        // Text the message must contain: the setting's key for most --ads cases, the variable for
        // environment cases, and one of the two flags for a conflict.
        const char* named;
    };
    // The flags go through a shell, so '' arrives as an empty argument and a leading NAME=value
    // word becomes an environment variable. The seed 18446744073709551616 is 2^64, one more than
    // an unsigned 64-bit number can hold.
    const Case cases[] = {
        {"--level 0", "--level"},
        {"--level abc", "--level"},
        {"--level", "--level"},
        {"--bus 7", "--bus"},
        {"--mode sprint", "--mode"},
        {"--size 800", "--size"},
        {"--size 10x10", "--size"},
        {"--after 2", "--after"},
        {"--seed -4", "--seed"},
        {"--config-url file:///etc", "--config-url"},
        {"--no-such-flag", "--no-such-flag"},
        {"--fullscreen --windowed", "--fullscreen"},
        {"--max-seconds nan", "--max-seconds"},
        {"--max-seconds inf", "--max-seconds"},
        {"--after nan --screenshot shot.png", "--after"},
        {"--seed 18446744073709551616", "--seed"},
        {"--seed -1", "--seed"},
        {"--seed 1.5", "--seed"},
        {"--data-dir ''", "--data-dir"},
        {"--levels ''", "--levels"},
        {"--levels /no/such/folder", "--levels"},
        {"BUSRACE_LEVELS=/no/such/folder", "BUSRACE_LEVELS"},
        {"BUSRACE_CONFIG_URL=file:///etc", "BUSRACE_CONFIG_URL"},
        {"BUSRACE_CONFIG_URL=http:// --headless", "BUSRACE_CONFIG_URL"},
        {"--ads one.NoSuchKey=1", "one.NoSuchKey"},
        {"--ads one.LoadSucceeds=maybe", "one.LoadSucceeds"},
        {"--ads two.LoadLatency=-1", "two.LoadLatency"},
        {"--ads one.LoadLatency=nan", "one.LoadLatency"},
        {"--ads two.ShowResult=Later", "two.ShowResult"},
        {"--ads two.Viewer=Sleeps", "two.Viewer"},
        {"--ads two.Ready", "two.Ready"},
        {"--ads one.Viewer=Waits,,", "--ads"},
        {"--scene NoSuchScene", "\"NoSuchScene\""},
        {"--scene ''", "--scene"},
        {"--headless --scene MenuSample", "--scene"},
        {"--record /no/such/folder/run.replay", "--record"},
        {"--record /tmp", "--record"},
        {"--record run.replay --scene Menu", "--record"},
        {"--replay ''", "--replay"},
        {"--replay run.replay --drive", "--replay"},
        {"--replay run.replay --autoplay", "--replay"},
        {"--replay run.replay --record other.replay", "--replay"},
    };
    for (const Case& c : cases) {
        std::string err;
        // Expecting exactly 2 also tells a refusal from a game ended by a signal or a binary the
        // shell could not find (127).
        EXPECT_EQ(RunBusrace(c.flags, &err), 2) << c.flags;
        EXPECT_NE(err.find(c.named), std::string::npos) << c.flags << ": " << err;
        // One newline means the message ends its line and no usage text follows it.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.flags << ": " << err;
        EXPECT_LT(err.size(), 160u) << c.flags << ": " << err;
    }
}

// The flag wins over the variable it stands in for.
TEST(CommandLineTest, TheConfigurationServerFlagWinsOverItsVariable) {
    std::string err;
    // The variable holds a value that the table above refuses with 2, so exit code 0 shows the
    // flag replaced it. Standard input is /dev/null, so the driver meets the end of its input at
    // once.
    EXPECT_EQ(RunBusrace("BUSRACE_CONFIG_URL=file:///etc --drive --offline --config-url "
                         "http://127.0.0.1:9",
                         &err),
              0)
        << err;
}

TEST(CommandLineTest, EverySandboxSettingIsAcceptedAtLaunch) {
    std::string err;
    // The list has no spaces and so stays one argument. FALSE and skipped show that letter case
    // does not matter, and a latency of 0 is accepted where -1 is refused above. Only acceptance
    // is checked here, not the stored values.
    EXPECT_EQ(RunBusrace("--drive --offline --ads one.LoadSucceeds=false,one.LoadLatency=2.5,"
                         "one.Viewer=Waits,two.Supported=true,two.Ready=FALSE,two.LoadLatency=0,"
                         "two.ShowResult=skipped,two.Viewer=ClosesEarly",
                         &err),
              0)
        << err;
}

TEST(CommandLineTest, HelpAndVersionExitWithZero) {
    EXPECT_EQ(RunBusrace("--help"), 0);
    // This seed is 2^64 - 1, the largest unsigned 64-bit number and one below the seed refused
    // above.
    EXPECT_EQ(RunBusrace("--seed 18446744073709551615 --help"), 0);
    EXPECT_EQ(RunBusrace("--version"), 0);
}

// The help names each value plainly, as the README does, with none of the parser's internals.
TEST(CommandLineTest, HelpShowsPlainValueNames) {
    const Parsed help = Parse({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* shown : {"--mode single|race", "--level N", "--bus B", "--size WxH",
                              "--seed N", "--screenshot FILE", "--after SECONDS"}) {
        EXPECT_NE(help.out.find(shown), std::string::npos) << shown << " in\n" << help.out;
    }
    // The search is case-sensitive: "print" passes, but a value name such as POINT would fail
    // because it contains INT.
    for (const char* internal : {"ENUM", "->", "INT", "in ["}) {
        EXPECT_EQ(help.out.find(internal), std::string::npos) << internal << " in\n" << help.out;
    }
}

// Text where a number belongs is called what it is, apart from a number out of range.
TEST(CommandLineTest, NumbersAndModesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    // 2.5 counts as "not a number" because the flag takes whole numbers. 99999999999 does not fit
    // a 32-bit int, and its case asks only for "out of range", not for the limits.
    const Case cases[] = {
        {{"--level", "abc"}, "'abc' is not a number"},
        {{"--level", "2.5"}, "'2.5' is not a number"},
        {{"--bus", "q"}, "'q' is not a number"},
        {{"--level", "16"}, "16 is out of range; expected 1 to 15"},
        {{"--level", "99999999999"}, "out of range"},
        {{"--mode", "sprint"}, "'sprint' is not a mode; expected single or race"},
    };
    for (const Case& c : cases) {
        const Parsed parsed = Parse(c.args);
        EXPECT_EQ(parsed.exitCode, 2) << c.args[0];
        EXPECT_FALSE(parsed.options) << c.args[0];
        EXPECT_NE(parsed.err.find(c.said), std::string::npos) << parsed.err;
    }
    // Upper-case RACE is accepted like race, and 15 is the last level before the refused 16. The
    // assertion stops the test here, since the next lines read through options.
    const Parsed race = Parse({"--mode", "RACE", "--level", "15", "--bus", "0"});
    ASSERT_TRUE(race.options);
    EXPECT_EQ(race.options->mode, br::LaunchOptions::Mode::Race);
    EXPECT_EQ(race.options->level, 15);
    EXPECT_EQ(race.options->bus, 0);
    EXPECT_EQ(Parse({"--mode", "single"}).options->mode, br::LaunchOptions::Mode::Single);
}
