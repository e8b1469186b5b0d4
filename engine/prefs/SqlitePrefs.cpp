#include "engine/prefs/SqlitePrefs.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.hpp"
#include "engine/core/Utf8.hpp"

namespace engine {

namespace {

constexpr const char* kFileName = "progress.db";
// At open, ride out another process's short write; after that a busy file is simply retried on
// the next frame rather than stalling this one.
constexpr int kOpenBusyTimeoutMs = 250;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID";
// A table of another shape than the one above; SQLite itself no longer uses this code.
constexpr int kOtherShape = SQLITE_FORMAT;

// What may pass while the game runs: another process's lock, a full disk, a failing read.
bool passing(int code) {
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
            return true;
        default:
            return false;
    }
}

const char* kindName(PrefValue::Kind kind) {
    switch (kind) {
        case PrefValue::Kind::Int:
            return "int";
        case PrefValue::Kind::Float:
            return "float";
        case PrefValue::Kind::String:
            return "text";
    }
    return "";
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// Rows are read back as written; anything else (a hand-edited file, a value out of range, a text
// that is not UTF-8, which SQLite never checks) is skipped rather than guessed at.
std::optional<PrefValue> readValue(sqlite3_stmt* row) {
    const std::string kind = columnText(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == "int" && type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return PrefValue::ofInt(std::int32_t(value));
    }
    if (kind == "float") {
        // SQLite stores a NaN as NULL.
        if (type == SQLITE_NULL) return PrefValue::ofFloat(std::numeric_limits<float>::quiet_NaN());
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
        const double value = sqlite3_column_double(row, 2);
        if (std::isfinite(value) && std::fabs(value) > double(FLT_MAX)) return std::nullopt;
        return PrefValue::ofFloat(float(value));
    }
    if (kind == "text" && type == SQLITE_TEXT) {
        std::string text = columnText(row, 2);
        if (!Utf8::valid(text)) return std::nullopt;
        return PrefValue::ofString(std::move(text));
    }
    return std::nullopt;
}

// SQLite is built here to read names starting with "file:" as URIs, whose query part can change
// how the file is opened; a relative path therefore always gets a leading "./".
std::string sqliteFileName(const std::string& path) {
    return path.starts_with('/') ? path : "./" + path;
}

// The errno of a failure, if creating fails.
std::optional<int> createIfMissing(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    if (errno == EEXIST) return std::nullopt;
    return errno;
}

// Only for opening read-only files: every byte outside the unreserved set is percent-encoded, so
// nothing in the path can add or change a query parameter.
std::string immutableUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = path.starts_with('/') ? "file:" : "file:./";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '.' || c == '_' ||
                           c == '~';
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    return uri + "?mode=ro&immutable=1";
}

}  // namespace

void SqlitePrefs::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqlitePrefs::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePrefs::SqlitePrefs(std::string path, Log& log) : path_(std::move(path)), log_(log) {
    open();
}

SqlitePrefs::~SqlitePrefs() {
    flush();
}

std::string SqlitePrefs::defaultPath(std::optional<std::string> dataDir) {
    if (dataDir) {
        const std::filesystem::path dir(*dataDir);
        // A folder that cannot be made shows up as an open failure, which is warned about there.
        std::error_code ignored;
        std::filesystem::create_directories(dir, ignored);
        return (dir / kFileName).string();
    }
    char* base = SDL_GetPrefPath("Vorpello", "Vorpello Zorvin 2D");
    if (!base) return {};
    std::string path = std::string(base) + kFileName;
    SDL_free(base);
    return path;
}

void SqlitePrefs::setInt(const std::string& key, std::int32_t value) {
    put(key, PrefValue::ofInt(value));
}

void SqlitePrefs::setFloat(const std::string& key, float value) {
    put(key, PrefValue::ofFloat(value));
}

void SqlitePrefs::setString(const std::string& key, const std::string& value) {
    put(key, PrefValue::ofString(value));
}

void SqlitePrefs::put(const std::string& key, PrefValue value) {
    const bool kept = mode_ == Mode::Saving || mode_ == Mode::Unprepared;
    if (values_.put(key, std::move(value)) && kept) dirty_.insert(key);
}

void SqlitePrefs::flush() {
    if (mode_ != Mode::Saving || dirty_.empty()) return;
    if (const auto failure = writeDirty()) {
        if (!failing_) {
            log_.warning("Progress store " + path_ + " could not be saved (" + failure->reason +
                         "); progress is kept in memory and saving will be retried");
        }
        failing_ = true;
        return;
    }
    if (failing_) log_.debug("Progress store " + path_ + " is saved again");
    failing_ = false;
    dirty_.clear();
    ++flushCount_;
}

void SqlitePrefs::open() {
    if (path_.empty()) {
        log_.warning(
            "Progress store has no folder to live in; progress is kept in memory for this "
            "session only");
        return;
    }
    // SQLite reports a file it cannot create with the error of its read-only retry ("no such
    // file"); creating the empty file first keeps the real reason.
    if (const auto error = createIfMissing(path_)) {
        const bool full = *error == ENOSPC || *error == EDQUOT;
        return settle(
            {full ? Mode::Unread : Mode::MemoryOnly, "could not be created", std::strerror(*error)},
            true);
    }
    settle(attempt(values_, kOpenBusyTimeoutMs), true);
}

void SqlitePrefs::retryReading() {
    if (mode_ != Mode::Unread && mode_ != Mode::Unprepared) return;
    if (createIfMissing(path_)) return;
    MemoryPrefs fresh;
    // A scene load does not wait for another process's lock; the next one tries again.
    const Outcome outcome = attempt(fresh, 0);
    if (outcome.mode == Mode::Unread) return;
    if (outcome.mode == Mode::Unprepared && mode_ == Mode::Unprepared) return;
    if (mode_ == Mode::Unprepared) {
        // What this session wrote goes on top of what the file holds.
        for (const std::string& key : dirty_) fresh.put(key, *values_.find(key));
    } else {
        // Nothing was read before: the file's values are the player's progress, and what this
        // session did on the defaults gives way to them.
        dirty_.clear();
    }
    values_ = std::move(fresh);
    if (outcome.mode == Mode::Saving) {
        log_.debug("Progress store " + path_ + " can be used now; going on from its values");
    }
    settle(outcome, outcome.mode != Mode::Saving && outcome.mode != Mode::Unprepared);
}

SqlitePrefs::Outcome SqlitePrefs::attempt(MemoryPrefs& into, int busyWaitMs) {
    if (!connect(sqliteFileName(path_), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
        const Failure failure = lastError();
        close();
        return {passing(failure.code) ? Mode::Unread : Mode::MemoryOnly, "could not be opened",
                failure.reason};
    }
    sqlite3_busy_timeout(db_.get(), busyWaitMs);
    if (sqlite3_db_readonly(db_.get(), "main") != 1) {
        const auto failure = load(into);
        if (!failure) {
            if (fileVersion_ > kVersion) {
                close();
                return {Mode::ReadOnly, "was written by a newer version of the game",
                        "store version " + std::to_string(fileVersion_) + ", this one writes " +
                            std::to_string(kVersion) + "; it is read but not written"};
            }
            if (const auto notReady = prepareForWriting()) {
                close();
                return {passing(notReady->code) ? Mode::Unprepared : Mode::ReadOnly,
                        "could not be prepared for saving", notReady->reason};
            }
            sqlite3_busy_timeout(db_.get(), 0);
            return {Mode::Saving, "", ""};
        }
        into = MemoryPrefs();
        // A WAL file in a folder that cannot be written fails this way.
        const int primary = failure->code & 0xFF;
        if (primary != SQLITE_READONLY && primary != SQLITE_CANTOPEN) {
            close();
            return {passing(failure->code) ? Mode::Unread : Mode::MemoryOnly, "could not be read",
                    failure->reason};
        }
    }
    close();
    return readOnly(into);
}

// Read-only: no lock, journal or WAL index can be made here, so nothing is ever written.
SqlitePrefs::Outcome SqlitePrefs::readOnly(MemoryPrefs& into) {
    std::error_code noWal;
    if (std::filesystem::file_size(path_ + "-wal", noWal) > 0 && !noWal) {
        return readPrivateCopy(into);
    }
    if (!connect(immutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) {
        const Failure failure = lastError();
        close();
        return {Mode::MemoryOnly, "could not be opened", failure.reason};
    }
    const auto failure = load(into);
    close();
    return readOnlyResult(failure, into);
}

// The last commits of a game that was killed may still be in the WAL file, which SQLite reads
// only through a WAL index it cannot make next to a file it may not write. A private copy of the
// file and its WAL, in a folder of our own, reads them as committed, and the original stays as
// it is.
SqlitePrefs::Outcome SqlitePrefs::readPrivateCopy(MemoryPrefs& into) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "vorpello-store-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        return {Mode::MemoryOnly, "could not be read",
                "its last saves are in " + path_ +
                    "-wal, and no private copy could be made: " + std::strerror(errno)};
    }
    const std::filesystem::path copy = std::filesystem::path(folder) / kFileName;
    std::error_code copied;
    std::filesystem::copy_file(path_, copy, copied);
    if (!copied) std::filesystem::copy_file(path_ + "-wal", copy.string() + "-wal", copied);
    std::optional<Failure> failure;
    if (copied) {
        failure =
            Failure{SQLITE_CANTOPEN, "cannot copy it with its WAL to read: " + copied.message()};
    } else if (!connect(sqliteFileName(copy.string()),
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
        failure = lastError();
    } else {
        failure = load(into);
    }
    close();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return readOnlyResult(failure, into);
}

SqlitePrefs::Outcome SqlitePrefs::readOnlyResult(const std::optional<Failure>& failure,
                                                 MemoryPrefs& into) {
    if (failure) {
        into = MemoryPrefs();
        return {Mode::MemoryOnly, "could not be read", failure->reason};
    }
    if (fileVersion_ > kVersion) {
        return {Mode::ReadOnly, "was written by a newer version of the game",
                "store version " + std::to_string(fileVersion_) + ", this one writes " +
                    std::to_string(kVersion) + "; it is read but not written"};
    }
    return {Mode::ReadOnly, "is read-only", "the file or its folder cannot be written"};
}

void SqlitePrefs::settle(const Outcome& outcome, bool warn) {
    mode_ = outcome.mode;
    if (mode_ == Mode::Saving) return;
    close();
    if (mode_ != Mode::Unprepared) dirty_.clear();
    if (!warn) return;
    const bool again = mode_ == Mode::Unread || mode_ == Mode::Unprepared;
    log_.warning("Progress store " + path_ + " " + outcome.what + " (" + outcome.reason + "); " +
                 (again ? "progress is kept in memory, and the file is tried again at the next "
                          "scene"
                        : "progress is kept in memory for this session only"));
}

bool SqlitePrefs::connect(const std::string& name, int flags) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    db_.reset(db);
    return result == SQLITE_OK;
}

void SqlitePrefs::close() {
    clear_.reset();
    rollback_.reset();
    commit_.reset();
    upsert_.reset();
    begin_.reset();
    db_.reset();
}

// Reads only: nothing is written to a file before all of it has been read back successfully and
// its table has the shape this store writes.
std::optional<SqlitePrefs::Failure> SqlitePrefs::load(MemoryPrefs& into) {
    const Statement check = prepare("PRAGMA quick_check(1)");
    if (!check) return lastError();
    if (sqlite3_step(check.get()) != SQLITE_ROW) return lastError();
    std::string verdict = columnText(check.get(), 0);
    if (verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        return Failure{SQLITE_CORRUPT, "database disk image is malformed: " + verdict};
    }

    const Statement version = prepare("PRAGMA user_version");
    if (!version || sqlite3_step(version.get()) != SQLITE_ROW) return lastError();
    fileVersion_ = sqlite3_column_int(version.get(), 0);

    const Statement table =
        prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (!table) return lastError();
    const int found = sqlite3_step(table.get());
    if (found == SQLITE_DONE) return std::nullopt;
    if (found != SQLITE_ROW) return lastError();
    if (auto shape = checkShape()) return shape;

    const Statement rows = prepare("SELECT key, kind, value FROM prefs");
    if (!rows) return lastError();
    int skipped = 0;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::optional<PrefValue> value = readValue(rows.get());
        const bool key = sqlite3_column_type(rows.get(), 0) == SQLITE_TEXT &&
                         Utf8::valid(columnText(rows.get(), 0));
        if (key && value) {
            into.put(columnText(rows.get(), 0), *value);
        } else {
            ++skipped;
        }
    }
    if (step != SQLITE_DONE) return lastError();
    if (skipped > 0) {
        log_.warning("Progress store " + path_ + ": ignored " + std::to_string(skipped) +
                     " entries with an unknown kind or a value that does not fit it");
    }
    return std::nullopt;
}

// The columns key, kind and value, and nothing else, with key unique (its primary key or a
// unique index of its own): the one shape whose rows can be read as entries and written back.
std::optional<SqlitePrefs::Failure> SqlitePrefs::checkShape() {
    const Statement columns = prepare("SELECT name FROM pragma_table_info('prefs')");
    if (!columns) return lastError();
    std::set<std::string> names;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(columns.get())) == SQLITE_ROW) {
        names.insert(columnText(columns.get(), 0));
    }
    if (step != SQLITE_DONE) return lastError();
    const auto otherShape = [](const std::string& why) {
        return Failure{kOtherShape, "its prefs table has another shape: " + why};
    };
    for (const char* wanted : {"key", "kind", "value"}) {
        if (names.erase(wanted) == 0)
            return otherShape("no column \"" + std::string(wanted) + "\"");
    }
    if (!names.empty()) return otherShape("an extra column \"" + *names.begin() + "\"");

    const Statement unique = prepare(
        "SELECT 1 FROM pragma_index_list('prefs') AS i WHERE i.\"unique\" = 1 AND "
        "(SELECT count(*) FROM pragma_index_info(i.name)) = 1 AND "
        "(SELECT name FROM pragma_index_info(i.name)) = 'key'");
    if (!unique) return lastError();
    const int found = sqlite3_step(unique.get());
    if (found == SQLITE_DONE) return otherShape("its key column is not unique");
    if (found != SQLITE_ROW) return lastError();
    return std::nullopt;
}

std::optional<SqlitePrefs::Failure> SqlitePrefs::prepareForWriting() {
    const Statement walMode = prepare("PRAGMA journal_mode = WAL");
    if (!walMode || sqlite3_step(walMode.get()) != SQLITE_ROW) return lastError();
    if (columnText(walMode.get(), 0) != "wal") {
        // Some file systems cannot share the WAL index; the rollback journal then keeps the same
        // crash guarantee, only slower.
        log_.debug("Progress store " + path_ + " keeps journal mode " +
                   columnText(walMode.get(), 0));
    }
    sqlite3_reset(walMode.get());
    // A commit has reached the operating system when it returns, which is all that surviving a
    // crash of the game needs; NORMAL skips the per-commit fsync that costs milliseconds a frame,
    // and after a power loss the file is still consistent, at worst missing the latest frames.
    if (sqlite3_exec(db_.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        return lastError();
    }
    const Statement table =
        prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (!table) return lastError();
    const int found = sqlite3_step(table.get());
    if (found != SQLITE_DONE && found != SQLITE_ROW) return lastError();
    sqlite3_reset(table.get());
    if (found == SQLITE_DONE || fileVersion_ != kVersion) {
        const std::string setUp = std::string("BEGIN IMMEDIATE;") +
                                  (found == SQLITE_DONE ? kCreateTable + std::string(";") : "") +
                                  "PRAGMA user_version = " + std::to_string(kVersion) + ";COMMIT";
        if (sqlite3_exec(db_.get(), setUp.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            const Failure failure = lastError();
            if (!sqlite3_get_autocommit(db_.get())) {
                sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            }
            return failure;
        }
        fileVersion_ = kVersion;
    }

    begin_ = prepare("BEGIN IMMEDIATE");
    upsert_ = prepare(
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    commit_ = prepare("COMMIT");
    rollback_ = prepare("ROLLBACK");
    clear_ = prepare("DELETE FROM prefs");
    if (!begin_ || !upsert_ || !commit_ || !rollback_ || !clear_) return lastError();
    return std::nullopt;
}

std::optional<SqlitePrefs::Failure> SqlitePrefs::run(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    std::optional<Failure> failure;
    if (result != SQLITE_DONE) failure = lastError();
    sqlite3_reset(statement);
    return failure;
}

std::optional<SqlitePrefs::Failure> SqlitePrefs::writeEntry(const std::string& key,
                                                            const PrefValue& value) {
    sqlite3_stmt* upsert = upsert_.get();
    sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(upsert, 2, kindName(value.kind), -1, SQLITE_STATIC);
    switch (value.kind) {
        case PrefValue::Kind::Int:
            sqlite3_bind_int(upsert, 3, value.i);
            break;
        case PrefValue::Kind::Float:
            sqlite3_bind_double(upsert, 3, double(value.f));
            break;
        case PrefValue::Kind::String:
            sqlite3_bind_text(upsert, 3, value.s.data(), int(value.s.size()), SQLITE_TRANSIENT);
            break;
    }
    return run(upsert);
}

std::optional<SqlitePrefs::Failure> SqlitePrefs::abandon(Failure failure) {
    // Some errors (a full disk among them) have already rolled the transaction back.
    if (!sqlite3_get_autocommit(db_.get())) run(rollback_.get());
    return failure;
}

std::optional<SqlitePrefs::Failure> SqlitePrefs::writeDirty() {
    if (auto failure = run(begin_.get())) return failure;
    for (const std::string& key : dirty_) {
        if (auto failure = writeEntry(key, *values_.find(key))) return abandon(*failure);
    }
    if (auto failure = run(commit_.get())) return abandon(*failure);
    return std::nullopt;
}

bool SqlitePrefs::replaceAll(const std::vector<std::pair<std::string, PrefValue>>& entries,
                             std::string& error) {
    if (mode_ != Mode::Saving) {
        error = "the progress store " + (path_.empty() ? std::string("(none)") : path_) +
                " cannot be written (see the warning above)";
        return false;
    }
    auto failed = [&](const Failure& failure) {
        error = "the progress store " + path_ + " could not be replaced (" + failure.reason + ")";
        return false;
    };
    if (auto failure = run(begin_.get())) return failed(*failure);
    if (auto failure = run(clear_.get())) return failed(*abandon(*failure));
    for (const auto& [key, value] : entries) {
        if (auto failure = writeEntry(key, value)) return failed(*abandon(*failure));
    }
    if (auto failure = run(commit_.get())) return failed(*abandon(*failure));
    values_ = MemoryPrefs();
    for (const auto& [key, value] : entries) values_.put(key, value);
    dirty_.clear();
    failing_ = false;
    ++flushCount_;
    return true;
}

SqlitePrefs::Statement SqlitePrefs::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement);
}

SqlitePrefs::Failure SqlitePrefs::lastError() const {
    if (!db_) return {SQLITE_NOMEM, "out of memory"};
    Failure failure{sqlite3_extended_errcode(db_.get()), sqlite3_errmsg(db_.get())};
    switch (failure.code & 0xFF) {
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_PERM:
            if (const int error = sqlite3_system_errno(db_.get())) {
                failure.reason += std::string(": ") + std::strerror(error);
            }
            break;
        default:
            break;
    }
    return failure;
}

}  // namespace engine
