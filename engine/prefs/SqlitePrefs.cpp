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

#include "engine/core/Log.hpp"

namespace engine {

namespace {

constexpr const char* kFileName = "progress.db";
// At open, ride out another process's short write; after that a busy file is simply retried on
// the next frame rather than stalling this one.
constexpr int kOpenBusyTimeoutMs = 250;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID";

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

// Rows are read back as written; anything else (a hand-edited file, a value out of range) is
// skipped rather than guessed at.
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
    if (kind == "text" && type == SQLITE_TEXT) return PrefValue::ofString(columnText(row, 2));
    return std::nullopt;
}

// SQLite is built here to read names starting with "file:" as URIs, whose query part can change
// how the file is opened; a relative path therefore always gets a leading "./".
std::string sqliteFileName(const std::string& path) {
    return path.starts_with('/') ? path : "./" + path;
}

std::optional<std::string> createIfMissing(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    if (errno == EEXIST) return std::nullopt;
    return std::strerror(errno);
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
    if (values_.put(key, std::move(value)) && db_) dirty_.insert(key);
}

void SqlitePrefs::flush() {
    if (!db_ || dirty_.empty()) return;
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
        return goMemoryOnly("could not be created", *error);
    }
    if (!connect(sqliteFileName(path_), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
        return goMemoryOnly("could not be opened", lastError().reason);
    }
    sqlite3_busy_timeout(db_.get(), kOpenBusyTimeoutMs);
    if (sqlite3_db_readonly(db_.get(), "main") != 1) {
        const auto failure = load();
        if (!failure) {
            if (const auto notReady = prepareForWriting()) {
                return goMemoryOnly("could not be prepared for saving", notReady->reason);
            }
            sqlite3_busy_timeout(db_.get(), 0);
            return;
        }
        values_ = MemoryPrefs();
        // A WAL file in a folder that cannot be written fails this way.
        if (failure->code != SQLITE_READONLY) {
            return goMemoryOnly("could not be read", failure->reason);
        }
    }
    // Read-only: no lock, journal or WAL index can be made, so the file is read as it stands on
    // disk, once, and never written.
    if (!connect(immutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) {
        return goMemoryOnly("could not be opened", lastError().reason);
    }
    if (const auto failure = load()) {
        values_ = MemoryPrefs();
        return goMemoryOnly("could not be read", failure->reason);
    }
    goMemoryOnly("is read-only", "the file or its folder cannot be written");
}

bool SqlitePrefs::connect(const std::string& name, int flags) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    db_.reset(db);
    return result == SQLITE_OK;
}

// Reads only: nothing is written to a file before all of it has been read back successfully.
std::optional<SqlitePrefs::Failure> SqlitePrefs::load() {
    const Statement check = prepare("PRAGMA quick_check(1)");
    if (!check) return lastError();
    if (sqlite3_step(check.get()) != SQLITE_ROW) return lastError();
    std::string verdict = columnText(check.get(), 0);
    if (verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        return Failure{SQLITE_CORRUPT, "database disk image is malformed: " + verdict};
    }

    const Statement table =
        prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (!table) return lastError();
    const int found = sqlite3_step(table.get());
    if (found == SQLITE_DONE) return std::nullopt;
    if (found != SQLITE_ROW) return lastError();

    const Statement rows = prepare("SELECT key, kind, value FROM prefs");
    if (!rows) return lastError();
    int skipped = 0;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::optional<PrefValue> value = readValue(rows.get());
        if (sqlite3_column_type(rows.get(), 0) == SQLITE_TEXT && value) {
            values_.put(columnText(rows.get(), 0), *value);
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

std::optional<SqlitePrefs::Failure> SqlitePrefs::prepareForWriting() {
    const Statement walMode = prepare("PRAGMA journal_mode = WAL");
    if (!walMode || sqlite3_step(walMode.get()) != SQLITE_ROW) return lastError();
    if (columnText(walMode.get(), 0) != "wal") {
        // Some file systems cannot share the WAL index; the rollback journal then keeps the same
        // crash guarantee, only slower.
        log_.debug("Progress store " + path_ + " keeps journal mode " +
                   columnText(walMode.get(), 0));
    }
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
    if (found == SQLITE_DONE &&
        sqlite3_exec(db_.get(), kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return lastError();
    }
    if (found != SQLITE_DONE && found != SQLITE_ROW) return lastError();

    begin_ = prepare("BEGIN IMMEDIATE");
    upsert_ = prepare(
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    commit_ = prepare("COMMIT");
    rollback_ = prepare("ROLLBACK");
    if (!begin_ || !upsert_ || !commit_ || !rollback_) return lastError();
    return std::nullopt;
}

std::optional<SqlitePrefs::Failure> SqlitePrefs::writeDirty() {
    const auto run = [this](sqlite3_stmt* statement) -> std::optional<Failure> {
        const int result = sqlite3_step(statement);
        std::optional<Failure> failure;
        if (result != SQLITE_DONE) failure = lastError();
        sqlite3_reset(statement);
        return failure;
    };
    const auto abandon = [&](Failure failure) {
        // Some errors (a full disk among them) have already rolled the transaction back.
        if (!sqlite3_get_autocommit(db_.get())) run(rollback_.get());
        return failure;
    };

    if (auto failure = run(begin_.get())) return failure;
    for (const std::string& key : dirty_) {
        const PrefValue& value = *values_.find(key);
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
        if (auto failure = run(upsert)) return abandon(*failure);
    }
    if (auto failure = run(commit_.get())) return abandon(*failure);
    return std::nullopt;
}

SqlitePrefs::Statement SqlitePrefs::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement);
}

SqlitePrefs::Failure SqlitePrefs::lastError() const {
    if (!db_) return {SQLITE_NOMEM, "out of memory"};
    Failure failure{sqlite3_errcode(db_.get()), sqlite3_errmsg(db_.get())};
    switch (failure.code) {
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

void SqlitePrefs::goMemoryOnly(const std::string& what, const std::string& reason) {
    log_.warning("Progress store " + path_ + " " + what + " (" + reason +
                 "); progress is kept in memory for this session only");
    rollback_.reset();
    commit_.reset();
    upsert_.reset();
    begin_.reset();
    db_.reset();
    dirty_.clear();
}

}  // namespace engine
