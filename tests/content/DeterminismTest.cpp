/*
 * Checks that the showcase scene plays the same way twice and that its state dump keeps its shape.
 * runTour writes the input script, runs the app headless with a fixed seed and frame time, and
 * returns three dumps and a picture. One test compares two such runs byte by byte and pixel by
 * pixel; the other parses the dumps of a single run. The name given to a run keeps its files apart
 * from those of another in the same directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "AppRun.hpp"
#include "ScratchDir.hpp"
#include "ShowcaseLayout.hpp"
#include "engine/render/Image.hpp"

namespace contenttest {
namespace {

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string, not
// an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Presses, holds, keys, a slider drag and a scroll: everything the showcase reacts to.
std::string tourScript(const std::string& out) {
    // The slider and the scrollbar are tapped by position, 150 away from their centres, because a
    // path alone cannot say where on them to tap.
    const engine::Vec2 slider = ShowcaseLayout::centreOf("Canvas/Buttons/Volume");
    const engine::Vec2 bar = ShowcaseLayout::centreOf("Canvas/Lists/ScrollView/Scrollbar");
    std::ostringstream s;
    // Each step begins with its frame. Duck is held from 3 to 8 and Space from 9 to 12, so other
    // input arrives while they are down.
    s << "2 tap Canvas/Buttons/CoinSound\n"
      << "3 hold Canvas/Controls/Duck\n"
      << "4 tap-at " << slider.x - 150 << " " << slider.y << "\n"
      << "5 tap Canvas/Lists/Cards/CardA\n"
      << "6 tap-at " << bar.x << " " << bar.y - 150 << "\n"
      << "8 release Canvas/Controls/Duck\n"
      << "9 key-down Space\n"
      << "10 tap Canvas/Buttons/Celebrate\n"
      << "12 key-up Space\n"
      << "12 dump " << out << "-12.json\n"
      << "14 tap Canvas/Buttons/Help\n"
      << "20 screenshot " << out << "-20.png\n"
      << "20 dump " << out << "-20.json\n";
    return s.str();
}

// The dumps are kept as raw text, so a difference in order or number format counts too.
struct TourRun {
    std::string dump12;
    std::string dump20;
    std::string finalDump;
    engine::Image shot;
};

TourRun runTour(const ScratchDir& dir, const std::string& name) {
    const std::string out = dir.file(name);
    const std::string script = dir.write(name + ".txt", tourScript(out));
    // A fixed frame time takes the machine's speed out of the run: 24 frames are about 0.4 seconds
    // of game time. Each run has its own data directory, so nothing the first one saves can reach
    // the second.
    const AppRun app =
        AppRun::start({"--headless", "--scene", "6", "--seed", "42", "--fixed-dt", "0.016667",
                       "--frames", "24", "--script", script, "--dump-state", out + "-final.json",
                       "--data-dir", dir.file(name + "-data")});
    EXPECT_EQ(app.exitCode, 0) << app.errors;
    return {readFile(out + "-12.json"), readFile(out + "-20.json"), readFile(out + "-final.json"),
            engine::Image::loadPng(out + "-20.png")};
}

TEST(ShowcaseDeterminism, TwoRunsWithTheSameSeedFrameTimeAndScriptAgree) {
    ScratchDir dir;
    const TourRun first = runTour(dir, "first");
    const TourRun second = runTour(dir, "second");
    // Two missing dumps would both read as empty and compare equal, so one is checked for content
    // first.
    ASSERT_FALSE(first.dump12.empty());
    EXPECT_EQ(first.dump12, second.dump12);
    EXPECT_EQ(first.dump20, second.dump20);
    EXPECT_EQ(first.finalDump, second.finalDump);
    // The sizes have to match before the pixels are compared, since std::equal reads as many from
    // the second picture as the first one has.
    ASSERT_EQ(first.shot.width(), second.shot.width());
    ASSERT_EQ(first.shot.height(), second.shot.height());
    EXPECT_TRUE(std::equal(first.shot.data(),
                           first.shot.data() + first.shot.width() * first.shot.height(),
                           second.shot.data()))
        << "the frame drawn at frame 20 differs between the runs";
    // The runs did something: frames apart, the state differs.
    EXPECT_NE(first.dump12, first.dump20);
}

bool has(const nlohmann::json& list, const std::string& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
}

TEST(ShowcaseDump, HasTheDocumentedShape) {
    ScratchDir dir;
    const TourRun run = runTour(dir, "shape");
    const nlohmann::json dump = nlohmann::json::parse(run.dump20);
    std::vector<std::string> keys;
    // nlohmann::json walks an object's keys in sorted order, so the expected list is alphabetical.
    // An added key fails the test as much as a missing one.
    for (const auto& [key, value] : dump.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ad", "frame", "labels", "objects", "scene", "store",
                                              "timeScale"}));
    EXPECT_EQ(dump["frame"], 20);
    EXPECT_EQ(dump["scene"], 6);
    // The type is checked separately because nlohmann::json treats 1 and 1.0 as equal.
    EXPECT_TRUE(dump["timeScale"].is_number_float());
    EXPECT_EQ(dump["timeScale"], 1.0);
    EXPECT_TRUE(dump["store"].is_object());
    EXPECT_EQ(dump["ad"], (nlohmann::json{{"showing", false}, {"placement", ""}}));

    const nlohmann::json& labels = dump["labels"];
    EXPECT_EQ(labels["Canvas/Intro/Title"], "Engine showcase");
    EXPECT_EQ(labels["Canvas/Buttons/CoinSound/Label"], "Coin sound");
    EXPECT_EQ(labels["Canvas/Help/Card/Title"], "Try it") << "the popup was opened at frame 14";

    const nlohmann::json& objects = dump["objects"];
    ASSERT_TRUE(objects.is_array());
    EXPECT_TRUE(has(objects, "Dino/DinoRightArm"));
    EXPECT_TRUE(has(objects, "Canvas/Help/Card/Close"));
    // Before the popup opened, it and its children were not listed.
    const nlohmann::json before = nlohmann::json::parse(run.dump12);
    EXPECT_FALSE(has(before["objects"], "Canvas/Help"));
    EXPECT_FALSE(before["labels"].contains("Canvas/Help/Card/Title"));
    EXPECT_EQ(before["frame"], 12);
}

}  // namespace
}  // namespace contenttest
