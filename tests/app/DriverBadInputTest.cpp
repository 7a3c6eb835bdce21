/*
 * Gives the driver requests it must refuse, and a preference store it cannot write, and checks
 * that it answers with an error and keeps running. The first test sends a whole script through
 * RunDriver and reads the replies by position. The other two talk to a LiveDriver, one of them
 * because it takes and releases a lock between requests. A failed save is reported in the reply to
 * the set itself, and in the locked case the new value can still be read from the game.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "DriverProcess.h"

using nlohmann::json;

namespace {

// A target that matches nothing, whose message once quoted it back by recursing per level.
std::string Nested(int levels) {
    // With levels at 2 the value of x is [[]], so the brackets balance and the line is valid JSON;
    // only its depth is wrong.
    return R"({"cmd":"find","target":{"name":"Nobody","x":)" + std::string(levels, '[') +
           std::string(levels, ']') + "}}";
}

}  // namespace

// Each hostile or careless request is answered with an error that names what is wrong, changes
// nothing, and the driver answers the next request as usual.
TEST(DriverBadInputTest, RefusesWhatItsTypesCannotHoldAndGoesOn) {
    struct Case {
        std::string line;
        const char* named;
    };
    // Several whole numbers lie just past 32 bits, where plain narrowing would give a believable
    // value: 4294967306 would become 10, 4294967298 would become 2 and 4294967296 would become 0.
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38.
    const std::vector<Case> cases = {
        {Nested(100000), "nests deeper than 64"},
        {R"({"cmd":"scene","pad":")" + std::string(1100000, 'x') + "\"}", "longer than 1048576"},
        {R"({"cmd":"step","frames":4294967306})", "\"frames\""},
        {R"({"cmd":"step","frames":-1})", "\"frames\""},
        {R"({"cmd":"prefs","op":"set","key":"STORECOINS","type":"int","value":2147483648})",
         "\"value\" must be a whole number from -2147483648 to 2147483647"},
        {R"({"cmd":"static","name":"LevelSelectionPage.CurrentLevel","value":4294967298})",
         "LevelSelectionPage.CurrentLevel takes a whole number"},
        {R"({"cmd":"text","target":{"name":"IngameManager","index":4294967296}})", "\"index\""},
        {R"({"cmd":"move","target":{"name":"IngameManager"},"position":[1e39,0,0]})",
         "\"position\""},
        {R"({"cmd":"set","target":{"name":"IngameManager"},"component":"IngameManager",)"
         R"("field":"DamageAmount","value":1e39})",
         "beyond what a float holds"},
        {R"({"cmd":"set","target":{"name":"UIManager"},"component":"UIManager",)"
         R"("field":"min","value":4294967296})",
         "32-bit int"},
        {R"({"cmd":"call","target":{"name":"IngameManager"},"component":"IngameManager",)"
         R"("op":"CheckDamag","args":[1e39]})",
         "\"args\"[0]"},
        {R"({"cmd":"touch","touches":[{"x":1,"y":2},5]})", "\"touches\"[1] must be an object"},
        {R"({"cmd":"touch","touches":[{"x":1e39,"y":2}]})", "\"touches\"[0] needs numbers"},
    };
    std::vector<std::string> lines;
    // Each bad line is followed by a harmless scene request, so case i is answered at reply 2 * i
    // and the request after it at 2 * i + 1.
    for (const Case& c : cases) {
        lines.push_back(c.line);
        lines.push_back(R"({"cmd":"scene"})");
    }
    lines.push_back(R"({"cmd":"prefs","op":"get","key":"STORECOINS","type":"int"})");
    lines.push_back(R"({"cmd":"static","name":"LevelSelectionPage.CurrentLevel"})");
    lines.push_back(R"({"cmd":"get","target":{"name":"IngameManager"},)"
                    R"("component":"IngameManager","field":"DamageAmount"})");
    lines.push_back(R"({"cmd":"scene"})");

    TempFolder data;
    const DriverRun run = RunDriver(lines, "--level 1 --data-dir " + data.path());
    // A crash or an extra reply would upset the indices used below, so the count has to match
    // first.
    ASSERT_EQ(run.replies.size(), lines.size()) << run.stderrText.substr(0, 2000);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const json& reply = run.replies[2 * i];
        SCOPED_TRACE(cases[i].line.substr(0, 120));
        EXPECT_EQ(reply["ok"], false) << reply;
        EXPECT_NE(reply.value("error", std::string()).find(cases[i].named), std::string::npos)
            << reply.dump().substr(0, 300);
        EXPECT_EQ(run.replies[2 * i + 1]["ok"], true) << "the driver goes on";
    }
    // With 13 cases this is 26, the first of the four replies that read back what the refused
    // requests tried to change.
    const std::size_t after = 2 * cases.size();
    EXPECT_EQ(run.replies[after]["value"], 0) << "no wrapped value was stored";
    EXPECT_EQ(run.replies[after + 1]["value"], 1) << "the level stays as given";
    EXPECT_EQ(run.replies[after + 2]["value"], 100.0);
    EXPECT_EQ(run.replies[after + 3]["frame"], run.replies[1]["frame"]) << "no step ran";
}

// Another process holds the store's write lock: the set is reported unsaved, the game goes on
// stepping without waiting for the lock, and the value lands at a frame after the lock is gone.
TEST(DriverBadInputTest, PrefsSetWhileTheStoreIsLockedIsReportedAndLandsLater) {
    TempFolder data;
    LiveDriver game("--data-dir " + data.path());
    // This set succeeds, so the store is known to be writable and holds 1; a 7 found in it later
    // must come from the second set.
    ASSERT_EQ(game.Request(R"({"cmd":"prefs","op":"set","key":"A","type":"int","value":1})")["ok"],
              true);

    sqlite3* lock = nullptr;
    ASSERT_EQ(sqlite3_open((data.path() + "/prefs.sqlite3").c_str(), &lock), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first write, so the game
    // cannot commit until the rollback.
    ASSERT_EQ(sqlite3_exec(lock, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    const json set = game.Request(R"({"cmd":"prefs","op":"set","key":"A","type":"int","value":7})");
    EXPECT_EQ(set["ok"], false) << set;
    EXPECT_NE(set.value("error", std::string()).find("locked"), std::string::npos) << set;
    // The running game answers with 7 although the store has not taken it yet.
    EXPECT_EQ(game.Request(R"({"cmd":"prefs","op":"get","key":"A","type":"int"})")["value"], 7);
    EXPECT_EQ(game.Request(R"({"cmd":"step","frames":20})")["ok"], true);

    ASSERT_EQ(sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(game.Request(R"({"cmd":"step","frames":1})")["ok"], true);
    // Reads the database through the test's own connection, because the game's get gave 7 even
    // before it was saved. Without a matching row the callback is not called and stored stays 0,
    // which fails the check.
    int stored = 0;
    sqlite3_exec(
        lock, "SELECT value FROM prefs WHERE key = 'A'",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = std::stoi(values[0]);
            return 0;
        },
        &stored, nullptr);
    EXPECT_EQ(stored, 7) << "the pending value is committed once the lock is gone";
    sqlite3_close(lock);
    EXPECT_EQ(game.Finish(), 0);
}

// A store the game may read but not write: the values show, and a set says it was not saved.
TEST(DriverBadInputTest, PrefsSetOnAReadOnlyStoreIsReportedUnsaved) {
    TempFolder data;
    // This process has ended when RunDriver returns, so the store exists with 5 in it before its
    // permissions change.
    RunDriver({R"({"cmd":"prefs","op":"set","key":"A","type":"int","value":5})"},
              "--data-dir " + data.path());
    // mkdtemp opens the folder to its owner alone, and user nobody has to get into it to reach the
    // store.
    std::filesystem::permissions(data.path(), std::filesystem::perms::all);
    std::filesystem::permissions(data.path() + "/prefs.sqlite3",
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::group_read |
                                     std::filesystem::perms::others_read);
    LiveDriver game("--data-dir " + data.path(), /*asNobody=*/true);
    EXPECT_EQ(game.Request(R"({"cmd":"prefs","op":"get","key":"A","type":"int"})")["value"], 5);
    const json set = game.Request(R"({"cmd":"prefs","op":"set","key":"A","type":"int","value":6})");
    EXPECT_EQ(set["ok"], false) << set;
    EXPECT_NE(set.value("error", std::string()).find("A is not saved"), std::string::npos) << set;
    EXPECT_EQ(game.Finish(), 0);
}
