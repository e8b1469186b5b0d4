/*
 * Checks how InputSettings turns JSON into maps of keys, controller buttons and axes, and how it
 * refuses bad input. The shipped file is loaded as it stands, while bad settings go to fromJson as
 * short texts and must give an exact message with the full path of the field. Unreadable and
 * missing files go through load, which must throw the same exception type.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/InputSettings.hpp"
#include "engine/input/InputSettingsError.hpp"
#include "harness/CaseNames.hpp"

namespace engine::test {
namespace {

const std::filesystem::path kShipped =
    std::filesystem::path(VORPELLO_CONTENT_DIR) / "settings.json";

TEST(InputSettingsFile, TheShippedFileHasTheGamesInputsAndServiceSettings) {
    const InputSettings settings = InputSettings::load(kShipped);
    ASSERT_EQ(settings.buttons.count("Jump"), 1u);
    // Jump is defined with nothing bound to it, which is not the same as being absent from the
    // map.
    EXPECT_TRUE(settings.buttons.at("Jump").keys.empty());
    EXPECT_TRUE(settings.buttons.at("Jump").gamepadButtons.empty());
    ASSERT_EQ(settings.axes.count("Horizontal"), 1u);
    ASSERT_EQ(settings.axes.count("Vertical"), 1u);
    EXPECT_EQ(settings.axes.at("Horizontal").positiveKeys,
              (std::vector<SDL_Keycode>{SDLK_RIGHT, SDLK_d}));

    // Read again as plain JSON, because these two fields are checked outside InputSettings. A
    // missing field makes at() throw, which fails the test.
    std::ifstream in(kShipped);
    const nlohmann::json whole = nlohmann::json::parse(in);
    EXPECT_TRUE(whole.at("gameIdentifier").is_string());
    EXPECT_EQ(whole.at("targetFps"), 60);
}

struct BadCase {
    const char* json;
    const char* message;
};

class InputBadSettings : public ::testing::TestWithParam<BadCase> {};

TEST_P(InputBadSettings, AreRefusedNamingTheField) {
    // Parsed outside the try block, so a row whose JSON is invalid fails the test instead of
    // passing for a refusal.
    const nlohmann::json parsed = nlohmann::json::parse(GetParam().json);
    try {
        (void)InputSettings::fromJson(parsed, "settings.json");
        FAIL() << "accepted " << GetParam().json;
    } catch (const InputSettingsError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// The rows mark the limits: gravity may be 0 but not -1, and deadZone must stay below 1, so 1
// itself is refused. List positions count from 0, so the misspelt "Spcae", second in its list, is
// Jump[1].
INSTANTIATE_TEST_SUITE_P(
    Cases, InputBadSettings,
    ::testing::Values(
        BadCase{R"({"targetFps": 60})", "settings.json: input: missing (the platform's input map)"},
        BadCase{R"({"input": []})", "settings.json: input: expected an object"},
        BadCase{R"({"input": {"keys": {}}})",
                "settings.json: input.keys: unknown field (expected one of buttons, axes)"},
        BadCase{R"({"input": {"buttons": {"Jump": "Space"}}})",
                "settings.json: input.buttons.Jump: expected a list of keys or {\"keys\", "
                "\"gamepad\"}"},
        BadCase{R"({"input": {"buttons": {"Jump": ["Space", "Spcae"]}}})",
                "settings.json: input.buttons.Jump[1]: unknown key \"Spcae\""},
        BadCase{R"({"input": {"buttons": {"Jump": {"gamepad": ["Z"]}}}})",
                "settings.json: input.buttons.Jump.gamepad[0]: unknown controller button \"Z\""},
        BadCase{R"({"input": {"axes": {"Horizontal": {"gravity": -1}}}})",
                "settings.json: input.axes.Horizontal.gravity: expected a number >= 0"},
        BadCase{R"({"input": {"axes": {"Horizontal": {"sensitivity": "fast"}}}})",
                "settings.json: input.axes.Horizontal.sensitivity: expected a number >= 0"},
        BadCase{R"({"input": {"axes": {"Vertical": {"negative": [3]}}}})",
                "settings.json: input.axes.Vertical.negative[0]: expected a name"},
        BadCase{
            R"({"input": {"axes": {"Vertical": {"gamepadAxis": "stick"}}}})",
            "settings.json: input.axes.Vertical.gamepadAxis: expected a controller axis (leftx, "
            "lefty, rightx, righty, triggerleft, triggerright)"},
        BadCase{R"({"input": {"axes": {"Vertical": {"deadZone": 1}}}})",
                "settings.json: input.axes.Vertical.deadZone: expected a number below 1"},
        BadCase{R"({"input": {"axes": {"Vertical": {"postive": []}}}})",
                "settings.json: input.axes.Vertical.postive: unknown field (expected one of "
                "negative, positive, gamepadNegative, gamepadPositive, gamepadAxis, "
                "invertGamepadAxis, sensitivity, gravity, deadZone, snap)"}),
    harness::namedBy([](const BadCase& c) {
        constexpr std::string_view kFile = "settings.json: ";
        // Each message starts with these 15 characters, so they are dropped before the case name
        // is made from the rest. A message shorter than that would make substr throw.
        return harness::caseName(
            harness::upTo(std::string_view(c.message).substr(kFile.size()), "({\""));
    }));

TEST(InputSettingsFile, AFileThatIsNotJsonIsRefused) {
    const auto file = std::filesystem::temp_directory_path() / "vorpello-input-settings-bad.json";
    // The temporary stream closes here, before load opens the file. After the removal below, the
    // same path tests a missing file.
    std::ofstream(file) << "{\"input\": ";
    EXPECT_THROW((void)InputSettings::load(file), InputSettingsError);
    std::filesystem::remove(file);
    EXPECT_THROW((void)InputSettings::load(file), InputSettingsError);
}

}  // namespace
}  // namespace engine::test
