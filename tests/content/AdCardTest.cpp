/*
 * Checks in a headless run of the app that a tap at the ad button's position brings up the ad
 * card. The script records a state dump and a screenshot at frame 3, taps at frame 4 and records
 * both again at frame 8. The test then compares the ad entry of the two dumps and the middle pixel
 * of the two pictures.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "AppRun.hpp"
#include "ScratchDir.hpp"
#include "ShowcaseLayout.hpp"
#include "engine/render/Image.hpp"

namespace contenttest {
namespace {

nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

TEST(ShowcaseAd, ATapAtTheAdButtonShowsTheCard) {
    ScratchDir dir;
    const engine::Vec2 button = ShowcaseLayout::centreOf("Canvas/Buttons/ShowAd");
    std::ostringstream script;
    script << "3 dump " << dir.file("before.json") << "\n"
           << "3 screenshot " << dir.file("before.png") << "\n"
           << "4 tap-at " << button.x << " " << button.y << "\n"
           << "8 dump " << dir.file("after.json") << "\n"
           << "8 screenshot " << dir.file("after.png") << "\n";
    // start returns only after the game has ended, so the files are read when the run is over.
    const AppRun run =
        AppRun::start({"--headless", "--scene", "6", "--frames", "8", "--script",
                       dir.write("ad.txt", script.str()), "--data-dir", dir.file("data")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    EXPECT_EQ(readJson(dir.file("before.json"))["ad"],
              (nlohmann::json{{"showing", false}, {"placement", ""}}));
    EXPECT_EQ(readJson(dir.file("after.json"))["ad"],
              (nlohmann::json{{"showing", true}, {"placement", "showcase"}}));

    // The card covers the middle of the screen in its cream, where the world showed before.
    const engine::Vec2 middle{960, 540};
    const SDL_Color before =
        ShowcaseLayout::pixelAt(engine::Image::loadPng(dir.file("before.png")), middle);
    const SDL_Color after =
        ShowcaseLayout::pixelAt(engine::Image::loadPng(dir.file("after.png")), middle);
    // Alpha is left out of the comparison; as ints the channels print as numbers on a failure.
    EXPECT_EQ((std::vector<int>{after.r, after.g, after.b}), (std::vector<int>{255, 248, 231}));
    // Without this, a world already drawn in the card's colour would pass the check above.
    EXPECT_NE((std::vector<int>{before.r, before.g, before.b}), (std::vector<int>{255, 248, 231}));
}

}  // namespace
}  // namespace contenttest
