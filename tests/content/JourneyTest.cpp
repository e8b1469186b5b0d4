#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"
#include "harness/TestWorld.hpp"

namespace {

constexpr int kTitle = 0;
constexpr int kGarden = 1;
constexpr int kNavigation = 2;
constexpr int kTundra = 3;
constexpr int kVR = 4;
const std::string kCards = "Canvas/WorldMap/View/Viewport/Content/";

// A newcomer's whole loop through the game by pointer: the title, the navigation screen, a run in
// each world and back to the menu, with the store keys each step leaves behind.
class Journey : public ::testing::Test {
protected:
    harness::TestWorld w{harness::WorldSetup::game().seeded(7)};

    int scene() { return w.world().sceneIndex(); }
    int key(const char* name) { return w.prefs().getInt(name); }

    void tap(const std::string& path) {
        w.tap(path);
        w.stepFrames(3);
    }

    void waitForScene(int wanted, float limitSeconds) {
        for (float t = 0; scene() != wanted && t < limitSeconds; t += harness::TestWorld::kFrame) {
            w.stepFrames(1);
        }
        ASSERT_EQ(scene(), wanted);
        w.stepFrames(1);  // the new scene's first frame starts its components
    }

    // A few seconds of a run, then the pause menu's way back to the title.
    void runThenLeaveForTheMenu() {
        w.stepSeconds(2.0f);
        tap("Controls/Pause");
        EXPECT_EQ(w.time().timeScale, 0.0f);
        tap("Menus/PauseMenu/Panel/MainMenu");
        waitForScene(kTitle, 1.0f);
    }
};

TEST_F(Journey, TitleNavigationAndEveryWorldAndBack) {
    ASSERT_TRUE(w.loadScene(kTitle));
    w.stepFrames(1);

    tap("Canvas/PowerButton");
    waitForScene(kNavigation, 3.0f);
    EXPECT_EQ(key("ULW1"), 1) << "the map opens the garden on every visit";
    EXPECT_EQ(key("Played"), 0) << "the power button's loader leaves the visit count alone";

    tap(kCards + "Garden");
    waitForScene(kGarden, 1.0f);
    EXPECT_EQ(key("Restart"), 1);
    EXPECT_EQ(key("Garden"), 1) << "a fresh garden starts at level 1";
    runThenLeaveForTheMenu();

    waitForScene(kNavigation, 4.0f);  // the title's own loader, this time
    EXPECT_EQ(key("Played"), 1);

    w.prefs().setInt("ULW2", 1);  // as the garden's fifth level leaves it
    w.stepFrames(1);
    tap(kCards + "Tundra");
    waitForScene(kTundra, 1.0f);
    EXPECT_EQ(key("Restart"), 2) << "garden and tundra count on one counter";
    EXPECT_EQ(key("Tundra"), 1);
    runThenLeaveForTheMenu();

    waitForScene(kNavigation, 4.0f);
    EXPECT_EQ(key("Played"), 2);
    tap(kCards + "VR");
    waitForScene(kVR, 1.0f);
    EXPECT_EQ(key("Restart"), 2) << "VR neither counts nor shows an advertisement";
    EXPECT_EQ(key("VR"), 1);
    runThenLeaveForTheMenu();
}

}  // namespace
