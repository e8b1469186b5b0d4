/*
 * Runs the app headless twice for each case, with the same seed and inputs, and compares the
 * screenshot files byte for byte; only the second run gets --draw-every-frame. Both runs write
 * into one scratch directory, so data folders, scripts and images carry the mode in their names.
 * The images are compared only after both runs have exited with code 0.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AppRun.hpp"
#include "ScratchDir.hpp"

namespace contenttest {
namespace {

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct HeadlessRun {
    const char* name;
    std::vector<std::string> args;
    std::string script;  // empty: none
};

class DrawOnDemand : public ::testing::TestWithParam<HeadlessRun> {};

// A headless run draws only the frames its screenshots read; each has the very bytes it has when
// every frame is drawn.
TEST_P(DrawOnDemand, ScreenshotsMatchARunThatDrawsEveryFrame) {
    const HeadlessRun& run = GetParam();
    ScratchDir dir;
    // These double as the tail of the file names: mode "demand" and frame "37" give demand37.png.
    // The script's own screenshot joins the list only when the case has a script to take it.
    std::vector<std::string> shots = {"37", "140", "300"};
    if (!run.script.empty()) shots.push_back("script");
    for (const std::string mode : {"demand", "every"}) {
        std::vector<std::string> args = {"--headless", "--seed", "5", "--data-dir",
                                         dir.file("data-" + mode)};
        args.insert(args.end(), run.args.begin(), run.args.end());
        if (!run.script.empty()) {
            std::string script = run.script;
            // The script names its own output file, which differs by mode, so the marker is filled
            // in anew for each run. The 5 is the length of "@OUT@"; a script without the marker
            // would make replace throw std::out_of_range.
            script.replace(script.find("@OUT@"), 5, dir.file(mode + "script.png"));
            args.push_back("--script");
            args.push_back(dir.write(mode + ".txt", script));
        }
        for (const char* frame : {"37", "140", "300"}) {
            args.push_back("--screenshot");
            args.push_back(frame + std::string(":") + dir.file(mode + frame + ".png"));
        }
        if (mode == "every") args.push_back("--draw-every-frame");
        const AppRun result = AppRun::start(args);
        ASSERT_EQ(result.exitCode, 0) << mode << ": " << result.errors;
    }
    for (const std::string& frame : shots) {
        const std::string onDemand = bytesOf(dir.file("demand" + frame + ".png"));
        // A missing file reads as an empty string, so without this check two missing images would
        // count as equal.
        ASSERT_FALSE(onDemand.empty()) << "frame " << frame;
        EXPECT_TRUE(onDemand == bytesOf(dir.file("every" + frame + ".png")))
            << "frame " << frame << " differs";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Headless, DrawOnDemand,
    ::testing::Values(
        HeadlessRun{"GardenAutoplay", {"--scene", "1", "--frames", "300", "--autoplay"}, ""},
        HeadlessRun{"ShowcaseTour",
                    {"--scene", "6", "--frames", "300"},
                    "10 hold Canvas/Buttons/CoinSound\n20 hold Canvas/Controls/Duck\n"
                    "120 release Canvas/Controls/Duck\n130 release Canvas/Buttons/CoinSound\n"
                    "200 screenshot @OUT@\n"}),
    [](const ::testing::TestParamInfo<HeadlessRun>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace contenttest
