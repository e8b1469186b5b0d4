/*
 * Runs every scene in the content's scene list twice: once in the test world, where validation and
 * the log are checked, and once in the real app without a window on screen. The list is read from
 * disk to make the test cases, so a newly listed scene is covered without a change here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppRun.hpp"
#include "ScratchDir.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/data/SceneList.hpp"
#include "harness/TestWorld.hpp"

namespace contenttest {
namespace {

// Called while gtest sets up its cases, before any test or fixture exists, so it builds a list of
// its own.
std::vector<int> listedScenes() {
    const engine::SceneList list(std::string(VORPELLO_CONTENT_DIR) + "/scenes", "scenes.json");
    return list.indices();
}

std::string errorsIn(const engine::Log& log) {
    std::string out;
    for (const auto& entry : log.entries()) {
        if (entry.level == engine::LogLevel::Error) out += entry.message + "\n";
    }
    return out;
}

TEST(SceneList, ListsScenesAndReadsCleanly) {
    const engine::SceneList list(std::string(VORPELLO_CONTENT_DIR) + "/scenes", "scenes.json");
    EXPECT_TRUE(list.problems().ok()) << list.problems().text();
    // An empty list would leave the scene tests below with no cases to run.
    EXPECT_FALSE(list.empty());
    EXPECT_TRUE(list.contains(6)) << "the engine showcase is build index 6";
}

class EveryScene : public ::testing::TestWithParam<int> {};

TEST_P(EveryScene, ValidatesAndRunsForSecondsWithoutErrors) {
    harness::TestWorld game{harness::WorldSetup::game()};
    const engine::ValidationReport report = game.content().validateScene(GetParam());
    // Validation comes first, as its report explains broken content better than a failed load.
    ASSERT_TRUE(report.ok()) << report.text();
    ASSERT_TRUE(game.loadScene(GetParam())) << errorsIn(game.log());
    game.stepSeconds(4.0f);
    EXPECT_EQ(errorsIn(game.log()), "");
}

// The same scene through the app: window, renderer, sprites, text and the silent audio device.
TEST_P(EveryScene, RunsHeadlessInTheAppWithoutErrors) {
    ScratchDir dir;
    // 60 frames of 0.05 seconds make 3 seconds of game time, however fast the machine is.
    const AppRun run =
        AppRun::start({"--headless", "--scene", std::to_string(GetParam()), "--frames", "60",
                       "--fixed-dt", "0.05", "--data-dir", dir.path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // The exit code alone does not settle it; an error in the log also fails the scene.
    EXPECT_EQ(run.errors.find("[error]"), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Content, EveryScene, ::testing::ValuesIn(listedScenes()),
                         [](const auto& info) { return "Scene" + std::to_string(info.param); });

}  // namespace
}  // namespace contenttest
