#include <gtest/gtest.h>

#include <cstdlib>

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
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(RunBusrace(c.flags, &err), 2) << c.flags;
        EXPECT_NE(err.find(c.named), std::string::npos) << c.flags << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.flags << ": " << err;
    }
}

// The environment variable is checked like the flag it stands in for; the flag wins.
TEST(CommandLineTest, ABadConfigurationServerVariableIsNamed) {
    setenv("BUSRACE_CONFIG_URL", "file:///etc", 1);
    std::string err;
    EXPECT_EQ(RunBusrace("--level 99", &err), 2);
    EXPECT_NE(err.find("--level"), std::string::npos) << err;
    EXPECT_EQ(RunBusrace("--headless", &err), 2);
    EXPECT_NE(err.find("BUSRACE_CONFIG_URL"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(RunBusrace("--drive --offline --config-url http://127.0.0.1:9", &err), 0) << err;
    unsetenv("BUSRACE_CONFIG_URL");
}

TEST(CommandLineTest, HelpAndVersionExitWithZero) {
    EXPECT_EQ(RunBusrace("--help"), 0);
    EXPECT_EQ(RunBusrace("--version"), 0);
}
