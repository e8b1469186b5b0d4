/*
 * Feeds the headless app a short script with one bad command and checks that the run stops there.
 * Each case gives the bad line and the error expected for it. The test writes the script into a
 * scratch folder, starts the app on it and judges the result by the exit code, by stderr and by a
 * file that a later command would have written.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "AppRun.hpp"
#include "ScratchDir.hpp"

namespace contenttest {
namespace {

struct ScriptError {
    const char* name;
    const char* badLine;  // written as line 3 of the script
    const char* message;  // what stderr says after "FILE:3: "
};

// gtest finds this overload through the argument's namespace and prints the case name instead of
// the struct's raw bytes.
void PrintTo(const ScriptError& error, std::ostream* os) {
    *os << error.name;
}

class ShowcaseScriptErrors : public ::testing::TestWithParam<ScriptError> {};

TEST_P(ShowcaseScriptErrors, StopTheRunNamingTheFileAndLine) {
    ScratchDir dir;
    const std::string script =
        dir.write("tour.txt", std::string("# a good start\n2 tap Canvas/Buttons/CoinSound\n") +
                                  GetParam().badLine + "\n9 dump " + dir.file("never.json") + "\n");
    const AppRun run = AppRun::start({"--headless", "--scene", "6", "--frames", "12", "--script",
                                      script, "--data-dir", dir.file("data")});
    EXPECT_NE(run.exitCode, 0);
    // Matched as a substring, so a case may give just the start of a message, as
    // TapAtBelowTheCanvas does.
    EXPECT_NE(run.errors.find(script + ":3: " + GetParam().message), std::string::npos)
        << run.errors;
    EXPECT_FALSE(std::filesystem::exists(dir.file("never.json"))) << "the run went on";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShowcaseScriptErrors,
    ::testing::Values(
        ScriptError{"UnknownCommand", "4 jump Canvas/Controls/Jump", "unknown command 'jump'"},
        ScriptError{"PathThatDoesNotResolve", "4 tap Canvas/Buttons/Nowhere",
                    "no object at 'Canvas/Buttons/Nowhere'"},
        ScriptError{"InactiveControl", "4 tap Canvas/Help/Card/Close",
                    "Canvas/Help/Card/Close is inactive"},
        ScriptError{"NonInteractableControl", "4 tap Canvas/Buttons/Disabled",
                    "Canvas/Buttons/Disabled is not interactable"},
        ScriptError{"TapAtNotANumber", "4 tap-at nan 500",
                    "tap-at expects two numbers (canvas units), not 'nan 500'"},
        ScriptError{"TapAtInfinity", "4 tap-at 10 inf",
                    "tap-at expects two numbers (canvas units), not '10 inf'"},
        ScriptError{"TapAtOffTheCanvas", "4 tap-at 1921 500",
                    "tap-at 1921 500 is off the canvas (x from 0 to 1920, y from 0 "
                    "to 1080)"},
        ScriptError{"TapAtBelowTheCanvas", "4 tap-at 10 -1", "tap-at 10 -1 is off the canvas"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace contenttest
