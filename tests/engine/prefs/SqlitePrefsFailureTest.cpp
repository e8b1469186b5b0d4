/*
 * The tests put a progress store in a scratch folder into some awkward state, open SqlitePrefs on
 * it, and check what is in memory, what reached the disk and how many warnings were logged.
 * Failures to open and to save come as parameterized tables: a case's function arranges the
 * trouble and one shared body runs against it. Where the files must stay untouched, a snapshot of
 * the folder is taken after the arranging and before the store opens, then compared once the store
 * has closed. A second SQLite connection supplies locks and checks rows, and a killed child
 * process supplies leftover WAL files.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "PrefsTestSupport.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/prefs/SqlitePrefs.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
namespace {

using prefs_test::RawDb;
using prefs_test::TempDir;

// The seed is fixed, so a failing case sees the same bytes on every run. A shorter result is a
// prefix of a longer one, and size 0 gives an empty string.
std::string garbage(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        // The top eight bits are taken because the low bits of a generator that wraps modulo 2^32
        // repeat with short periods.
        byte = char(state >> 24);
    }
    return bytes;
}

// There is no flush() here: the destructor writes both values. When this returns the store is
// closed, so a caller can change the file's mode or open it another way. Several tests count on
// highScore being 77 afterwards.
void makeStore(const std::string& path) {
    Log log;
    log.setEcho(false);
    SqlitePrefs prefs(path, log);
    prefs.setInt("highScore", 77);
    prefs.setString("Garden1sold", "yes");
}

// What a case leaves behind while the store opens: the file to open, and another connection that
// holds it when the case needs one.
struct Situation {
    // Members are destroyed in reverse order, so the other connection closes before the folder
    // with its file is removed. path is built from dir, which is a second reason for dir to come
    // first.
    TempDir dir;
    std::string path = dir.file("progress.db");
    std::unique_ptr<RawDb> otherConnection;
};

// One way for opening to fail. arrange may change the situation's path as well as the files, so
// path has to be read after arrange has run.
struct OpenFailure {
    const char* name;
    std::function<void(Situation&)> arrange;
    // Root reads and writes through permission bits; these cases drop that power while opening.
    bool enforcePermissions;
    // A fragment that the warning has to contain, not the whole message.
    const char* reason;
};

// GoogleTest finds this overload through the namespace of the parameter type. Without it, test
// output would show the struct as raw bytes.
void PrintTo(const OpenFailure& failure, std::ostream* out) {
    *out << failure.name;
}

class SqlitePrefsOpenFailureTest : public ::testing::TestWithParam<OpenFailure> {};

// After a failed open the store still has to work as one kept in memory. Two rounds of setting and
// flushing, 40 and then 41, must not add to the single warning from opening.
TEST_P(SqlitePrefsOpenFailureTest, WarnsOnceRunsFromMemoryAndLeavesTheFileAlone) {
    const OpenFailure& failure = GetParam();
    // works() is asked only for the cases that need it, so the others still run where permissions
    // cannot be enforced.
    if (failure.enforcePermissions && !prefs_test::FilePermissionsEnforced::works()) {
        GTEST_SKIP() << "file permissions cannot be enforced in this environment";
    }
    Situation situation;
    failure.arrange(situation);
    // The snapshot covers the whole folder, so a stray journal, WAL or newly made database would
    // show up as well as a changed file.
    const std::string before = prefs_test::snapshot(situation.dir.path());

    Log log;
    log.setEcho(false);
    {
        // Declared before the store, so it is destroyed after it: closing the store is also
        // subject to the permission bits. The snapshot after the block runs with the capabilities
        // given back, which root needs to read a file of mode 000.
        std::optional<prefs_test::FilePermissionsEnforced> enforced;
        if (failure.enforcePermissions) enforced.emplace();
        SqlitePrefs prefs(situation.path, log);
        EXPECT_FALSE(prefs.persistent());
        prefs.setInt("Coinz", 40);
        prefs.setString("Garden1sold", "yes");
        prefs.flush();
        prefs.setInt("Coinz", 41);
        prefs.flush();
        EXPECT_EQ(prefs.getInt("Coinz"), 41);
        EXPECT_EQ(prefs.getString("Garden1sold"), "yes");
        // Some of the arranged files do hold a highScore row of 77 or 78, so the default 0 shows
        // that it was not used.
        EXPECT_EQ(prefs.getInt("highScore"), 0) << "nothing is taken from a file that failed";
    }

    // A fatal check, because front() below needs an entry to exist.
    ASSERT_EQ(log.count(LogLevel::Warning), 1u);
    const std::string& warning = log.entries().front().message;
    EXPECT_NE(warning.find(situation.path), std::string::npos) << warning;
    EXPECT_NE(warning.find(failure.reason), std::string::npos) << warning;
    EXPECT_EQ(prefs_test::snapshot(situation.dir.path()), before);
}

// The reasons quote messages of different origin: SQLite's own, the system's error text, and the
// store's description of a table with the wrong shape.
const OpenFailure kOpenFailures[] = {
    {"NoPath", [](Situation& s) { s.path.clear(); }, false, "no folder"},
    {"GarbageBytes", [](Situation& s) { prefs_test::writeBytes(s.path, garbage(4096)); }, false,
     "file is not a database"},
    {"SqliteHeaderThenGarbage",
     [](Situation& s) {
         // The explicit length 16 keeps the NUL that belongs to SQLite's header string. Without it
         // the text would end after 15 characters and the header would not match, making this the
         // same case as plain garbage.
         prefs_test::writeBytes(s.path, std::string("SQLite format 3\0", 16) + garbage(8192));
     },
     false, "not a database"},
    {"DamagedPage",
     [](Situation& s) {
         {
             // The inner block closes this connection before the file is read back as bytes. Each
             // of the 400 rows has 80 hex digits, so the values alone take 32,000 bytes, well over
             // the four pages asked for below.
             RawDb db(s.path);
             db.exec(
                 "PRAGMA journal_mode = DELETE;"
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
                 " INSERT INTO prefs SELECT 'key' || i, 'text', hex(randomblob(40)) FROM n");
         }
         std::string bytes = prefs_test::readBytes(s.path);
         ASSERT_GT(bytes.size(), 4u * 4096u);
         // This overwrites offsets 8192 to 12287, the third page when pages are 4096 bytes. The
         // header and the schema on the first page stay whole, so the damage is met only when that
         // later page is read.
         bytes.replace(2 * 4096, 4096, garbage(4096));
         prefs_test::writeBytes(s.path, bytes);
     },
     false, "malformed"},
    {"FolderInPlaceOfTheFile", [](Situation& s) { std::filesystem::create_directory(s.path); },
     false, "unable to open database file"},
    {"FolderPathIsAFile",
     [](Situation& s) {
         // With a plain file named "data", no path below it can exist or be created.
         prefs_test::writeBytes(s.dir.path() / "data", "not a folder");
         s.path = s.dir.file("data/progress.db");
     },
     false, "Not a directory"},
    {"UnreadableFile",
     [](Situation& s) {
         makeStore(s.path);
         ::chmod(s.path.c_str(), 0);
     },
     true, "Permission denied"},
    {"ReadOnlyFolder",
     [](Situation& s) {
         // Mode 0555 lets the folder be listed and entered, but no file can be created in it, and
         // progress.db does not exist yet.
         std::filesystem::create_directory(s.dir.path() / "data");
         ::chmod(s.dir.file("data").c_str(), 0555);
         s.path = s.dir.file("data/progress.db");
     },
     true, "Permission denied"},
    {"KeyNotUnique",
     [](Situation& s) {
         // Without a primary key two rows can share highScore, here 77 and 78, and neither can be
         // called the saved value.
         RawDb(s.path).exec(
             "CREATE TABLE prefs (key TEXT, kind TEXT, value);"
             "INSERT INTO prefs VALUES ('highScore', 'int', 77), ('highScore', 'int', 78)");
     },
     false, "its prefs table has another shape: its key column is not unique"},
    {"ColumnMissing",
     [](Situation& s) {
         RawDb(s.path).exec(
             "CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
             "INSERT INTO prefs VALUES ('highScore', 77)");
     },
     false, "its prefs table has another shape: no column \"kind\""},
    {"ExtraColumn",
     [](Situation& s) {
         // note is NOT NULL and has no default, so an insert that names just key, kind and value
         // would be refused.
         RawDb(s.path).exec(
             "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value, note TEXT NOT NULL);"
             "INSERT INTO prefs VALUES ('highScore', 'int', 77, 'x')");
     },
     false, "its prefs table has another shape: an extra column \"note\""},
    {"LockedByAnotherConnection",
     [](Situation& s) {
         // The connection is kept in the situation because a local one would close when the lambda
         // returns and drop its lock. In a rollback-journal file BEGIN EXCLUSIVE shuts out readers
         // too, which it would not do in WAL mode.
         s.otherConnection = std::make_unique<RawDb>(s.path);
         s.otherConnection->exec(
             "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
             "INSERT INTO prefs VALUES ('highScore', 'int', 77);"
             "BEGIN EXCLUSIVE");
     },
     false, "database is locked"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SqlitePrefsOpenFailureTest, ::testing::ValuesIn(kOpenFailures),
                         [](const ::testing::TestParamInfo<OpenFailure>& info) {
                             // GoogleTest needs these suffixes to be unique and free of spaces and
                             // punctuation, so the name of a case has to be as well.
                             return std::string(info.param.name);
                         });

// Taken as a URI without escaping, the path would end at the '?', mode=rw and x=A would become
// parameters (%41 decodes to 'A'), and the '#' would start a fragment.
constexpr const char* kOddFolder = "save data?mode=rw&x=%41#";

struct ReadOnlyStore {
    const char* name;
    // Takes write permission away from an existing store with highScore 77.
    std::function<void(const TempDir&, const std::string& path)> protect;
};

void PrintTo(const ReadOnlyStore& store, std::ostream* out) {
    *out << store.name;
}

class SqlitePrefsReadOnlyTest : public ::testing::TestWithParam<ReadOnlyStore> {};

// In the session highScore goes from 77 to 90, while the files keep 77.
TEST_P(SqlitePrefsReadOnlyTest, KeepsTheSavedValuesButWritesNothing) {
    if (!prefs_test::FilePermissionsEnforced::works()) {
        GTEST_SKIP() << "file permissions cannot be enforced in this environment";
    }
    const TempDir dir;
    // A read-only file is opened through an SQLite URI; the odd characters check its escaping.
    std::filesystem::create_directory(dir.path() / kOddFolder);
    const std::string path = dir.file(std::string(kOddFolder) + "/progress.db");
    // The store is made before protect runs, since creating it needs the very permissions that are
    // then taken away.
    makeStore(path);
    GetParam().protect(dir, path);
    const std::string before = prefs_test::snapshot(dir.path());

    Log log;
    log.setEcho(false);
    {
        const prefs_test::FilePermissionsEnforced enforced;
        SqlitePrefs prefs(path, log);
        EXPECT_FALSE(prefs.persistent());
        EXPECT_EQ(prefs.getInt("highScore"), 77);
        prefs.setInt("highScore", 90);
        prefs.flush();
        EXPECT_EQ(prefs.getInt("highScore"), 90);
    }
    ASSERT_EQ(log.count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains(path));
    EXPECT_TRUE(log.contains("read-only"));
    EXPECT_EQ(prefs_test::snapshot(dir.path()), before);
}

// Losing either permission is enough. The last connection to close a WAL database removes its -wal
// and -shm files, so the next one must create them in the folder, and a writable file in a folder
// of mode 0555 ends up read-only too.
const ReadOnlyStore kReadOnlyStores[] = {
    {"File", [](const TempDir&, const std::string& path) { ::chmod(path.c_str(), 0444); }},
    {"Folder",
     [](const TempDir& dir, const std::string&) { ::chmod(dir.file(kOddFolder).c_str(), 0555); }},
    {"FileAndFolder",
     [](const TempDir& dir, const std::string& path) {
         ::chmod(path.c_str(), 0444);
         ::chmod(dir.file(kOddFolder).c_str(), 0555);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, SqlitePrefsReadOnlyTest, ::testing::ValuesIn(kReadOnlyStores),
                         [](const ::testing::TestParamInfo<ReadOnlyStore>& info) {
                             return std::string(info.param.name);
                         });

// A game killed right after a save leaves its last commit in the WAL: the main file says Coinz 7,
// the commit says 99.
void killAfterASave(const std::string& path) {
    // The store lives in a child process because SIGKILL ends a whole process. No destructor runs,
    // so nothing closes the database and folds the WAL into the main file.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Log log;
        log.setEcho(false);
        SqlitePrefs prefs(path, log);
        prefs.setInt("Coinz", 7);
        prefs.setString("name", "Vorp");
        prefs.flush();
        // Moves Coinz 7 into the main file and cuts the WAL to zero length, so what the WAL holds
        // later is the commit of 99. The store's own connection is still open, so closing this one
        // does not remove the WAL.
        RawDb(path).exec("PRAGMA wal_checkpoint(TRUNCATE)");
        prefs.setInt("Coinz", 99);
        prefs.flush();
        // The child reports through exit codes: 1 when the saves did not go through, 2 when the
        // signal did not end it. _exit() skips the exit handlers and the stream buffers copied
        // from the parent.
        if (!prefs.persistent() || prefs.pendingCount() != 0) ::_exit(1);
        std::raise(SIGKILL);
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    // With an empty WAL the calling test would no longer be reading a commit that exists only
    // there.
    ASSERT_GT(std::filesystem::file_size(path + "-wal"), 0u);
}

struct WalLeftBehind {
    const char* name;
    bool fileReadOnly;
    bool keepIndex;  // the -shm file the killed game left
    // With the file, its WAL and their index all writable, a folder that is not only keeps
    // SQLite from making or removing files, which it does not need to go on saving.
    bool saves;
};

void PrintTo(const WalLeftBehind& c, std::ostream* out) {
    *out << c.name;
}

class SqlitePrefsReadOnlyWalTest : public ::testing::TestWithParam<WalLeftBehind> {};

TEST_P(SqlitePrefsReadOnlyWalTest, ReadsTheLastCommitAndTouchesNothing) {
    if (!prefs_test::FilePermissionsEnforced::works()) {
        GTEST_SKIP() << "file permissions cannot be enforced in this environment";
    }
    const TempDir dir;
    const std::filesystem::path folder = dir.path() / kOddFolder;
    std::filesystem::create_directory(folder);
    const std::string path = (folder / "progress.db").string();
    killAfterASave(path);
    // With the index gone and the folder closed to writing, SQLite can neither find the index nor
    // create it. The removal comes before the chmod because deleting a file needs write permission
    // on its folder.
    if (!GetParam().keepIndex) std::filesystem::remove(path + "-shm");
    if (GetParam().fileReadOnly) ::chmod(path.c_str(), 0444);
    ::chmod(folder.c_str(), 0555);
    const std::string before = prefs_test::snapshot(dir.path());

    Log log;
    log.setEcho(false);
    // Declared outside the block, unlike in the tests above, so the reopening further down is also
    // subject to the permission bits. The final snapshot is too, which works because the modes
    // used here still allow reading.
    const prefs_test::FilePermissionsEnforced enforced;
    {
        SqlitePrefs prefs(path, log);
        EXPECT_EQ(prefs.persistent(), GetParam().saves);
        // A 7 here would mean that the main file was read without its WAL.
        EXPECT_EQ(prefs.getInt("Coinz"), 99);
        EXPECT_EQ(prefs.getString("name"), "Vorp");
        prefs.setInt("Coinz", 100);
        prefs.flush();
    }
    // The case that saves ends here: its files are meant to change, so the snapshot no longer
    // applies. The second store finding 100 shows that the value reached the disk.
    if (GetParam().saves) {
        EXPECT_EQ(log.count(LogLevel::Warning), 0u);
        EXPECT_EQ(SqlitePrefs(path, log).getInt("Coinz"), 100);
        return;
    }
    ASSERT_EQ(log.count(LogLevel::Warning), 1u) << log.entries().back().message;
    EXPECT_TRUE(log.contains("read-only"));
    EXPECT_EQ(prefs_test::snapshot(dir.path()), before);
}

// The rows cover each combination of the two flags. Saving goes on only when the file is writable
// and the index was kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlitePrefsReadOnlyWalTest,
    ::testing::Values(WalLeftBehind{"Folder", false, true, true},
                      WalLeftBehind{"FileAndFolder", true, true, false},
                      WalLeftBehind{"FileAndFolderWithoutIndex", true, false, false},
                      WalLeftBehind{"FolderWithoutIndex", false, false, false}),
    [](const ::testing::TestParamInfo<WalLeftBehind>& info) {
        return std::string(info.param.name);
    });

TEST(SqlitePrefsVersion, AStoreOfANewerVersionIsReadButNeverWritten) {
    const TempDir dir;
    const std::string path = dir.file("progress.db");
    makeStore(path);
    // The number has to be above SqlitePrefs::kVersion. If kVersion ever reaches 7, this test
    // needs a higher one.
    RawDb(path).exec("PRAGMA user_version = 7");
    const std::string before = prefs_test::snapshot(dir.path());

    Log log;
    log.setEcho(false);
    {
        SqlitePrefs prefs(path, log);
        EXPECT_FALSE(prefs.persistent());
        EXPECT_EQ(prefs.getInt("highScore"), 77);
        prefs.setInt("highScore", 90);
        prefs.flush();
    }
    ASSERT_EQ(log.count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains("was written by a newer version of the game (store version 7"));
    EXPECT_EQ(prefs_test::snapshot(dir.path()), before);
}

TEST(SqlitePrefsVersion, NewStoresHaveTheVersionAndOlderOnesAreBroughtUpToIt) {
    const TempDir dir;
    const std::string fresh = dir.file("fresh.db");
    makeStore(fresh);
    EXPECT_EQ(RawDb(fresh).scalar("PRAGMA user_version"), std::to_string(SqlitePrefs::kVersion));

    const std::string old = dir.file("old.db");
    // user_version is not set, so it has SQLite's default of 0, which makes this the older store.
    RawDb(old).exec(
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
        "INSERT INTO prefs VALUES ('highScore', 'int', 77)");
    Log log;
    log.setEcho(false);
    {
        SqlitePrefs prefs(old, log);
        EXPECT_TRUE(prefs.persistent());
        EXPECT_EQ(prefs.getInt("highScore"), 77);
    }
    // Read through a separate connection after the block has closed the store, so both figures
    // come from the file. The row still being 77 shows that raising the version keeps the data.
    EXPECT_EQ(RawDb(old).scalar("PRAGMA user_version"), std::to_string(SqlitePrefs::kVersion));
    EXPECT_EQ(RawDb(old).scalar("SELECT value FROM prefs WHERE key = 'highScore'"), "77");
    EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

// Another process holding the whole file while the game starts: a rollback-journal store that it
// keeps locked, so nothing can be read.
class ExclusiveHolder {
public:
    // IF NOT EXISTS and OR REPLACE let this run on a new file or on one that already has the
    // table. The row is committed before BEGIN EXCLUSIVE, so it is there for whoever reads after
    // release().
    explicit ExclusiveHolder(const std::string& path) : db_(path) {
        db_.exec(
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT "
            "NULL, value);"
            "INSERT OR REPLACE INTO prefs VALUES ('highScore', 'int', 77);"
            "BEGIN EXCLUSIVE");
    }
    void release() { db_.exec("COMMIT"); }

private:
    RawDb db_;
};

// The value is read inside build(), so it is what a scene gets while it is being built. The vector
// is held by reference and must outlive the scene.
struct RecordingScene : SceneBuilder {
    explicit RecordingScene(std::vector<int>& seen) : seen(seen) {}
    void build(World& world) override { seen.push_back(world.prefs().getInt("highScore")); }
    std::vector<int>& seen;
};

TEST(SqlitePrefsRetry, AStoreLockedAtStartUpIsReadAtTheFirstSceneLoadAfterTheLockClears) {
    const TempDir dir;
    const std::string path = dir.file("progress.db");
    ExclusiveHolder holder(path);
    Log log;
    log.setEcho(false);
    SqlitePrefs prefs(path, log);
    EXPECT_FALSE(prefs.persistent());

    Registry registry;
    World world(registry, prefs, log, 1);
    std::vector<int> seen;
    world.setSceneResolver([&seen](int, std::string&) -> std::unique_ptr<SceneBuilder> {
        return std::make_unique<RecordingScene>(seen);
    });
    ASSERT_TRUE(world.loadSceneNow(0));
    prefs.setInt("Coinz", 5);  // on the defaults, while the file cannot be read
    world.step(1.0f / 60.0f);
    ASSERT_TRUE(world.loadSceneNow(0));
    EXPECT_FALSE(prefs.persistent()) << "still locked";

    holder.release();
    ASSERT_TRUE(world.loadSceneNow(0));
    // The two loads under the lock saw the default 0 and the third saw 77, so the file is read
    // again before the scene is built, not after.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 77}));
    EXPECT_TRUE(prefs.persistent());
    EXPECT_EQ(prefs.getInt("Coinz"), 0) << "the file's values are the progress";
    EXPECT_EQ(log.count(LogLevel::Warning), 1u) << "the lock is warned about once";
    EXPECT_TRUE(log.contains("tried again at the next scene"));

    prefs.setInt("Coinz", 6);
    // No flush() is called here and prefs stays open, so it is this step that brings Coinz 6 to
    // the file for the second store to find.
    world.step(1.0f / 60.0f);
    Log otherLog;
    otherLog.setEcho(false);
    const SqlitePrefs reopened(path, otherLog);
    EXPECT_EQ(reopened.getInt("Coinz"), 6);
    EXPECT_EQ(reopened.getInt("highScore"), 77);
}

TEST(SqlitePrefsRetry, AStoreReadButNotReadyForSavingKeepsTheSessionsWritesUntilItIs) {
    const TempDir dir;
    const std::string path = dir.file("progress.db");
    // In a rollback-journal file an open read transaction holds a shared lock. Others can still
    // read, but changing the journal mode needs the file exclusively, so 77 is loaded while saving
    // has to wait.
    RawDb reader(path);
    reader.exec(
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
        "INSERT INTO prefs VALUES ('highScore', 'int', 77);"
        "BEGIN; SELECT count(*) FROM prefs");  // a reader keeps the switch to WAL waiting
    Log log;
    log.setEcho(false);
    SqlitePrefs prefs(path, log);
    EXPECT_FALSE(prefs.persistent());
    EXPECT_EQ(prefs.getInt("highScore"), 77);
    ASSERT_EQ(log.count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains("could not be prepared for saving (database is locked)"));

    // Unlike with the fully locked file above, the saved values were loaded before this write. It
    // therefore builds on them and is kept when a retry succeeds, instead of giving way to the
    // file.
    prefs.setInt("Coinz", 3);
    prefs.flush();
    prefs.retryReading();
    EXPECT_FALSE(prefs.persistent());
    reader.exec("COMMIT");
    prefs.retryReading();
    EXPECT_TRUE(prefs.persistent());
    EXPECT_EQ(prefs.getInt("Coinz"), 3);
    EXPECT_EQ(prefs.getInt("highScore"), 77);
    prefs.flush();
    EXPECT_EQ(prefs.pendingCount(), 0u);
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);

    Log otherLog;
    otherLog.setEcho(false);
    EXPECT_EQ(SqlitePrefs(path, otherLog).getInt("Coinz"), 3);
}

TEST(SqlitePrefsRetry, AStoreThatCannotBeReadForGoodIsNotTriedAgain) {
    const TempDir dir;
    const std::string path = dir.file("progress.db");
    prefs_test::writeBytes(path, garbage(4096));
    const std::string before = prefs_test::snapshot(dir.path());
    Log log;
    log.setEcho(false);
    SqlitePrefs prefs(path, log);
    // A lock can clear, but bytes that are no database stay that way, so repeated calls must
    // neither warn again nor touch the file.
    for (int i = 0; i < 3; ++i) prefs.retryReading();
    EXPECT_FALSE(prefs.persistent());
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
    EXPECT_EQ(prefs_test::snapshot(dir.path()), before);
}

// Something that makes saving fail for as long as it lives.
class Obstacle {
public:
    // The tests own obstacles through this base type, so the destructor must be virtual for the
    // derived one to run and lift the lock or the limit.
    virtual ~Obstacle() = default;
};

// Another process in the middle of writing the same file.
class WriterElsewhere : public Obstacle {
public:
    // BEGIN IMMEDIATE takes the write lock at once without changing anything. In a WAL store other
    // connections can go on reading but cannot commit.
    explicit WriterElsewhere(const std::string& path) : db_(path) { db_.exec("BEGIN IMMEDIATE"); }
    ~WriterElsewhere() override { db_.exec("ROLLBACK"); }

private:
    RawDb db_;
};

// A full disk. Root cannot be kept from disk space without mounting a small file system, but the
// file-size limit makes write() fail the same way for any user. It holds for the whole process,
// so nothing else should write files while it is in place.
class FileSizeLimit : public Obstacle {
public:
    FileSizeLimit() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Starting from the saved values keeps the hard limit as it was. An unprivileged process
        // could not raise that again after lowering it.
        rlimit limited = saved_;
        limited.rlim_cur = 64 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &limited);
        // By default SIGXFSZ ends the process. When it is ignored, a write past 64 KiB returns an
        // error that SQLite can report.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    // The limit goes first and the signal handling second, so no write can meet the limit while
    // the default action is back in place.
    ~FileSizeLimit() override {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

struct FlushObstacle {
    const char* name;
    // The trouble lasts as long as the returned object, so the caller ends it by letting the
    // pointer go.
    std::function<std::unique_ptr<Obstacle>(const std::string& path)> make;
    const char* reason;
};

void PrintTo(const FlushObstacle& obstacle, std::ostream* out) {
    *out << obstacle.name;
}

class SqlitePrefsFlushFailureTest : public ::testing::TestWithParam<FlushObstacle> {
protected:
    void SetUp() override { log_.setEcho(false); }

    TempDir dir_;
    std::string path_ = dir_.file("progress.db");
    Log log_;
    // Writing this needs far more room than the file-size limit leaves.
    const std::string notes_ = std::string(256 * 1024, 'n');
};

// An episode runs from the first flush that fails to the next one that succeeds, and gets one
// warning however many flushes fail within it.
TEST_P(SqlitePrefsFlushFailureTest, WarnsOncePerEpisodeKeepsTheValuesAndRetries) {
    SqlitePrefs prefs(path_, log_);
    ASSERT_TRUE(prefs.persistent());
    prefs.setInt("Coinz", 1);
    prefs.flush();

    std::size_t pendingWhileBlocked = 0;
    {
        const auto obstacle = GetParam().make(path_);
        prefs.setInt("Coinz", 2);
        prefs.setString("notes", notes_);
        prefs.flush();
        prefs.setInt("Coinz", 3);
        prefs.flush();
        prefs.flush();
        // Kept in a variable and checked after the block, because a failing check prints, and
        // output sent to a file could itself run into the file-size limit.
        pendingWhileBlocked = prefs.pendingCount();
    }
    // Coinz was set twice while blocked but counts once, next to notes: the figure is of keys, not
    // of writes. The three failed flushes leave flushCount() at 1.
    EXPECT_EQ(pendingWhileBlocked, 2u);
    EXPECT_TRUE(prefs.persistent());
    EXPECT_EQ(prefs.getInt("Coinz"), 3);
    EXPECT_EQ(prefs.flushCount(), 1u);
    ASSERT_EQ(log_.count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log_.contains(path_));
    EXPECT_TRUE(log_.contains(GetParam().reason)) << log_.entries().back().message;

    prefs.flush();
    EXPECT_EQ(prefs.pendingCount(), 0u);
    EXPECT_EQ(prefs.flushCount(), 2u);
    EXPECT_EQ(log_.count(LogLevel::Warning), 1u);

    {
        const auto obstacle = GetParam().make(path_);
        // The added character makes this a change, while the value stays far larger than the
        // limit.
        prefs.setString("notes", notes_ + "!");
        prefs.flush();
    }
    EXPECT_EQ(log_.count(LogLevel::Warning), 2u) << "a new episode is warned about again";
    prefs.setInt("Coinz", 4);
    // This flush carries the notes held back by the second obstacle as well as Coinz, so the
    // reopened store finds both.
    prefs.flush();
    EXPECT_EQ(prefs.flushCount(), 3u);

    Log otherLog;
    otherLog.setEcho(false);
    const SqlitePrefs reopened(path_, otherLog);
    EXPECT_EQ(reopened.getInt("Coinz"), 4);
    EXPECT_EQ(reopened.getString("notes"), notes_ + "!");
}

// Our own files use WAL, where a writer elsewhere does not keep the store from reading: it opens
// with the saved values and saves once the other writer is done.
TEST_F(SqlitePrefsFlushFailureTest, WriterElsewhereAtOpenOnlyDelaysSaving) {
    // The file has to be in WAL mode before the other writer takes its lock, since switching a new
    // file would itself have to wait. As a plain TEST_F this must not call GetParam(), which has
    // no value here.
    makeStore(path_);
    auto obstacle = std::make_unique<WriterElsewhere>(path_);
    SqlitePrefs prefs(path_, log_);
    EXPECT_TRUE(prefs.persistent());
    EXPECT_EQ(prefs.getInt("highScore"), 77);
    prefs.setInt("highScore", 80);
    prefs.flush();
    EXPECT_EQ(prefs.pendingCount(), 1u);
    EXPECT_EQ(log_.count(LogLevel::Warning), 1u);

    obstacle.reset();
    prefs.flush();
    EXPECT_EQ(prefs.pendingCount(), 0u);
    Log otherLog;
    otherLog.setEcho(false);
    EXPECT_EQ(SqlitePrefs(path_, otherLog).getInt("highScore"), 80);
}

// Past the file-size limit write() fails with EFBIG, not ENOSPC, so SQLite reports a general I/O
// error and not its message for a full disk.
const FlushObstacle kFlushObstacles[] = {
    {"WriterElsewhere",
     [](const std::string& path) { return std::make_unique<WriterElsewhere>(path); },
     "database is locked"},
    {"DiskFull", [](const std::string&) { return std::make_unique<FileSizeLimit>(); },
     "disk I/O error"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SqlitePrefsFlushFailureTest, ::testing::ValuesIn(kFlushObstacles),
                         [](const ::testing::TestParamInfo<FlushObstacle>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace engine
