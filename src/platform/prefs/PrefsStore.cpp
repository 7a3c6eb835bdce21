/*
 * Keeps saved values in memory and writes the changed ones to an SQLite file. Open() loads the
 * whole table into a cache, after which the getters read only that cache and the setters update it
 * and note the key as dirty. CommitPending() writes the dirty keys in one transaction and forgets
 * them only once the commit has succeeded, so a failed write is tried again later. A damaged file
 * is renamed out of the way and replaced by a new one. All calls share one state without a lock,
 * so callers must not overlap across threads.
 */
#include "platform/prefs/PrefsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/core/Log.h"

namespace br {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<std::int32_t, std::string>;
using ValueMap = std::map<std::string, Value, std::less<>>;

// Opening may wait a little for another process that holds the file. A frame's commit never
// waits: it finds the file locked, keeps its values pending and tries again next frame.
constexpr int OpenBusyTimeoutMs = 200;

// The column "value" has no declared type, so SQLite keeps each value as it was bound:
// INTEGER for ints, TEXT for strings.
constexpr const char* CreateTableSql =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
    "WITHOUT ROWID";
constexpr const char* SelectAllSql = "SELECT key, value FROM prefs";
// Parameter 1 is the key and 2 the value, which CommitPending() and BindValue() rely on. One
// statement serves both new and changed keys.
constexpr const char* UpsertSql =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";

// Extended result codes carry the primary code in their low byte: 267 & 0xff is 11,
// SQLITE_CORRUPT.
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Owns one prepared statement. Copying is off because two owners would finalize the same handle
// twice.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { Finalize(); }

    int Prepare(sqlite3* db, const char* sql) {
        Finalize();
        // The persistent flag tells SQLite that the statement will be kept and reused. On failure
        // SQLite sets the handle to null, so a later Finalize() does nothing.
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
    }
    void Finalize() {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
    void Reset() {
        sqlite3_reset(statement_);
        // A reset alone keeps the bindings, and these may point at strings that the caller still
        // owns and may change.
        sqlite3_clear_bindings(statement_);
    }
    sqlite3_stmt* Get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// One open database file and its prepared statements.
struct Connection {
    // Non-null marks the store as open: the setters, Close(), IsOpen() and CommitPending() all go
    // by it.
    sqlite3* db = nullptr;
    Statement begin;
    Statement commit;
    Statement rollback;
    Statement upsert;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Close(); }

    void Close() {
        // Statements go before the database, since sqlite3_close_v2 keeps a connection alive while
        // any of its statements remain. Null handles are accepted throughout, so closing twice
        // does no harm.
        begin.Finalize();
        commit.Finalize();
        rollback.Finalize();
        upsert.Finalize();
        sqlite3_close_v2(db);
        db = nullptr;
    }

    // SQLite leaves the handle null after an open only when it could not allocate one.
    std::string Message() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    // Runs a statement that needs no parameters and may return rows; the rows are ignored.
    int Run(Statement& statement) {
        int code = SQLITE_ROW;
        while (code == SQLITE_ROW) code = sqlite3_step(statement.Get());
        // Reset after a failure too, so that the statement can run again next frame.
        statement.Reset();
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }
};

// Damaged makes Open() move the file aside and try once more; Failed leaves the file where it is.
enum class OpenStatus { Ok, Damaged, Failed };

struct OpenResult {
    OpenStatus status = OpenStatus::Failed;
    std::string message;
};

struct StoreState {
    // Holds the current values, ahead of the file while keys are dirty.
    ValueMap cache;
    // Keys only, so a value set five times in a frame is written once, with its last content. Each
    // key here must also be in the cache, because CommitPending() looks it up without a check.
    std::set<std::string, std::less<>> dirty;
    Connection connection;
    fs::path file;
    PrefsStore::Stats stats;
    bool commitFailing = false;
    std::string commitError;
};

// Never destroyed: an Engine::Reset at exit still closes the store after other statics have
// gone; the game closes it itself before it ends.
StoreState& State() {
    static StoreState& state = *new StoreState;
    return state;
}

// Call this before closing the connection, as the message is read from its handle.
OpenResult Fail(Connection& connection, int code, const std::string& what) {
    OpenResult result;
    result.status = IsDamage(code) ? OpenStatus::Damaged : OpenStatus::Failed;
    result.message = what + ": " + connection.Message();
    return result;
}

// Runs a pragma and returns the text of its first row.
int PragmaText(Connection& connection, const char* sql, std::string& text) {
    Statement statement;
    int code = statement.Prepare(connection.db, sql);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(statement.Get());
    if (code == SQLITE_ROW) {
        // The text belongs to SQLite and is gone after the next step, so it is copied before the
        // remaining rows are run through.
        const unsigned char* value = sqlite3_column_text(statement.Get(), 0);
        text = value ? reinterpret_cast<const char*>(value) : "";
        while (code == SQLITE_ROW) code = sqlite3_step(statement.Get());
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Rows read before a failure stay in values, so the caller must discard them when this does not
// return SQLITE_OK.
int LoadRows(Connection& connection, const fs::path& file, ValueMap& values) {
    Statement select;
    int code = select.Prepare(connection.db, SelectAllSql);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(select.Get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.Get();
        const unsigned char* keyText = sqlite3_column_text(row, 0);
        // The length comes from SQLite rather than from a terminator, so a key with a NUL inside
        // survives whole.
        std::string key(keyText ? reinterpret_cast<const char*>(keyText) : "",
                        static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 number = sqlite3_column_int64(row, 1);
                // 2147483648 would wrap to a negative number if it were narrowed. The row is left
                // in the file, and the key reads as unset.
                if (number < std::numeric_limits<std::int32_t>::min() ||
                    number > std::numeric_limits<std::int32_t>::max()) {
                    Log::Errorf("-- prefs: {} holds {} = {}, beyond a 32-bit int; ignored",
                                file.string(), key, number);
                    break;
                }
                values[key] = static_cast<std::int32_t>(number);
                break;
            }
            case SQLITE_TEXT: {
                const unsigned char* text = sqlite3_column_text(row, 1);
                values[key] = std::string(text ? reinterpret_cast<const char*>(text) : "",
                                          static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
                break;
            }
            default:
                Log::Errorf("-- prefs: {} holds {} as neither an int nor a string; ignored",
                            file.string(), key);
                break;
        }
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// A file that does not start like an SQLite database is damage. Caught before SQLite opens it,
// because SQLite would otherwise treat a -wal beside it as its own and reset it on close.
bool HasForeignHeader(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened, such as one not yet created, is left for SQLite to create or
    // to report.
    if (!in) return false;
    char header[16] = {};
    in.read(header, sizeof header);
    const std::streamsize length = in.gcount();
    if (length == 0) return false;                        // an empty file is a new database
    static constexpr char Magic[16] = "SQLite format 3";  // with its terminating NUL: 16 bytes
    return length < 16 || std::memcmp(header, Magic, sizeof Magic) != 0;
}

// Opens, checks, configures and loads the file, in that order. An early return may leave the
// connection half open, and the caller has to close it.
OpenResult OpenFile(const fs::path& file, Connection& connection, ValueMap& values) {
    connection.Close();
    if (HasForeignHeader(file)) return {OpenStatus::Damaged, "not an SQLite database"};
    int code = sqlite3_open_v2(file.c_str(), &connection.db,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return Fail(connection, code, "cannot open");
    // From here codes may be extended ones, so comparisons with a primary code have to mask them
    // first.
    sqlite3_extended_result_codes(connection.db, 1);
    sqlite3_busy_timeout(connection.db, OpenBusyTimeoutMs);

    std::string check;
    // SQLite may put off touching the file until the first real read, which is this one, so a file
    // that cannot be opened can show up here instead of above.
    code = PragmaText(connection, "PRAGMA quick_check", check);
    if ((code & 0xff) == SQLITE_CANTOPEN) return Fail(connection, code, "cannot open the file");
    if (code != SQLITE_OK) return Fail(connection, code, "integrity check failed");
    // Faults found by the check arrive as result rows with a success code, so the text has to be
    // looked at as well.
    if (check != "ok") return {OpenStatus::Damaged, "integrity check: " + check};

    std::string mode;
    code = PragmaText(connection, "PRAGMA journal_mode = WAL", mode);
    if (code != SQLITE_OK) return Fail(connection, code, "cannot switch to WAL");
    if (mode != "wal") {
        Log::Errorf("-- prefs: {} runs in journal mode '{}' instead of WAL", file.string(), mode);
    }
    // In WAL mode NORMAL keeps every commit safe from a crash of the game; only a power cut
    // may lose the last few frames, and the file stays consistent either way.
    code = PragmaText(connection, "PRAGMA synchronous = NORMAL", mode);
    if (code != SQLITE_OK) return Fail(connection, code, "cannot set synchronous mode");

    char* error = nullptr;
    code = sqlite3_exec(connection.db, CreateTableSql, nullptr, nullptr, &error);
    // The text is not needed, since Fail() asks the connection for it; it still has to be freed,
    // and null is accepted.
    sqlite3_free(error);
    if (code != SQLITE_OK) return Fail(connection, code, "cannot create the table");

    code = LoadRows(connection, file, values);
    if (code != SQLITE_OK) return Fail(connection, code, "cannot read values");

    // These come after the table is created, because preparing the upsert fails if the table does
    // not exist. BEGIN IMMEDIATE asks for the write lock up front, so a lock held by another
    // process stops a commit before any row is written.
    if ((code = connection.begin.Prepare(connection.db, "BEGIN IMMEDIATE")) != SQLITE_OK ||
        (code = connection.commit.Prepare(connection.db, "COMMIT")) != SQLITE_OK ||
        (code = connection.rollback.Prepare(connection.db, "ROLLBACK")) != SQLITE_OK ||
        (code = connection.upsert.Prepare(connection.db, UpsertSql)) != SQLITE_OK) {
        return Fail(connection, code, "cannot prepare statements");
    }
    return {OpenStatus::Ok, {}};
}

// Local time to the second, without characters that are awkward in file names. Two calls within
// one second give the same text, which MoveAside() settles with a number.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    // The link itself is examined, so a dangling symbolic link still counts as a taken name. A
    // path whose status cannot be read counts as absent.
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

// Renames the file and its -wal and -shm companions so that SQLite could still open the
// damaged copy. An existing name is never overwritten.
bool MoveAside(const fs::path& file, const std::string& reason) {
    const std::string base = file.string() + ".damaged-" + Timestamp();
    std::string target = base;
    // All three names must be free together. If the plain name is taken the next tries end in -2,
    // -3 and so on.
    for (int n = 2; Exists(target) || Exists(target + "-wal") || Exists(target + "-shm"); ++n) {
        target = base + "-" + std::to_string(n);
    }
    std::error_code error;
    // The main file goes first, so a failure here leaves everything in place.
    fs::rename(file, target, error);
    if (error) {
        Log::Errorf("-- prefs: damaged store {} ({}) could not be moved aside: {}", file.string(),
                    reason, error.message());
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = file.string() + suffix;
        if (!Exists(companion)) continue;
        // A failure has to stop the opening: a -wal left behind would sit beside the fresh
        // database under the name SQLite expects for it. The main file stays at its new name.
        fs::rename(companion, target + suffix, error);
        if (error) {
            Log::Errorf("-- prefs: could not move {} aside: {}", companion.string(),
                        error.message());
            return false;
        }
    }
    Log::Errorf("-- prefs: damaged store {} ({}) moved to {}; starting a fresh store",
                file.string(), reason, target);
    return true;
}

bool BindValue(sqlite3_stmt* statement, const Value& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return sqlite3_bind_int(statement, 2, *number) == SQLITE_OK;
    }
    const std::string& text = std::get<std::string>(value);
    // SQLITE_STATIC means SQLite keeps the pointer without copying, so the value must stay
    // unchanged until the statement is reset.
    return sqlite3_bind_text64(statement, 2, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8) == SQLITE_OK;
}

void ReportCommitFailure(StoreState& state, const std::string& message) {
    // A locked or full disk fails every frame; one line per run of failures is enough.
    if (!state.commitFailing) {
        Log::Errorf("-- prefs: commit to {} failed, values kept for the next frame: {}",
                    state.file.string(), message);
    }
    state.commitFailing = true;
    // Refreshed on each failure, even when the log line is held back.
    state.commitError = message;
}

// A folder the game may not write in makes SQLite fail later with a vague message.
std::string NotWritable(const fs::path& directory) {
    // WAL mode creates its -wal and -shm files beside the database, so write access to the file
    // alone would not be enough.
    if (access(directory.c_str(), W_OK) != 0)
        return "the data folder " + directory.string() + " is not writable";
    return {};
}

}  // namespace

// True for a value of either type, so GetInt() can still return its default for a key that exists
// as a string.
bool PrefsStore::HasKey(std::string_view key) {
    return State().cache.contains(key);
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    const ValueMap& cache = State().cache;
    auto found = cache.find(key);
    if (found == cache.end()) return defaultValue;
    // A value of the other type is not converted: the string "5" read as an int gives the default.
    const auto* number = std::get_if<std::int32_t>(&found->second);
    return number ? *number : defaultValue;
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) {
    StoreState& state = State();
    auto found = state.cache.find(key);
    if (found != state.cache.end()) {
        const auto* held = std::get_if<std::int32_t>(&found->second);
        // An unchanged value is not marked, so setting the same number every frame causes no
        // writes.
        if (held && *held == value) return;
        // This may also turn a string into an int; the upsert then replaces the stored type too.
        found->second = value;
    } else {
        found = state.cache.emplace(std::string(key), value).first;
    }
    // Without an open file the value lives in the cache alone and is not queued; the next Open()
    // or Close() discards it.
    if (state.connection.db) state.dirty.insert(found->first);
}

// Returns a copy, so the result stays valid when the key is set again or the store closes.
std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    const ValueMap& cache = State().cache;
    auto found = cache.find(key);
    if (found == cache.end()) return std::string(defaultValue);
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : std::string(defaultValue);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    StoreState& state = State();
    auto found = state.cache.find(key);
    if (found != state.cache.end()) {
        const auto* held = std::get_if<std::string>(&found->second);
        // Compared by type as well as text, so the string "5" does replace the int 5.
        if (held && *held == value) return;
        found->second = std::string(value);
    } else {
        found = state.cache.emplace(std::string(key), std::string(value)).first;
    }
    if (state.connection.db) state.dirty.insert(found->first);
}

// Any store already open is saved and closed first, and the cache is emptied even if the new
// folder then fails. On false the store stays closed, but the getters and setters go on working in
// memory.
bool PrefsStore::Open(const fs::path& directory) {
    Close();
    StoreState& state = State();

    std::error_code error;
    fs::create_directories(directory, error);
    // An existing folder is no error, so only the error code counts, not the return value.
    if (error) {
        Log::Errorf("-- prefs: cannot create the data folder {}: {}; progress will not be saved",
                    directory.string(), error.message());
        return false;
    }

    const fs::path file = directory / FileName;
    if (const std::string reason = NotWritable(directory); !reason.empty()) {
        Log::Errorf("-- prefs: {}; progress will not be saved this run", reason);
        return false;
    }
    ValueMap values;
    OpenResult result = OpenFile(file, state.connection, values);
    if (result.status == OpenStatus::Damaged) {
        // The file is released before it is renamed, so that closing cannot touch the companions
        // after they have moved.
        state.connection.Close();
        if (!MoveAside(file, result.message)) {
            Log::Error("-- prefs: progress will not be saved this run");
            return false;
        }
        // Rows loaded before the damage showed must not mix into the fresh store.
        values.clear();
        // Tried once only: a second Damaged result ends in the failure branch below.
        result = OpenFile(file, state.connection, values);
    }
    if (result.status != OpenStatus::Ok) {
        state.connection.Close();
        Log::Errorf("-- prefs: {}: {}; progress will not be saved this run", file.string(),
                    result.message);
        return false;
    }

    // The cache takes the loaded values only now that nothing else can fail.
    state.cache = std::move(values);
    state.dirty.clear();
    state.file = file;
    state.commitFailing = false;
    state.commitError.clear();
    if (sqlite3_db_readonly(state.connection.db, "main") == 1)
        Log::Errorf("-- prefs: {} is read-only; changes will not be saved this run", file.string());
    // From here on a locked file makes a commit fail at once instead of stalling the frame.
    sqlite3_busy_timeout(state.connection.db, 0);
    Log::Infof("-- prefs: {} open, {} values", file.string(), state.cache.size());
    return true;
}

void PrefsStore::Close() {
    StoreState& state = State();
    if (state.connection.db) {
        // One last try, before the cache that holds the values is cleared. With the busy timeout
        // at 0 it does not wait for a lock, and what it cannot write is lost apart from the logged
        // count.
        CommitPending();
        if (!state.dirty.empty()) {
            Log::Errorf("-- prefs: {} values could not be saved to {}", state.dirty.size(),
                        state.file.string());
        }
    }
    state.connection.Close();
    state.cache.clear();
    state.dirty.clear();
    state.file.clear();
    // The counters in stats are left alone, so they run on across a reopen.
    state.commitFailing = false;
    state.commitError.clear();
}

bool PrefsStore::IsOpen() {
    return State().connection.db != nullptr;
}

// Writes all dirty keys or none and returns how many were written. Zero means either nothing to do
// or a failure, which HasPending() tells apart.
std::size_t PrefsStore::CommitPending() {
    StoreState& state = State();
    Connection& connection = state.connection;
    if (!connection.db || state.dirty.empty()) return 0;

    int code = connection.Run(connection.begin);
    // No transaction has begun at this point, so there is nothing to roll back.
    if (code != SQLITE_OK) {
        ReportCommitFailure(state, connection.Message());
        return 0;
    }
    sqlite3_stmt* upsert = connection.upsert.Get();
    for (const std::string& key : state.dirty) {
        const Value& value = state.cache.find(key)->second;
        // Both texts are bound without a copy. They live in the dirty set and the cache, neither
        // of which changes before the reset below.
        bool bound = sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC,
                                         SQLITE_UTF8) == SQLITE_OK &&
                     BindValue(upsert, value);
        // A failed bind is turned into an error code, because code still holds SQLITE_OK or the
        // previous row's SQLITE_DONE.
        code = bound ? sqlite3_step(upsert) : SQLITE_ERROR;
        connection.upsert.Reset();
        if (code != SQLITE_DONE) {
            // The message is read before the rollback, which would replace it with its own
            // outcome.
            ReportCommitFailure(state, connection.Message());
            connection.Run(connection.rollback);
            return 0;
        }
    }
    code = connection.Run(connection.commit);
    if (code != SQLITE_OK) {
        ReportCommitFailure(state, connection.Message());
        // A busy COMMIT leaves the transaction open, while some errors end it by themselves.
        // Autocommit is off only while one is open, and leaving it open would make the next BEGIN
        // fail.
        if (!sqlite3_get_autocommit(connection.db)) connection.Run(connection.rollback);
        return 0;
    }

    if (state.commitFailing) {
        Log::Infof("-- prefs: commits to {} work again", state.file.string());
        state.commitFailing = false;
    }
    state.commitError.clear();
    // Counted before the set is cleared. The dirty keys go only after a successful commit, which
    // is what makes every failure above retryable.
    const std::size_t written = state.dirty.size();
    state.dirty.clear();
    state.stats.transactions += 1;
    state.stats.rowsWritten += written;
    return written;
}

// Stays true after a failed commit, until a later one succeeds or the store closes.
bool PrefsStore::HasPending() {
    return !State().dirty.empty();
}

// The latest failure's text, or empty once a commit has succeeded or the store has been opened or
// closed.
std::string PrefsStore::CommitError() {
    return State().commitError;
}

fs::path PrefsStore::FilePath() {
    return State().file;
}

PrefsStore::Stats PrefsStore::GetStats() {
    return State().stats;
}

}  // namespace br
