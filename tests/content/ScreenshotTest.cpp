/*
 * Starts the app once on the showcase scene, takes a screenshot and checks its pixels against the
 * colours the controls should have. The suite keeps one folder and one decoded image, which all
 * its tests only read. For each control, ShowcaseLayout supplies the rectangle, spotIn picks a
 * point in it and the pixel there is compared with the expected colour.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppRun.hpp"
#include "ScratchDir.hpp"
#include "ShowcaseLayout.hpp"
#include "engine/render/Image.hpp"

namespace contenttest {
namespace {

struct Rgb {
    int r, g, b;
};

// Expects a # and six hex digits and skips the first character unchecked. "#ff8a3d" becomes 255,
// 138, 61.
Rgb hex(const char* text) {
    const long v = std::strtol(text + 1, nullptr, 16);
    return {int(v >> 16) & 255, int(v >> 8) & 255, int(v) & 255};
}

// `over` at `alpha` on top of `under`, as a faded control is drawn.
Rgb blend(Rgb over, float alpha, Rgb under) {
    // Adding 0.5 before the cut to int rounds to the nearest value. The primary colour at 0.4 over
    // the panel gives green 138 * 0.4 + 248 * 0.6 = 204 and blue 61 * 0.4 + 231 * 0.6 = 163.
    auto mix = [alpha](int a, int b) {
        return int(float(a) * alpha + float(b) * (1.0f - alpha) + 0.5f);
    };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b)};
}

const Rgb kPanel = hex("#fff8e7");
const Rgb kPrimary = hex("#ff8a3d");
const Rgb kSecondary = hex("#4aa3df");

// Where in a control's rectangle to look: clear of its caption and of anything drawn over it.
enum class Spot { LowerLeft, Centre, Right, LeftOutside, UpperRight };

struct ControlLook {
    const char* path;
    Spot spot;
    Rgb colour;
};

// y grows upwards, so the lower spots add little to it and the upper one nearly the whole height.
// LeftOutside lies 4 units beyond the left edge, where a selected button has its ring.
engine::Vec2 spotIn(const engine::UiRect& r, Spot spot) {
    switch (spot) {
        case Spot::LowerLeft:
            return {r.x + 14.0f, r.y + r.height * 0.22f};
        case Spot::Centre:
            return r.center();
        case Spot::Right:
            return {r.x + r.width - 30.0f, r.y + r.height * 0.5f};
        case Spot::LeftOutside:
            return {r.x - 4.0f, r.y + r.height * 0.5f};
        case Spot::UpperRight:
            return {r.x + r.width - 20.0f, r.y + r.height - 20.0f};
    }
    // Reached only by a value outside the enumerators.
    return r.center();
}

// One run of the showcase and one screenshot for every test of the suite.
class ShowcaseScreenshot : public ::testing::Test {
protected:
    // The folder must exist before the run, as the store and the screenshot go into it. The shot
    // is taken at frame 10, the last of the run.
    static void SetUpTestSuite() {
        dir_ = std::make_unique<ScratchDir>();
        const AppRun run =
            AppRun::start({"--headless", "--scene", "6", "--frames", "10", "--screenshot",
                           "10:" + dir_->file("shot.png"), "--data-dir", dir_->file("data")});
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        shot_ = std::make_unique<engine::Image>(engine::Image::loadPng(dir_->file("shot.png")));
    }
    // Released here so that the folder goes with the suite; static members would otherwise keep it
    // until the program exits.
    static void TearDownTestSuite() {
        shot_.reset();
        dir_.reset();
    }
    // Without an image each test stops here, before it reads any pixel.
    void SetUp() override { ASSERT_FALSE(shot_->empty()); }

    static inline std::unique_ptr<ScratchDir> dir_;
    static inline std::unique_ptr<engine::Image> shot_;
};

TEST_F(ShowcaseScreenshot, IsAFullFrameWithManyColours) {
    ASSERT_EQ(shot_->width(), 1280);
    ASSERT_EQ(shot_->height(), 720);
    // Counts how often each pixel value occurs. A blank or nearly plain frame fails twice over: it
    // has too few different values, and one of them fills at least half of the 921600 pixels.
    std::map<std::uint32_t, int> counts;
    const std::uint32_t* p = shot_->data();
    for (int i = 0; i < shot_->width() * shot_->height(); ++i) ++counts[p[i]];
    EXPECT_GT(counts.size(), 2000u);
    int largest = 0;
    for (const auto& [colour, n] : counts) largest = std::max(largest, n);
    EXPECT_LT(largest, shot_->width() * shot_->height() / 2) << "one colour covers half the frame";
}

TEST_F(ShowcaseScreenshot, ShowsEveryControlInItsColours) {
    // Selected is listed twice, once for its face and once for the ring around it. Disabled is
    // drawn faded, so its colour is the primary one mixed with the panel behind it.
    const std::vector<ControlLook> looks = {
        {"Canvas/Buttons", Spot::UpperRight, kPanel},
        {"Canvas/Buttons/Help", Spot::LowerLeft, kPanel},
        {"Canvas/Buttons/CoinSound", Spot::LowerLeft, kPrimary},
        {"Canvas/Buttons/ShowAd", Spot::LowerLeft, kSecondary},
        {"Canvas/Buttons/Celebrate", Spot::LowerLeft, kPrimary},
        {"Canvas/Buttons/RunAgain", Spot::LowerLeft, kSecondary},
        {"Canvas/Buttons/Disabled", Spot::LowerLeft, blend(kPrimary, 0.4f, kPanel)},
        {"Canvas/Buttons/Selected", Spot::LowerLeft, kSecondary},
        {"Canvas/Buttons/Selected", Spot::LeftOutside, kPrimary},  // the selected ring
        {"Canvas/Buttons/Volume/FillArea/Fill", Spot::Centre, kPrimary},
        {"Canvas/Buttons/Volume/HandleSlideArea/Handle", Spot::Centre, kPanel},
        {"Canvas/Buttons/Volume/Background", Spot::Right, hex("#eadcbd")},
        {"Canvas/Lists/ScrollView/Viewport/Content/Item1", Spot::Right, hex("#ffffff")},
        {"Canvas/Lists/ScrollView/Scrollbar/SlidingArea/Handle", Spot::Centre, kSecondary},
        {"Canvas/Lists/Cards/CardA", Spot::LowerLeft, kPrimary},
        {"Canvas/Lists/Cards/CardB", Spot::UpperRight, kSecondary},
        {"Canvas/Controls/Duck", Spot::LowerLeft, kSecondary},
        {"Canvas/Controls/Jump", Spot::LowerLeft, kPrimary},
    };
    // All paths are gathered first so that a single call fetches every rectangle.
    std::vector<std::string> paths;
    for (const ControlLook& look : looks) paths.emplace_back(look.path);
    const auto rects = ShowcaseLayout::rectsOf(paths);
    for (const ControlLook& look : looks) {
        const engine::Vec2 at = spotIn(rects.at(look.path), look.spot);
        const SDL_Color got = ShowcaseLayout::pixelAt(*shot_, at);
        // The differences of the three channels are added up, so the limit of 12 allows 4 in each
        // or 12 in just one.
        const int off = std::abs(got.r - look.colour.r) + std::abs(got.g - look.colour.g) +
                        std::abs(got.b - look.colour.b);
        EXPECT_LE(off, 12) << look.path << " at (" << at.x << ", " << at.y << "): got rgb("
                           << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                           << "), expected rgb(" << look.colour.r << ", " << look.colour.g << ", "
                           << look.colour.b << ")";
    }
}

}  // namespace
}  // namespace contenttest
