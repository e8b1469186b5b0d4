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
// never writes into a file it could not read.
class SqlitePrefs : public Prefs {
public:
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
    std::vector<std::pair<std::string, PrefValue>> entries() const override {
        return values_.entries();
    }

    // False once the store runs from memory only: its file could not be opened or read, or can
    // never be written. A save that fails for a while (lock, full disk) leaves this true.
    bool persistent() const { return db_ != nullptr; }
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

    struct Failure {
        int code;
        std::string reason;
    };

    void open();
    bool connect(const std::string& name, int flags);
    std::optional<Failure> load();
    std::optional<Failure> prepareForWriting();
    std::optional<Failure> writeDirty();
    Statement prepare(const char* sql);
    Failure lastError() const;
    void goMemoryOnly(const std::string& what, const std::string& reason);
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
    std::uint64_t flushCount_ = 0;
    bool failing_ = false;
};

}  // namespace engine
