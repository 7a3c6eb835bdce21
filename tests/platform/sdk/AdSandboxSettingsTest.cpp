/*
 * Feeds comma-separated KEY=VALUE lists to the parser of the sandbox settings and checks both the
 * error text and the fields it fills. Apply() works through the pairs in order on a caller's
 * object and returns an empty string on success, or a message naming the pair at fault.
 */
#include "platform/sdk/AdSandboxSettings.h"

#include <gtest/gtest.h>

namespace br {
namespace {

TEST(AdSandboxSettingsTest, ListsApplyInOrderAndNameWhatIsWrong) {
    struct Case {
        const char* list;
        const char* error;  // a fragment; empty when the list applies
    };
    // Keys must match in case while values need not: "two.Viewer=WAITS" applies, but
    // "one.loadsucceeds" is unknown. A repeated key is accepted. An empty list and a trailing
    // comma both fail, because each leaves an empty pair.
    const Case cases[] = {
        {"one.LoadSucceeds=false", ""},
        {"two.ShowResult=skipped,two.Viewer=WAITS", ""},
        {"one.LoadLatency=0.25,one.LoadLatency=3", ""},
        {"", "KEY=VALUE"},
        {"one.LoadSucceeds", "'one.LoadSucceeds' is not KEY=VALUE"},
        {"=true", "'=true' is not KEY=VALUE"},
        {"one.loadsucceeds=true", "unknown key 'one.loadsucceeds'"},
        {"three.Ready=true", "unknown key 'three.Ready'"},
        {"two.Supported=yes", "two.Supported: expected true or false, not 'yes'"},
        {"one.LoadLatency=3601", "one.LoadLatency: expected seconds from 0 to 3600"},
        {"one.LoadLatency=1e400", "one.LoadLatency"},
        {"one.LoadLatency=2s", "one.LoadLatency"},
        {"two.ShowResult=", "two.ShowResult: expected Finished, Skipped or Failed, not ''"},
        {"one.Viewer=Later", "one.Viewer: expected ClosesItself, Waits or ClosesEarly"},
        {"two.Ready=false,", "'' is not KEY=VALUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        AdSandboxSettings::Both settings;
        const std::string error = AdSandboxSettings::Apply(c.list, settings);
        // The empty fragment needs its own branch, since find("") succeeds on any string and would
        // let an unexpected error through.
        if (*c.error == '\0') {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }

    AdSandboxSettings::Both settings;
    ASSERT_EQ(
        AdSandboxSettings::Apply("one.LoadSucceeds=false,one.LoadLatency=0.5,"
                                 "two.Ready=false,two.ShowResult=Failed,one.Viewer=waits,"
                                 "two.Supported=FALSE,two.LoadLatency=9,two.Viewer=ClosesEarly",
                                 settings),
        "");
    EXPECT_FALSE(settings.one.LoadSucceeds);
    EXPECT_EQ(settings.one.LoadLatency, 0.5f);
    EXPECT_EQ(settings.one.Viewer, AdViewer::Waits);
    EXPECT_FALSE(settings.two.Supported);
    EXPECT_FALSE(settings.two.Ready);
    EXPECT_EQ(settings.two.LoadLatency, 9.0f);
    EXPECT_EQ(settings.two.ShowResult, AdShowResult::Failed);
    EXPECT_EQ(settings.two.Viewer, AdViewer::ClosesEarly);
    // The list above sets eight different keys, one for each field checked, so a newly added key
    // fails here until this test covers it.
    EXPECT_EQ(AdSandboxSettings::Keys().size(), 8u);

    // Pairs before a wrong one stay applied.
    AdSandboxSettings::Both partial;
    EXPECT_NE(
        AdSandboxSettings::Apply("two.Ready=false,two.Nope=1,one.LoadSucceeds=false", partial), "");
    // Apply() stops at the unknown key without undoing anything: Ready has changed, while the
    // valid pair after the error has not been applied.
    EXPECT_FALSE(partial.two.Ready);
    EXPECT_TRUE(partial.one.LoadSucceeds);
}

}  // namespace
}  // namespace br
