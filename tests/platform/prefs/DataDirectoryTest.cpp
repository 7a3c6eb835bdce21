/*
 * Checks how the data folder is chosen from four candidates, tried in the order flag, environment,
 * XDG, home. The first two are used as given, while the last two get a game subfolder appended.
 */
#include "platform/prefs/DataDirectory.h"

#include <gtest/gtest.h>

namespace br {
namespace {

// The name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores.
struct ResolveCase {
    const char* name;
    DataDirectory::Sources sources;
    const char* expected;
};

class DataDirectoryResolve : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(DataDirectoryResolve, PicksTheFirstUsableSource) {
    const ResolveCase& c = GetParam();
    DataDirectory::Result result = DataDirectory::Resolve(c.sources);
    ASSERT_TRUE(result) << result.error;
    // Path comparison sees a trailing slash: "/a/c/" and "/a/c" differ, so the normalised case
    // must keep its slash.
    EXPECT_EQ(result.path, std::filesystem::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Order, DataDirectoryResolve,
    ::testing::Values(
        ResolveCase{"FlagWins", {"/flag", "/env", "/xdg", "/home/u"}, "/flag"},
        ResolveCase{"EnvBeforeXdg", {"", "/env", "/xdg", "/home/u"}, "/env"},
        ResolveCase{"XdgBeforeHome", {"", "", "/xdg", "/home/u"}, "/xdg/busrace"},
        ResolveCase{"HomeLast", {"", "", "", "/home/u"}, "/home/u/.local/share/busrace"},
        ResolveCase{
            "RelativeXdgIgnored", {"", "", "rel/xdg", "/home/u"}, "/home/u/.local/share/busrace"},
        ResolveCase{"PathsNormalised", {"/a/./b/../c/", "", "", ""}, "/a/c/"}),
    [](const ::testing::TestParamInfo<ResolveCase>& info) { return info.param.name; });

// A relative flag is accepted and completed, unlike a relative XDG path, which is skipped.
TEST(DataDirectory, RelativeFlagIsMadeAbsolute) {
    DataDirectory::Result result =
        DataDirectory::Resolve(DataDirectory::Sources{"saves", "", "", ""});
    ASSERT_TRUE(result) << result.error;
    EXPECT_TRUE(result.path.is_absolute());
    EXPECT_EQ(result.path.filename(), "saves");
}

// A relative home does not count as usable, so all four sources fail here.
TEST(DataDirectory, NoUsableSourceIsAnErrorWithAMessage) {
    DataDirectory::Result result =
        DataDirectory::Resolve(DataDirectory::Sources{"", "", "", "relative"});
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("--data-dir"), std::string::npos);
    EXPECT_TRUE(result.path.empty());
}

}  // namespace
}  // namespace br
