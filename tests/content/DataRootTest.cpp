/*
 * Checks how the data folder is chosen from an environment value, the program's place and the
 * build and source trees. The fixture lays out these folders in a temporary directory, and a table
 * of cases resolves against them without touching the real environment. The last test asks for the
 * root that this test program itself gets.
 */
#include "content/DataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"

namespace br {
namespace {

namespace fs = std::filesystem;

// An installed prefix, a build tree with its program and a source tree, side by side.
class DataRootTest : public ::testing::Test {
protected:
    // A "levels" folder is what makes a data folder count, so only three places get one. The root
    // itself has none, and "bare" has a bin folder but no share beside it; the refused cases rest
    // on these two gaps. The programs are never created, only named by path.
    DataRootTest() {
        for (const fs::path& levels :
             {InstalledData() / "levels", SourceData() / "levels", root() / "custom" / "levels"}) {
            fs::create_directories(levels);
        }
        fs::create_directories(root() / "prefix" / "bin");
        fs::create_directories(root() / "build" / "tests");
        fs::create_directories(root() / "bare" / "bin");
    }

    const fs::path& root() const { return dir.Path(); }
    fs::path InstalledData() const { return root() / "prefix" / "share" / "busrace"; }
    fs::path SourceData() const { return root() / "source" / "data"; }

    // The install path is relative to the program's folder: from prefix/bin it leads to
    // prefix/share/busrace, and from bare/bin to bare/share/busrace, which does not exist. Build
    // and source trees are filled in for every case, so a refusal shows that they were passed
    // over.
    DataRoot::Sources From(const std::string& env, const fs::path& executable) const {
        DataRoot::Sources sources;
        sources.busraceData = env;
        sources.executable = executable;
        sources.installedFromBin = "../share/busrace";
        sources.buildTree = root() / "build";
        sources.sourceData = SourceData();
        return sources;
    }

    testing::TempDir dir;
};

TEST_F(DataRootTest, ChoosesTheVariableThenTheInstallThenTheSourceForTheBuildTree) {
    struct Case {
        const char* name;
        std::string env;
        fs::path executable;
        fs::path expected;  // empty: refused
    };
    // The last case has a good install beside the program and is still refused: a variable that is
    // set but wrong does not fall back to the other places.
    const Case cases[] = {
        {"installed", "", root() / "prefix" / "bin" / "busrace", InstalledData()},
        {"variable first", (root() / "custom").string(), root() / "prefix" / "bin" / "busrace",
         root() / "custom"},
        {"build tree", "", root() / "build" / "tests" / "test_x", SourceData()},
        {"installed elsewhere never reads the source", "", root() / "bare" / "bin" / "busrace", {}},
        {"variable without levels", root().string(), root() / "prefix" / "bin" / "busrace", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataRoot::Result result = DataRoot::Resolve(From(c.env, c.executable));
        // A refusal must name the variable in its message, so the user learns what can be set.
        if (c.expected.empty()) {
            EXPECT_FALSE(result);
            EXPECT_NE(result.error.find("BUSRACE_DATA"), std::string::npos) << result.error;
        } else {
            ASSERT_TRUE(result) << result.error;
            // Both sides are normalised because a result such as prefix/bin/../share/busrace names
            // the expected folder with different text, and the temporary directory may be reached
            // through a symbolic link.
            EXPECT_EQ(fs::weakly_canonical(result.path), fs::weakly_canonical(c.expected));
        }
    }
}

// Uses the real lookup, so it depends on where this program runs and on the environment it was
// started with.
TEST_F(DataRootTest, ThisBuildsProgramsFindTheShippedLevels) {
    const DataRoot::Result& result = DataRoot::Get();
    ASSERT_TRUE(result) << result.error;
    EXPECT_TRUE(fs::exists(result.path / "levels" / "01.json"));
}

}  // namespace
}  // namespace br
