#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace br {

// The persistent key-value store behind saved progress: signed 32-bit ints and strings under
// string keys, kept in SQLite (WAL mode) in the data folder.
//
// Reads and writes touch only an in-memory cache loaded at Open; the engine calls CommitPending
// once per frame, which writes every changed value in one transaction. Writing a value that is
// already held costs nothing. With no store open the cache works on its own (memory-only), which
// is what tests use. All calls come from the main thread.
class PrefsStore {
public:
    // Counters for tests and benchmarks: what actually reached the database.
    struct Stats {
        std::uint64_t transactions = 0;
        std::uint64_t rowsWritten = 0;
    };

    static constexpr std::string_view FileName = "prefs.sqlite3";

    // A key exists when it holds either an int or a string.
    static bool HasKey(std::string_view key);
    // Returns defaultValue when the key is missing or holds a string.
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    // Stores an int; a key that held a string now holds this int.
    static void SetInt(std::string_view key, std::int32_t value);
    // Returns defaultValue when the key is missing or holds an int.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // Stores a string; a key that held an int now holds this string.
    static void SetString(std::string_view key, std::string_view value);

    // Opens <directory>/prefs.sqlite3 (creating both when missing) and loads every value,
    // replacing whatever the cache held. A damaged file is renamed aside and a fresh store is
    // started. Returns false, logging why, when no file could be opened; the store then stays
    // memory-only.
    static bool Open(const std::filesystem::path& directory);
    // Commits pending values, closes the file and empties the cache.
    static void Close();
    static bool IsOpen();
    // Writes every value changed since the last commit in one transaction and returns how many
    // were written. With nothing changed it does no I/O and returns 0. A failed commit keeps
    // the values pending for the next frame; it never waits for another process's lock.
    static std::size_t CommitPending();
    // True while changed values wait for CommitPending.
    static bool HasPending();
    // Why the last commit failed (such as "database is locked"); empty once one succeeds.
    static std::string CommitError();

    // The open database file; empty while memory-only.
    static std::filesystem::path FilePath();
    static Stats GetStats();

    PrefsStore() = delete;
};

}  // namespace br
