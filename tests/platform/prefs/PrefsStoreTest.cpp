/*
 * Exercises the preferences store through its static interface, first as a memory-only store and
 * then over a SQLite file in a temporary folder. Values set by a test stay pending until
 * CommitPending or Close writes them, and reopening the folder shows what really reached the disk.
 * The store is shared by the whole process, so the fixture closes it around each test and collects
 * the log lines for the tests to inspect. The later tests plant damaged files and check that the
 * old bytes are kept under another name while a fresh store takes over.
 */
#include "platform/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/core/Log.h"

namespace br {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// A file that cannot be opened reads as an empty string, so callers compare against known,
// non-empty bytes.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Side files with the endings -wal and -shm are left out, so one damaged database counts once even
// when its WAL was moved along with it.
std::vector<fs::path> DamagedCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite3.damaged-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Every test starts and ends with an empty memory-only store and captures the log.
class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrefsStore::Close();
        // Every level other than Error lands in infos, which lets tests count error lines exactly.
        // The sink holds a pointer to this fixture, so it must be replaced before the fixture is
        // destroyed.
        Log::SetSink([this](Log::Level level, std::string_view line) {
            (level == Log::Level::Error ? errors : infos).emplace_back(line);
        });
    }
    void TearDown() override {
        // Closing comes before the sink is reset, so anything logged while closing is still
        // captured, and the store lets go of the folder while dir still exists.
        PrefsStore::Close();
        Log::SetSink({});
    }

    // A failed assertion here leaves only this helper; the calling test runs on and fails at its
    // own checks.
    void Reopen() {
        PrefsStore::Close();
        ASSERT_TRUE(PrefsStore::Open(dir.Path()));
    }

    TempDir dir;
    std::vector<std::string> errors;
    std::vector<std::string> infos;
};

TEST_F(PrefsStoreTest, MissingKeysReadAsTheDefault) {
    EXPECT_FALSE(PrefsStore::HasKey("absent"));
    EXPECT_EQ(PrefsStore::GetInt("absent"), 0);
    EXPECT_EQ(PrefsStore::GetInt("absent", -1), -1);
    EXPECT_EQ(PrefsStore::GetString("absent"), "");
    EXPECT_EQ(PrefsStore::GetString("absent", "false"), "false");
    // Asked again after the reads, because reading with a default must not create the key.
    EXPECT_FALSE(PrefsStore::HasKey("absent"));
}

// A key holds one type at a time: asking for the other type gives the default, and writing the
// other type replaces the value.
TEST_F(PrefsStoreTest, ReadingTheOtherTypeGivesTheDefault) {
    PrefsStore::SetInt("number", 7);
    PrefsStore::SetString("text", "true");
    EXPECT_TRUE(PrefsStore::HasKey("number"));
    EXPECT_EQ(PrefsStore::GetString("number", "fallback"), "fallback");
    EXPECT_EQ(PrefsStore::GetInt("text", 42), 42);

    PrefsStore::SetString("number", "now text");
    EXPECT_EQ(PrefsStore::GetString("number"), "now text");
    EXPECT_EQ(PrefsStore::GetInt("number", -5), -5);
}

TEST_F(PrefsStoreTest, MemoryOnlyStoreKeepsValuesWithoutAFile) {
    ASSERT_FALSE(PrefsStore::IsOpen());
    PrefsStore::SetInt("coins", 10);
    EXPECT_EQ(PrefsStore::GetInt("coins"), 10);
    // Without a file there is nothing to write to, so a set value never counts as pending.
    EXPECT_FALSE(PrefsStore::HasPending());
    EXPECT_EQ(PrefsStore::CommitPending(), 0u);
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST_F(PrefsStoreTest, ValuesSurviveReopenExactly) {
    const std::int32_t low = std::numeric_limits<std::int32_t>::min();
    const std::int32_t high = std::numeric_limits<std::int32_t>::max();
    // Texts that would break a query built by splicing, plus an embedded NUL and UTF-8.
    const std::string nasty = "'); DROP TABLE prefs; --";
    // The explicit length keeps all three bytes; built from the literal alone, the string would
    // end at the NUL and hold just "a".
    const std::string withNul("a\0b", 3);
    const std::string utf8 = "Büs Rаce ✓";

    // Neither folder exists yet, so Open has to create the whole chain.
    ASSERT_TRUE(PrefsStore::Open(dir.Path() / "nested" / "folder"));
    PrefsStore::SetInt("low", low);
    PrefsStore::SetInt("high", high);
    PrefsStore::SetString("empty", "");
    PrefsStore::SetString(nasty, nasty);
    PrefsStore::SetString("nul", withNul);
    PrefsStore::SetString("utf8", utf8);
    PrefsStore::SetInt("retyped", 3);
    // Seven different keys were set, so seven rows go out.
    EXPECT_EQ(PrefsStore::CommitPending(), 7u);
    // This key is already on disk as a number. Close has to commit the text and replace the stored
    // type along with the value.
    PrefsStore::SetString("retyped", "3");
    PrefsStore::Close();
    // Close also empties the memory, so the reads after the next Open can only be served from the
    // file.
    EXPECT_FALSE(PrefsStore::HasKey("low"));

    ASSERT_TRUE(PrefsStore::Open(dir.Path() / "nested" / "folder"));
    EXPECT_EQ(PrefsStore::GetInt("low"), low);
    EXPECT_EQ(PrefsStore::GetInt("high"), high);
    EXPECT_TRUE(PrefsStore::HasKey("empty"));
    // The non-empty default tells a stored empty string apart from a missing key.
    EXPECT_EQ(PrefsStore::GetString("empty", "x"), "");
    EXPECT_EQ(PrefsStore::GetString(nasty), nasty);
    EXPECT_EQ(PrefsStore::GetString("nul"), withNul);
    EXPECT_EQ(PrefsStore::GetString("utf8"), utf8);
    EXPECT_EQ(PrefsStore::GetString("retyped"), "3");
    EXPECT_EQ(PrefsStore::GetInt("retyped", -1), -1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsStoreTest, OneTransactionPerFrameThatChangedSomething) {
    ASSERT_TRUE(PrefsStore::Open(dir.Path()));
    // Only differences between two snapshots are compared, so work counted earlier does not
    // matter.
    const PrefsStore::Stats before = PrefsStore::GetStats();

    PrefsStore::SetInt("a", 1);
    PrefsStore::SetInt("a", 2);
    PrefsStore::SetString("b", "x");
    PrefsStore::SetInt("c", 3);
    EXPECT_TRUE(PrefsStore::HasPending());
    // Four writes touch three keys: the second write to "a" replaces the first while both are
    // pending, which leaves 3 rows.
    EXPECT_EQ(PrefsStore::CommitPending(), 3u);
    EXPECT_FALSE(PrefsStore::HasPending());
    EXPECT_EQ(PrefsStore::CommitPending(), 0u);

    const PrefsStore::Stats after = PrefsStore::GetStats();
    EXPECT_EQ(after.transactions - before.transactions, 1u);
    EXPECT_EQ(after.rowsWritten - before.rowsWritten, 3u);
}

TEST_F(PrefsStoreTest, UnchangedWritesDoNoIo) {
    ASSERT_TRUE(PrefsStore::Open(dir.Path()));
    PrefsStore::SetInt("coins", 500);
    PrefsStore::SetString("flag", "false");
    ASSERT_EQ(PrefsStore::CommitPending(), 2u);

    // SQLite keeps this file next to the database in write-ahead mode and puts committed changes
    // there first, so any write would show up in it.
    const fs::path wal = dir.Path() / "prefs.sqlite3-wal";
    struct stat walBefore {};
    ASSERT_EQ(stat(wal.c_str(), &walBefore), 0);
    const PrefsStore::Stats before = PrefsStore::GetStats();

    // Setting a value equal to the stored one must not even mark the key as pending, as code that
    // saves its settings every frame would otherwise cause constant disk writes.
    for (int i = 0; i < 1000; ++i) {
        PrefsStore::SetInt("coins", 500);
        PrefsStore::SetString("flag", "false");
    }
    EXPECT_FALSE(PrefsStore::HasPending());
    EXPECT_EQ(PrefsStore::CommitPending(), 0u);

    const PrefsStore::Stats after = PrefsStore::GetStats();
    EXPECT_EQ(after.transactions, before.transactions);
    EXPECT_EQ(after.rowsWritten, before.rowsWritten);
    struct stat walAfter {};
    ASSERT_EQ(stat(wal.c_str(), &walAfter), 0);
    EXPECT_EQ(walAfter.st_size, walBefore.st_size);
    // Size alone is not enough, since SQLite can reuse a WAL from its start without growing it.
    // The modification time, down to the nanosecond, catches that too.
    EXPECT_EQ(walAfter.st_mtim.tv_sec, walBefore.st_mtim.tv_sec);
    EXPECT_EQ(walAfter.st_mtim.tv_nsec, walBefore.st_mtim.tv_nsec);
}

TEST_F(PrefsStoreTest, CloseCommitsPendingValues) {
    ASSERT_TRUE(PrefsStore::Open(dir.Path()));
    PrefsStore::SetInt("score", 1234);
    Reopen();
    EXPECT_EQ(PrefsStore::GetInt("score"), 1234);
}

TEST_F(PrefsStoreTest, OpenReplacesTheMemoryOnlyValues) {
    PrefsStore::SetInt("scratch", 1);
    ASSERT_TRUE(PrefsStore::Open(dir.Path()));
    // Opening does not merge: values set before it are dropped and the file's content takes their
    // place.
    EXPECT_FALSE(PrefsStore::HasKey("scratch"));
}

// Errors that are not damage (here the database path is a folder) leave the files alone and
// keep the game going on a memory-only store.
TEST_F(PrefsStoreTest, UnopenableFileIsLeftAloneAndPlayGoesOnInMemory) {
    fs::create_directory(dir.Path() / "prefs.sqlite3");
    // The file inside serves as a marker: it would be lost or out of place if the store removed or
    // renamed the folder.
    WriteFile(dir.Path() / "prefs.sqlite3" / "keep", "x");

    EXPECT_FALSE(PrefsStore::Open(dir.Path()));
    EXPECT_FALSE(PrefsStore::IsOpen());
    EXPECT_FALSE(errors.empty());
    EXPECT_TRUE(DamagedCopies(dir.Path()).empty());
    EXPECT_EQ(ReadFile(dir.Path() / "prefs.sqlite3" / "keep"), "x");

    PrefsStore::SetInt("coins", 3);
    EXPECT_EQ(PrefsStore::GetInt("coins"), 3);
}

TEST_F(PrefsStoreTest, DataFolderThatIsAFileFailsWithALogLine) {
    WriteFile(dir.Path() / "file", "not a folder");
    EXPECT_FALSE(PrefsStore::Open(dir.Path() / "file"));
    // Exactly one line, and it has to name the path, so that a player's log shows which folder
    // failed.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((dir.Path() / "file").string()), std::string::npos);
}

// Builds the damaged file in the store folder and returns the bytes that must survive.
using Damage = std::string (*)(const fs::path& dir);

// Writes 512 × 20 = 10240 bytes without a SQLite header, plus a WAL that must travel with the
// database. Only the main file's bytes are returned; the test knows the WAL text itself.
std::string GarbageWithWal(const fs::path& dir) {
    WriteFile(dir / "prefs.sqlite3-wal", "wal garbage");
    std::string garbage;
    for (int i = 0; i < 512; ++i) garbage += "this is no database ";
    WriteFile(dir / "prefs.sqlite3", garbage);
    return garbage;
}

std::string CorruptPages(const fs::path& dir) {
    // The ASSERT macros return without a value and so cannot be used in a function that returns a
    // string.
    EXPECT_TRUE(PrefsStore::Open(dir));
    for (int i = 0; i < 300; ++i) {
        PrefsStore::SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    // Closing the last connection moves the WAL content into the main file. Without it the pages
    // to be wrecked might not be there yet.
    PrefsStore::Close();
    std::string bytes = ReadFile(dir / "prefs.sqlite3");
    // The 300 values hold 60000 characters, so there are several pages after the first one to
    // damage.
    EXPECT_GT(bytes.size(), 8192u);
    // Leave the header intact so the file still looks like SQLite, then wreck page 2 onwards.
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + 7);
    WriteFile(dir / "prefs.sqlite3", bytes);
    return bytes;
}

// Reuses the fixture's setup and adds only the parameter, which here is the function that plants
// the damage.
class PrefsStoreDamageTest : public PrefsStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(PrefsStoreDamageTest, DamagedFileIsMovedAsideAndPlayStartsFresh) {
    const std::string damagedBytes = GetParam()(dir.Path());
    // Recorded before Open, which may create a WAL of its own under the same name.
    const bool hadWal = fs::exists(dir.Path() / "prefs.sqlite3-wal");
    // CorruptPages has already used the store, so earlier lines are dropped and only those from
    // the Open below are counted.
    errors.clear();

    ASSERT_TRUE(PrefsStore::Open(dir.Path()));
    EXPECT_TRUE(PrefsStore::IsOpen());
    EXPECT_FALSE(PrefsStore::HasKey("key0"));

    std::vector<fs::path> copies = DamagedCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), damagedBytes);
    if (hadWal) {
        EXPECT_EQ(ReadFile(copies[0].string() + "-wal"), "wal garbage");
    }

    // A single line must name both the original path and the copy, so the old data can be found
    // again.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((dir.Path() / "prefs.sqlite3").string()), std::string::npos);
    EXPECT_NE(errors[0].find(copies[0].string()), std::string::npos);

    // The fresh store is a working one.
    PrefsStore::SetInt("coins", 9);
    Reopen();
    EXPECT_EQ(PrefsStore::GetInt("coins"), 9);
    // Still one copy: the reopen accepted the fresh file and did not set it aside as well.
    EXPECT_EQ(DamagedCopies(dir.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefsStoreDamageTest,
                         ::testing::Values(&GarbageWithWal, &CorruptPages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                             // The names go by position, so they must follow the order of the
                             // values above.
                             return info.index == 0 ? "GarbageBytesWithWal" : "CorruptPages";
                         });

TEST_F(PrefsStoreTest, RepeatedDamageNeverOverwritesAnEarlierCopy) {
    const std::string first = GarbageWithWal(dir.Path());
    ASSERT_TRUE(PrefsStore::Open(dir.Path()));
    PrefsStore::Close();
    WriteFile(dir.Path() / "prefs.sqlite3", "second garbage, long enough to be no database......");
    ASSERT_TRUE(PrefsStore::Open(dir.Path()));

    std::vector<fs::path> copies = DamagedCopies(dir.Path());
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> contents = {ReadFile(copies[0]), ReadFile(copies[1])};
    // Folder iteration has no fixed order, so the first copy is looked for by content. The two
    // garbage texts differ, which makes a match unambiguous.
    EXPECT_NE(std::find(contents.begin(), contents.end(), first), contents.end());
}

}  // namespace
}  // namespace br
