/*
 * Checks which save files are accepted, which are refused and with what message, and how the app
 * treats a progress store it cannot fully use. The first tests call app::SaveFile directly on
 * small files. The last two start the whole app through AppRun and judge it by its exit code, its
 * error output and the files it writes. Each test works in a ScratchDir of its own, which holds
 * the save, the store and the dump.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>

#include "AppRun.hpp"
#include "ScratchDir.hpp"
#include "app/SaveFile.hpp"

namespace contenttest {
namespace {

// A file's text and the complaint it must bring. The message leaves out the path, which is known
// only once the test has written the file.
struct BadSave {
    const char* name;
    const char* text;
    const char* message;  // follows "<file>: "
};

// gtest finds this by the argument's namespace and prints the case name when a test fails, instead
// of the raw bytes of the struct.
void PrintTo(const BadSave& c, std::ostream* out) {
    *out << c.name;
}

class SaveFileRefuses : public ::testing::TestWithParam<BadSave> {};

// The message is compared as a whole, so a changed wording in the reader needs the same change in
// the table below.
TEST_P(SaveFileRefuses, TheWholeFileNamingTheEntry) {
    ScratchDir dir;
    const std::string file = dir.write("save.json", GetParam().text);
    std::string error;
    EXPECT_FALSE(app::SaveFile::read(file, error));
    EXPECT_EQ(error, file + ": " + GetParam().message);
}

// The int cases lie exactly one outside the 32-bit range: 2147483647 is the largest int, and
// 2147483648 is refused. 1e39 fits a double but not a float, so it must be refused and not turned
// into infinity. In UnknownType the first entry is fine, which shows that one bad entry refuses
// the whole file. The names become test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFileRefuses,
    ::testing::Values(
        BadSave{"UnknownType",
                R"({"a": {"type": "int", "value": 1}, "b": {"type": "bool", "value": true}})",
                "entry \"b\": \"type\" must be \"int\", \"float\" or \"text\", got \"bool\""},
        BadSave{"IntAboveRange", R"({"Coinz": {"type": "int", "value": 2147483648}})",
                "entry \"Coinz\": an int must lie from -2147483648 to 2147483647, got 2147483648"},
        BadSave{"IntBelowRange", R"({"Coinz": {"type": "int", "value": -2147483649}})",
                "entry \"Coinz\": an int must lie from -2147483648 to 2147483647, got -2147483649"},
        BadSave{"IntAFraction", R"({"Coinz": {"type": "int", "value": 2.5}})",
                "entry \"Coinz\": an int needs a whole number, got 2.5"},
        BadSave{"FloatBeyondAFloat", R"({"speed": {"type": "float", "value": 1e39}})",
                "entry \"speed\": a float must lie within about -3.4e38 to 3.4e38, got 1e+39"},
        BadSave{"FloatAText", R"({"speed": {"type": "float", "value": "fast"}})",
                "entry \"speed\": a float needs a number (or null for not-a-number), got \"fast\""},
        BadSave{"TextANumber", R"({"name": {"type": "text", "value": 5}})",
                "entry \"name\": a text needs a string, got 5"},
        BadSave{"NoValue", R"({"name": {"type": "text"}})", "entry \"name\": no \"value\""},
        BadSave{"NoType", R"({"name": {"value": "x"}})", "entry \"name\": no \"type\""},
        BadSave{"UnknownKey", R"({"name": {"type": "text", "value": "x", "kind": 1}})",
                "entry \"name\": unknown key \"kind\" (expected type, value)"},
        BadSave{"EntryNotAnObject", R"({"name": "x"})",
                "entry \"name\": expected {\"type\": ..., \"value\": ...}, got \"x\""},
        BadSave{"EmptyKey", R"({"": {"type": "int", "value": 1}})",
                "entry \"\": a key cannot be empty"},
        BadSave{"NotAnObject", R"([1])",
                "expected {\"KEY\": {\"type\": \"int\"|\"float\"|\"text\", \"value\": ...}}"}),
    [](const ::testing::TestParamInfo<BadSave>& info) { return std::string(info.param.name); });

TEST(SaveFile, TextsThatAreNotUtf8AndBrokenJsonAreRefusedWhereTheyAre) {
    ScratchDir dir;
    std::string error;
    // The byte e9 is é in Latin-1, but in UTF-8 it opens a sequence of three bytes. It stands in
    // column 40, and the parser gives up at the closing quote in column 41, where a continuation
    // byte should follow.
    const std::string latin =
        dir.write("latin.json", "{\"name\": {\"type\": \"text\", \"value\": \"caf\xe9\"}}");
    EXPECT_FALSE(app::SaveFile::read(latin, error));
    EXPECT_NE(error.find(latin + ":1:41: malformed JSON"), std::string::npos) << error;
    // JSON parsers commonly let one of two equal keys win in silence, which would lose a value
    // here without notice.
    const std::string twice = dir.write(
        "twice.json", R"({"a": {"type": "int", "value": 1}, "a": {"type": "int", "value": 2}})");
    EXPECT_FALSE(app::SaveFile::read(twice, error));
    EXPECT_NE(error.find("key \"a\" is given twice"), std::string::npos) << error;
}

TEST(SaveFile, ReadsWhatItWrites) {
    ScratchDir dir;
    // The values sit at awkward edges. The smallest int is written as a subtraction because
    // 2147483648 itself does not fit an int. The text holds é as its two UTF-8 bytes, 0.1f has no
    // exact binary form, and -1e-40f lies below the smallest normal float.
    const app::SaveFile::Entries entries = {{"Coinz", engine::PrefValue::ofInt(-2147483647 - 1)},
                                            {"name", engine::PrefValue::ofString("Vorp \xc3\xa9")},
                                            {"speed", engine::PrefValue::ofFloat(0.1f)},
                                            {"tiny", engine::PrefValue::ofFloat(-1e-40f)}};
    std::string error;
    ASSERT_TRUE(app::SaveFile::write(dir.file("save.json"), entries, error)) << error;
    const auto read = app::SaveFile::read(dir.file("save.json"), error);
    ASSERT_TRUE(read) << error;
    // Floats are compared exactly, so the file must carry enough digits to bring back the same
    // value.
    EXPECT_EQ(*read, entries);
}

// Reads in binary, so the bytes come back unchanged. A file that cannot be opened gives an empty
// string, which then fails as JSON.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// SQLite stores whatever bytes it is given; a store edited by hand can hold a text that is not
// UTF-8, which no JSON can carry.
TEST(SaveFile, AStoreTextThatIsNotUtf8IsLeftOutWithOneWarningAndTheDumpStaysJson) {
    ScratchDir dir;
    std::filesystem::create_directories(dir.file("data"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file("data/progress.db").c_str(), &db), SQLITE_OK);
    // The cast keeps the two bytes 56 e9 as they are and only labels them as text: a V and then a
    // lead byte with nothing after it. The value column has no declared type, so the int and the
    // text are stored as given.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, "
                           "value) WITHOUT ROWID;"
                           "INSERT INTO prefs VALUES ('Coinz', 'int', 12),"
                           " ('name', 'text', CAST(x'56e9' AS TEXT))",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the app starts, so that this connection holds nothing on the file the app
    // opens.
    sqlite3_close(db);

    const AppRun run = AppRun::start({"--headless", "--scene", "6", "--frames", "2", "--data-dir",
                                      dir.file("data"), "--dump-state", dir.file("dump.json")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The bad entry costs only itself: the run succeeds, the warning counts one entry and Coinz is
    // still in the dump.
    EXPECT_NE(run.errors.find("ignored 1 entries"), std::string::npos) << run.errors;
    const auto dump = nlohmann::json::parse(contents(dir.file("dump.json")));
    EXPECT_EQ(dump["store"]["Coinz"]["value"], 12);
    EXPECT_FALSE(dump["store"].contains("name"));

    // The export is read back with the strict reader, which refuses a whole file for one bad text.
    // That it can be read shows the entry was left out here too.
    const AppRun exported =
        AppRun::start({"--data-dir", dir.file("data"), "--export-save", dir.file("save.json")});
    ASSERT_EQ(exported.exitCode, 0) << exported.errors;
    std::string error;
    const auto entries = app::SaveFile::read(dir.file("save.json"), error);
    ASSERT_TRUE(entries) << error;
    EXPECT_EQ(entries->front().first, "Coinz");
}

TEST(SaveFile, AnImportIntoAStoreThatCannotBeWrittenIsRefused) {
    ScratchDir dir;
    // A folder cannot be opened as a database, whoever runs the test; taking away write permission
    // would not stop root.
    std::filesystem::create_directories(dir.file("data/progress.db"));  // a folder in its place
    const std::string save = dir.write("save.json", R"({"Coinz": {"type": "int", "value": 3}})");
    const AppRun run = AppRun::start(
        {"--headless", "--data-dir", dir.file("data"), "--import-save", save, "--frames", "1"});
    // The save itself is valid, so the refusal can only be about the store, and the message has to
    // name its path.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("nothing imported: the progress store " + dir.file("data") +
                              "/progress.db cannot be written"),
              std::string::npos)
        << run.errors;
}

}  // namespace
}  // namespace contenttest
