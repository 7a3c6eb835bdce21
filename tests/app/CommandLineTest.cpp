#include <gtest/gtest.h>

#include <algorithm>

#include "DriverProcess.h"

// A wrong or missing value is one line naming the flag, and exit code 2.
TEST(CommandLineTest, BadFlagsNameTheFlagAndExitWithTwo) {
    struct Case {
        const char* flags;
        const char* named;
    };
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
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(RunBusrace(c.flags, &err), 2) << c.flags;
        EXPECT_NE(err.find(c.named), std::string::npos) << c.flags << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.flags << ": " << err;
        EXPECT_LT(err.size(), 160u) << c.flags << ": " << err;
    }
}

// The flag wins over the variable it stands in for.
TEST(CommandLineTest, TheConfigurationServerFlagWinsOverItsVariable) {
    std::string err;
    EXPECT_EQ(RunBusrace("BUSRACE_CONFIG_URL=file:///etc --drive --offline --config-url "
                         "http://127.0.0.1:9",
                         &err),
              0)
        << err;
}

TEST(CommandLineTest, HelpAndVersionExitWithZero) {
    EXPECT_EQ(RunBusrace("--help"), 0);
    EXPECT_EQ(RunBusrace("--seed 18446744073709551615 --help"), 0);
    EXPECT_EQ(RunBusrace("--version"), 0);
}
