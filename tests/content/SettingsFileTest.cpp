/*
 * Checks which settings files are accepted and how the others are refused. Most tests copy the
 * shipped content into a scratch folder and spoil the copy. The faults are checked at two levels:
 * app::readSettings is called directly and must throw a text naming the file and the field, and
 * the whole app is started with --content and must exit with status 2. One test reads the shipped
 * settings as they are.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "AppRun.hpp"
#include "ScratchDir.hpp"
#include "app/PlatformSystems.hpp"

namespace contenttest {
namespace {

// The shipped content, with its settings file replaced.
class ContentCopy {
public:
    // Copies the whole content tree, so a test can change or delete files without touching the
    // shipped ones. The target is a new folder inside the scratch folder.
    explicit ContentCopy(const ScratchDir& dir) : path_(dir.path() / "content") {
        std::filesystem::copy(VORPELLO_CONTENT_DIR, path_,
                              std::filesystem::copy_options::recursive);
    }
    std::string path() const { return path_.string(); }
    std::string settingsPath() const { return (path_ / "settings.json").string(); }
    // Replaces the whole file rather than merging, so a field left out of the text is really
    // missing. Binary mode keeps the newlines as given. The stream is a temporary, so the file is
    // closed before this returns and a reader sees all of the text.
    void writeSettings(const std::string& text) const {
        std::ofstream(settingsPath(), std::ios::binary | std::ios::trunc) << text;
    }

private:
    std::filesystem::path path_;
};

// A valid input map to append after a bad field. Input is required, as the InputMissing case
// shows, so without this a case would have a second fault besides its own.
constexpr const char* kInput = R"("input": {"buttons": {"Jump": {"keys": []}}})";

struct BadSettings {
    const char* name;
    std::string text;
    // Starts with a colon because it is joined straight to the path. Faults in a field go on with
    // the field's name, and faults in the JSON text itself with line and column, as in ":2:1:
    // malformed JSON".
    const char* message;  // follows "<content>/settings.json"
};

void PrintTo(const BadSettings& c, std::ostream* out) {
    *out << c.name;
}

class SettingsFileRefuses : public ::testing::TestWithParam<BadSettings> {};

TEST_P(SettingsFileRefuses, NamingTheFileAndTheField) {
    ScratchDir dir;
    const ContentCopy content(dir);
    content.writeSettings(GetParam().text);
    // Stays empty if nothing is thrown, and then the search below fails, so a bad file that is
    // accepted does not pass. An exception of a type outside std::runtime_error is not caught here
    // and gtest reports it as a failure.
    std::string error;
    try {
        (void)app::readSettings(content.path());
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    EXPECT_NE(error.find(content.settingsPath() + GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFileRefuses,
    ::testing::Values(
        BadSettings{"TargetFpsAText", std::string(R"({"targetFps": "fast", )") + kInput + "}",
                    ": targetFps: expected a whole number of frames per second from 0 (no "
                    "pacing) to 1000, got \"fast\""},
        BadSettings{"TargetFpsAFraction", std::string(R"({"targetFps": 59.5, )") + kInput + "}",
                    ": targetFps: expected a whole number"},
        BadSettings{"TargetFpsNegative", std::string(R"({"targetFps": -1, )") + kInput + "}",
                    ": targetFps: expected a whole number"},
        BadSettings{"GameIdentifierANumber",
                    std::string(R"({"gameIdentifier": 3498721, )") + kInput + "}",
                    ": gameIdentifier: expected a text, got 3498721"},
        BadSettings{"UnknownKey", std::string(R"({"fps": 60, )") + kInput + "}",
                    ": fps: unknown key (expected gameIdentifier, targetFps, mail, input)"},
        BadSettings{"MailNotAnObject", std::string(R"({"mail": "me@example.org", )") + kInput + "}",
                    ": mail: expected an object of texts, got \"me@example.org\""},
        BadSettings{"MailAddressANumber",
                    std::string(R"({"mail": {"feedback": 7}, )") + kInput + "}",
                    ": mail.feedback: expected a text, got 7"},
        BadSettings{"NumberTooLarge", std::string(R"({"targetFps": 1e999, )") + kInput + "}",
                    ":1:15: number 1e999 is out of range"},
        BadSettings{"Malformed", "{\"targetFps\": 60,\n", ":2:1: malformed JSON"},
        BadSettings{"DuplicateKey",
                    std::string(R"({"targetFps": 60, "targetFps": 30, )") + kInput + "}",
                    ":1:29: key \"targetFps\" is given twice in one object"},
        BadSettings{"NotAnObject", "[]", ": (top level): expected an object"},
        BadSettings{"InputMissing", R"({"targetFps": 60})",
                    ": input: missing (the platform's input map)"},
        BadSettings{"BadKeyName", R"({"input": {"buttons": {"Jump": {"keys": ["Hyper"]}}}})",
                    ": input.buttons.Jump.keys[0]: unknown key \"Hyper\""}),
    [](const ::testing::TestParamInfo<BadSettings>& info) { return std::string(info.param.name); });

// One exception has to carry all the faults, so reading must collect them instead of stopping at
// the first. The text has a wrong type twice, an unknown key, and no input at all.
TEST(SettingsFile, EveryFieldAtFaultIsNamed) {
    ScratchDir dir;
    const ContentCopy content(dir);
    content.writeSettings(R"({"targetFps": "fast", "gameIdentifier": 5, "colour": 1})");
    std::string error;
    try {
        (void)app::readSettings(content.path());
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    for (const char* field : {"targetFps", "gameIdentifier", "colour", "input"}) {
        EXPECT_NE(error.find(content.settingsPath() + ": " + field + ": "), std::string::npos)
            << field << " in " << error;
    }
}

// Reads the shipped folder itself. An exception fails the test, and so does a change of the
// shipped targetFps unless the 60 here is changed with it.
TEST(SettingsFile, TheShippedFileIsGood) {
    const auto settings = app::readSettings(VORPELLO_CONTENT_DIR);
    EXPECT_EQ(settings.at("targetFps"), 60);
}

// The arrange member is a plain function pointer, so the lambdas in the cases cannot capture and
// work only on the copy passed to them.
struct Refusal {
    const char* name;
    // Spoils the copy of the content (or names another folder) and gives the --content value.
    std::string (*arrange)(const ContentCopy& content);
    // Looked for anywhere in stderr, so it may begin with the file name or with the tail of the
    // folder name.
    const char* message;
};

void PrintTo(const Refusal& c, std::ostream* out) {
    *out << c.name;
}

class GameRefusesItsContent : public ::testing::TestWithParam<Refusal> {};

// A windowed run refuses before it opens a window, so the missing display does not matter.
TEST_P(GameRefusesItsContent, InOneLineWithStatus2) {
    ScratchDir dir;
    const ContentCopy content(dir);
    // Must come before the app starts, since it spoils the files the app is about to read and
    // decides which folder it is given.
    const std::string folder = GetParam().arrange(content);
    const AppRun run =
        AppRun::start({"--content", folder, "--frames", "1", "--data-dir", dir.file("data")});
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    EXPECT_NE(run.errors.find(GetParam().message), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("built-in"), std::string::npos) << run.errors;
}

// ContentFolderMissing leaves the copy whole and names a neighbour of it that was never created.
// The other two cases keep the folder and spoil or remove only its settings file.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameRefusesItsContent,
    ::testing::Values(
        Refusal{"TargetFpsAText",
                [](const ContentCopy& c) {
                    c.writeSettings(std::string(R"({"targetFps": "fast", )") + kInput + "}");
                    return c.path();
                },
                "settings.json: targetFps: expected a whole number"},
        Refusal{"SettingsMissing",
                [](const ContentCopy& c) {
                    std::filesystem::remove(c.settingsPath());
                    return c.path();
                },
                "settings.json: file missing"},
        Refusal{"ContentFolderMissing", [](const ContentCopy& c) { return c.path() + "-nowhere"; },
                "-nowhere does not exist (--content names a folder with scenes/, art/ and "
                "settings.json)"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace contenttest
