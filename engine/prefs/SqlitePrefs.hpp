#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/MemoryPrefs.hpp"
#include "engine/prefs/Prefs.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Log;

// The progress store saved in an SQLite file. Every value is loaded at open and served from memory;
// flush() writes the keys changed since the last flush in one transaction. A file that cannot be
// read or written never stops the game: the store warns once and carries on from memory, and it
// never writes into a file it could not read. A file that could not be read or made ready because
// of something passing (another process's lock, a full disk) is tried again at every scene load.
//
// The file holds one table, prefs (key TEXT PRIMARY KEY, kind TEXT, value), and its format version
// in PRAGMA user_version; a file of another shape is left alone and one of a newer version is read
// but never written.
class SqlitePrefs : public Prefs {
public:
    // The format version this build writes; files without one (version 0) are from before it had
    // a number and have the same format.
    static constexpr int kVersion = 1;

    // `log` must outlive the store: closing it saves what is still pending and may warn.
    SqlitePrefs(std::string path, Log& log);
    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    // `<dataDir>/progress.db` when a data dir is given (created if missing), else the file in the
    // platform's per-user data folder. Empty when the platform has no such folder.
    static std::string defaultPath(std::optional<std::string> dataDir);

    std::int32_t getInt(const std::string& key) const override { return values_.getInt(key); }
    float getFloat(const std::string& key) const override { return values_.getFloat(key); }
    std::string getString(const std::string& key) const override { return values_.getString(key); }
    void setInt(const std::string& key, std::int32_t value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void flush() override;
    void retryReading() override;
    std::vector<std::pair<std::string, PrefValue>> entries() const override {
        return values_.entries();
    }

    // Replaces every stored entry with `entries` in one transaction (what is not listed is
    // removed). Only a store that saves can be replaced; on failure nothing changes and `error`
    // says why.
    bool replaceAll(const std::vector<std::pair<std::string, PrefValue>>& entries,
                    std::string& error);

    // True while the store saves to its file. False when it runs from memory: its file could not be
    // opened or read, or can never be written (for a passing reason it may become true at a
    // scene load). A save that fails for a while (lock, full disk) leaves this true.
    bool persistent() const { return mode_ == Mode::Saving; }
    // Whether the values served are the file's (saved or not), rather than defaults.
    bool wasRead() const {
        return mode_ == Mode::Saving || mode_ == Mode::ReadOnly || mode_ == Mode::Unprepared;
    }
    const std::string& path() const { return path_; }
    // Transactions committed so far; each flush that had something to write adds one.
    std::uint64_t flushCount() const { return flushCount_; }
    // Keys written since the last successful flush.
    std::size_t pendingCount() const { return dirty_.size(); }

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class Mode {
        Saving,      // read, and every flush saves
        ReadOnly,    // read, never written
        Unread,      // not read for a passing reason; tried again at scene loads
        Unprepared,  // read, not yet ready for saving for a passing reason; tried again too
        MemoryOnly,  // not read, and never will be this session
    };

    struct Failure {
        int code;
        std::string reason;
    };

    // What opening the file came to, and for anything but Saving what to warn.
    struct Outcome {
        Mode mode;
        std::string what;
        std::string reason;
    };

    void open();
    Outcome attempt(MemoryPrefs& into, int busyWaitMs);
    Outcome readOnly(MemoryPrefs& into);
    Outcome readPrivateCopy(MemoryPrefs& into);
    // What a read-only reading came to: nothing (and empty) on a failure, else read-only.
    Outcome readOnlyResult(const std::optional<Failure>& failure, MemoryPrefs& into);
    void settle(const Outcome& outcome, bool warn);
    bool connect(const std::string& name, int flags);
    std::optional<Failure> load(MemoryPrefs& into);
    std::optional<Failure> checkShape();
    std::optional<Failure> prepareForWriting();
    std::optional<Failure> writeDirty();
    std::optional<Failure> run(sqlite3_stmt* statement);
    std::optional<Failure> writeEntry(const std::string& key, const PrefValue& value);
    std::optional<Failure> abandon(Failure failure);
    Statement prepare(const char* sql);
    Failure lastError() const;
    void close();
    void put(const std::string& key, PrefValue value);

    std::string path_;
    Log& log_;
    MemoryPrefs values_;
    std::set<std::string, std::less<>> dirty_;
    std::unique_ptr<sqlite3, DbCloser> db_;
    Statement begin_;
    Statement upsert_;
    Statement commit_;
    Statement rollback_;
    Statement clear_;
    Mode mode_ = Mode::MemoryOnly;
    int fileVersion_ = 0;
    std::uint64_t flushCount_ = 0;
    bool failing_ = false;
};

}  // namespace engine
