/*
 * The tests take a store through its normal life on a scratch file: open, set values, flush or
 * close, then open again and compare. What reached the disk is checked by reopening, by querying
 * through an independent SQLite connection or by comparing snapshots of the files. Stores opened
 * through the fixture share one log, so a warning count covers all of them within a test. Tests
 * that change the working directory or the environment put it back through a local guard object.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "PrefsTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/prefs/SqlitePrefs.hpp"

namespace engine {
namespace {

using prefs_test::RawDb;
using prefs_test::snapshot;

class SqlitePrefsTest : public ::testing::Test {
protected:
    void SetUp() override { log_.setEcho(false); }

    // Checks that the store can save, so a later comparison is not met by values held only in
    // memory. The check is non-fatal because GoogleTest's fatal ones cannot be used in a function
    // that returns a value.
    std::unique_ptr<SqlitePrefs> open() {
        auto prefs = std::make_unique<SqlitePrefs>(path_, log_);
        EXPECT_TRUE(prefs->persistent());
        return prefs;
    }

    prefs_test::TempDir dir_;
    std::string path_ = dir_.file("progress.db");
    Log log_;
};

TEST_F(SqlitePrefsTest, FileIsAWalDatabase) {
    // The temporary store is destroyed at the end of the statement, which saves Coinz before the
    // other connection looks.
    open()->setInt("Coinz", 1);
    RawDb other(path_);
    EXPECT_EQ(other.scalar("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(other.scalar("SELECT kind || ':' || value FROM prefs WHERE key = 'Coinz'"), "int:1");
}

TEST_F(SqlitePrefsTest, FlushWithNothingChangedDoesNoIo) {
    auto prefs = open();
    prefs->setInt("Coinz", 5);
    prefs->setString("Garden1sold", "yes");
    prefs->flush();
    const std::uint64_t flushes = prefs->flushCount();
    const std::string fileBefore = snapshot(path_);
    // A commit goes to the WAL first and can leave the main file as it was, so both have to be
    // compared.
    const std::string walBefore = snapshot(path_ + "-wal");

    // Writing what a key already holds is not a change.
    prefs->setInt("Coinz", 5);
    prefs->setString("Garden1sold", "yes");
    EXPECT_EQ(prefs->pendingCount(), 0u);

    prefs_test::ioCalls();  // the very first figure may include one-off set-up of the reader
    const auto first = prefs_test::ioCalls();
    const auto second = prefs_test::ioCalls();
    for (int frame = 0; frame < 100; ++frame) prefs->flush();
    const auto third = prefs_test::ioCalls();

    EXPECT_EQ(prefs->flushCount(), flushes);
    EXPECT_EQ(snapshot(path_), fileBefore);
    EXPECT_EQ(snapshot(path_ + "-wal"), walBefore);
    // This comes after the snapshot checks, so those still count where system calls cannot be
    // measured, which a negative figure signals.
    if (first.reads < 0) GTEST_SKIP() << "the kernel does not count system calls here";
    // `second - first` is what taking a figure costs by itself.
    EXPECT_EQ(third.reads - second.reads, second.reads - first.reads);
    EXPECT_EQ(third.writes - second.writes, second.writes - first.writes);

    // The same measure does see a flush that has something to write.
    prefs->setInt("Coinz", 6);
    prefs->flush();
    EXPECT_GT(prefs_test::ioCalls().writes, third.writes + (second.writes - first.writes));
}

TEST_F(SqlitePrefsTest, FlushWritesOnlyTheChangedKeysInOneTransaction) {
    auto prefs = open();
    // key0 is set to 0, which is also what a missing key reads as, and it still counts as a
    // change: 20 keys are pending, not 19.
    for (int i = 0; i < 20; ++i) prefs->setInt("key" + std::to_string(i), i);
    EXPECT_EQ(prefs->pendingCount(), 20u);
    prefs->flush();
    EXPECT_EQ(prefs->flushCount(), 1u);
    EXPECT_EQ(prefs->pendingCount(), 0u);

    // A row changed behind the store's back shows whether a later flush rewrites it.
    RawDb(path_).exec("UPDATE prefs SET value = 99 WHERE key = 'key1'");
    // If this flush rewrote all keys, key1 would go back from 99 to the 1 held in memory.
    prefs->setInt("key0", 500);
    prefs->flush();
    EXPECT_EQ(prefs->flushCount(), 2u);
    prefs.reset();

    const auto reopened = open();
    EXPECT_EQ(reopened->getInt("key0"), 500);
    EXPECT_EQ(reopened->getInt("key1"), 99);
    EXPECT_EQ(reopened->getInt("key19"), 19);
}

TEST_F(SqlitePrefsTest, ClosingTheStoreSavesWhatIsPending) {
    // No flush() is called: the first store saves when its temporary is destroyed, and the second
    // reads the value back from the file.
    open()->setFloat("ourCurrentSpeed", 0.75f);
    EXPECT_EQ(open()->getFloat("ourCurrentSpeed"), 0.75f);
}

TEST_F(SqlitePrefsTest, FlushedValuesSurviveACrashOfTheProcess) {
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Log log;
        log.setEcho(false);
        SqlitePrefs prefs(path_, log);
        prefs.setInt("highScore", 1234);
        prefs.setString("Garden1sold", "yes");
        prefs.flush();
        prefs.setInt("notFlushed", 5);
        // Exactly one pending key, notFlushed, means the other two were committed. The child
        // cannot report through test checks, so it exits with 1 otherwise, which the parent sees
        // as a wrong status.
        if (!prefs.persistent() || prefs.pendingCount() != 1) ::_exit(1);
        std::raise(SIGKILL);
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    // The crash left the commit in the write-ahead log, not yet in the main file.
    ASSERT_GT(std::filesystem::file_size(path_ + "-wal"), 0u);

    const auto prefs = open();
    EXPECT_EQ(prefs->getInt("highScore"), 1234);
    EXPECT_EQ(prefs->getString("Garden1sold"), "yes");
    EXPECT_EQ(prefs->entries().size(), 2u) << "only what was flushed is kept";
}

TEST_F(SqlitePrefsTest, RowsItDoesNotUnderstandAreSkippedAndLaterReplaced) {
    {
        RawDb other(path_);
        // Three rows are good. The other seven each break one rule: big is 2^32 and too large for
        // a 32-bit int, word has text in an int, odd has an unknown kind, huge exceeds a float's
        // range of about 3.4e38, bytes is a blob, and latin and the last key are not valid UTF-8.
        other.exec(
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
            "INSERT INTO prefs VALUES ('Coinz', 'int', 12), ('speed', 'float', 1.5),"
            " ('sold', 'text', 'yes'), ('big', 'int', 4294967296), ('word', 'int', 'ten'),"
            " ('odd', 'colour', 'red'), ('huge', 'float', 1e300), ('bytes', 'text', x'00ff'),"
            " ('latin', 'text', CAST(x'e9' AS TEXT)), (CAST(x'ff' AS TEXT), 'int', 1)");
    }
    auto prefs = open();
    // The rows went in as Coinz, speed, sold, but are expected in key order.
    const std::vector<std::pair<std::string, PrefValue>> expected = {
        {"Coinz", PrefValue::ofInt(12)},
        {"sold", PrefValue::ofString("yes")},
        {"speed", PrefValue::ofFloat(1.5f)},
    };
    EXPECT_EQ(prefs->entries(), expected);
    EXPECT_EQ(log_.count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log_.contains("ignored 7 entries"));

    // The unreadable row still occupies the key "word" in the table, so saving has to replace it
    // and not insert beside it.
    prefs->setInt("word", 3);
    prefs.reset();
    EXPECT_EQ(open()->getInt("word"), 3);
}

TEST_F(SqlitePrefsTest, ReplacingEverythingIsOneTransaction) {
    auto prefs = open();
    prefs->setInt("Coinz", 5);
    prefs->setString("old", "gone soon");
    prefs->flush();
    const std::uint64_t flushes = prefs->flushCount();
    // Listed in key order, so the result of entries() can be compared directly. "old" is left out
    // and has to disappear from memory and from the file.
    const std::vector<std::pair<std::string, PrefValue>> entries = {
        {"Coinz", PrefValue::ofInt(40)}, {"speed", PrefValue::ofFloat(1.5f)}};
    std::string error;
    ASSERT_TRUE(prefs->replaceAll(entries, error)) << error;
    EXPECT_EQ(prefs->entries(), entries);
    EXPECT_EQ(prefs->flushCount(), flushes + 1);
    prefs.reset();
    EXPECT_EQ(open()->entries(), entries);
}

TEST_F(SqlitePrefsTest, ReplacingFailsWholeWhileAnotherProcessWrites) {
    auto prefs = open();
    prefs->setInt("Coinz", 5);
    prefs->flush();
    RawDb other(path_);
    // Takes the write lock without writing, so the replacement cannot start its transaction.
    other.exec("BEGIN IMMEDIATE");
    std::string error;
    EXPECT_FALSE(prefs->replaceAll({{"Coinz", PrefValue::ofInt(40)}}, error));
    EXPECT_NE(error.find("database is locked"), std::string::npos) << error;
    EXPECT_EQ(prefs->getInt("Coinz"), 5);
    // With the lock gone, anything left queued by the failed replacement could be saved on
    // closing. Finding 5 afterwards shows that nothing was.
    other.exec("ROLLBACK");
    prefs.reset();
    EXPECT_EQ(open()->getInt("Coinz"), 5);
}

TEST_F(SqlitePrefsTest, RelativePathIsNeverReadAsAnSqliteUri) {
    // Remembers the folder when constructed and returns to it when the test body ends, before the
    // fixture removes the scratch folder.
    struct WorkingDirectory {
        std::filesystem::path saved = std::filesystem::current_path();
        ~WorkingDirectory() { std::filesystem::current_path(saved); }
    } restore;
    std::filesystem::current_path(dir_.path());

    // Read as a URI, this would name an in-memory database and leave no file behind. A regular
    // file with this literal name shows that it was taken as a path. It must be relative, since an
    // absolute path would not start with "file:".
    const std::string name = "file:progress.db?mode=memory";
    SqlitePrefs(name, log_).setInt("Coinz", 8);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir_.path() / name));
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "progress.db"));
    EXPECT_EQ(SqlitePrefs(name, log_).getInt("Coinz"), 8);
}

TEST_F(SqlitePrefsTest, DefaultPathUsesTheDataDirAndCreatesIt) {
    const std::filesystem::path dataDir = dir_.path() / "data" / "nested";
    // Neither "data" nor "nested" exists before this call, so both levels have to be created by
    // it.
    const std::string path = SqlitePrefs::defaultPath(dataDir.string());
    EXPECT_EQ(path, (dataDir / "progress.db").string());
    EXPECT_TRUE(std::filesystem::is_directory(dataDir));
    EXPECT_TRUE(SqlitePrefs(path, log_).persistent());
}

TEST_F(SqlitePrefsTest, DefaultPathWithoutDataDirIsInThePlatformFolder) {
    struct Environment {
        std::optional<std::string> saved;
        Environment() {
            // The value is copied because a later setenv() may invalidate the pointer. Leaving
            // saved empty records that the variable was not set, so the destructor removes it
            // instead of setting it to an empty text.
            if (const char* value = std::getenv("XDG_DATA_HOME")) saved = value;
        }
        ~Environment() {
            if (saved) {
                ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
            } else {
                ::unsetenv("XDG_DATA_HOME");
            }
        }
    } restore;
    ::setenv("XDG_DATA_HOME", dir_.path().c_str(), 1);

    // The variable must point at the scratch folder before this call, because the call creates the
    // folder it returns and would otherwise do so in the user's real data folder.
    const std::filesystem::path path = SqlitePrefs::defaultPath(std::nullopt);
    EXPECT_EQ(path.filename(), "progress.db");
    EXPECT_EQ(path.parent_path().filename(), "Vorpello Zorvin 2D");
    EXPECT_TRUE(path.string().starts_with(dir_.path().string()));
    EXPECT_TRUE(std::filesystem::is_directory(path.parent_path()));
}

}  // namespace
}  // namespace engine
