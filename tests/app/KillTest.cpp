/*
 * Starts the driver on one data folder round after round, sends it int writes, kills it and reads
 * the SQLite file back. Writes whose reply came back go into `acknowledged`, which lasts through
 * the rounds; writes sent without waiting go into `inFlight`, which starts empty each round. The
 * file is read after Finish has returned, and what it holds becomes the baseline for the next
 * round. The random choices come from one seed, shown with a failure.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>

#include "DriverProcess.h"

using nlohmann::json;

namespace {

constexpr int Rounds = 50;
constexpr int Keys = 6;

std::string SetLine(const std::string& key, int value) {
    return json{{"cmd", "prefs"}, {"op", "set"}, {"key", key}, {"type", "int"}, {"value", value}}
        .dump();
}

// Every int the store file holds, read the way another program would.
std::map<std::string, int> ReadStore(const std::string& file, std::string& integrity) {
    std::map<std::string, int> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        integrity = "cannot open";
        // SQLite usually hands back a handle even when opening fails, so it is closed here too;
        // closing null does nothing.
        sqlite3_close(db);
        return values;
    }
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** row, char**) {
            *static_cast<std::string*>(out) = row[0] ? row[0] : "";
            return 0;
        },
        &integrity, nullptr);
    sqlite3_exec(
        db, "SELECT key, value FROM prefs WHERE typeof(value) = 'integer'",
        [](void* out, int, char** row, char**) {
            (*static_cast<std::map<std::string, int>*>(out))[row[0]] = std::stoi(row[1]);
            return 0;
        },
        &values, nullptr);
    sqlite3_close(db);
    return values;
}

}  // namespace

// The game writes saved values through the driver and is killed with SIGKILL at a random
// moment, 50 times over the same store. After every kill the store is intact, and every value
// the driver acknowledged is there (or one sent after it, which may have landed before the kill).
TEST(KillTest, EveryAcknowledgedValueSurvivesFiftyKills) {
    TempFolder data;
    const std::string file = data.path() + "/prefs.sqlite3";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::map<std::string, int> acknowledged;
    // Goes up with each write and is never reused, so a value found in the store points to one
    // request.
    int next = 1;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::map<std::string, std::set<int>> inFlight;
        {
            LiveDriver game("--data-dir " + data.path());
            const int writes = std::uniform_int_distribution<int>(1, 12)(random);
            for (int i = 0; i < writes; ++i) {
                const std::string key = "kill" + std::to_string(random() % Keys);
                const json reply = game.Request(SetLine(key, next));
                ASSERT_EQ(reply["ok"], true) << reply;
                acknowledged[key] = next++;
                const int frames = std::uniform_int_distribution<int>(1, 3)(random);
                ASSERT_EQ(
                    game.Request(R"({"cmd":"step","frames":)" + std::to_string(frames) + "}")["ok"],
                    true);
            }
            // Requests still on their way when the kill lands, mid-frame or mid-commit.
            for (int i = 0; i < 4; ++i) {
                const std::string key = "kill" + std::to_string(random() % Keys);
                inFlight[key].insert(next);
                game.Send(SetLine(key, next++));
                game.Send(R"({"cmd":"step","frames":2})");
            }
            // Up to 3 milliseconds, so the kill can land at different points in the handling of
            // the queued requests.
            usleep(std::uniform_int_distribution<int>(0, 3000)(random));
            game.Kill();
            EXPECT_EQ(game.Finish(), -1) << "the game was killed, not ended";
        }

        std::string integrity;
        const std::map<std::string, int> stored = ReadStore(file, integrity);
        ASSERT_EQ(integrity, "ok");
        for (const auto& [key, value] : acknowledged) {
            const auto found = stored.find(key);
            ASSERT_NE(found, stored.end()) << key << " is lost";
            // With kill2 acknowledged at 17 and 21 in flight, the store may hold 17 or 21; holding
            // 15 would mean an acknowledged write was undone.
            if (found->second != value) {
                EXPECT_TRUE(inFlight[key].count(found->second))
                    << key << " holds " << found->second << ", acknowledged " << value;
            }
            // A late write that landed becomes the expected value. Otherwise the next round, with
            // its fresh `inFlight`, would reject 21 as unknown.
            acknowledged[key] = found->second;
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos)
            << "no store was ever moved aside";
    }
}
