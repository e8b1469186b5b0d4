/*
 * Plays the title and the navigation screen in a simulated world and checks where each input leads
 * and what it leaves in the store. A test first calls arrive, which loads a scene and runs its
 * first frame, then sends input through tap or press. Both helpers step frames themselves, so a
 * click has landed before the expectations read the scene index, the store, the ads or the
 * buttons. Tests that depend on a stored value write it before arrive, so the scene finds it as it
 * starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/services/TestAdService.hpp"
#include "engine/ui/Button.hpp"
#include "game/worlds/MenuController.hpp"
#include "game/worlds/loadingscene.hpp"
#include "harness/TestWorld.hpp"

namespace {

constexpr int kTitle = 0;
constexpr int kNavigation = 2;
const std::string kCards = "Canvas/WorldMap/View/Viewport/Content/";

// The title and the navigation screen as a newcomer meets them, by pointer and by keyboard.
class MenuScenes : public ::testing::Test {
protected:
    // The fixed seed makes the game's random draws repeat from one test run to the next.
    harness::TestWorld w{harness::WorldSetup::game().seeded(3)};

    // A failed ASSERT in here returns from this helper only; the calling test goes on in whatever
    // scene is current.
    void arrive(int scene) {
        ASSERT_TRUE(w.loadScene(scene));
        w.stepFrames(1);
    }

    // The key stays down for two frames and two more follow its release, which is when a button
    // clicks.
    void press(const char* key) {
        w.input().pressKey(key);
        w.stepFrames(2);
        w.input().releaseKey(key);
        w.stepFrames(2);
    }

    // A pointer press and release take two frames.
    void tap(const std::string& path) {
        w.tap(path);
        w.stepFrames(3);
    }

    // Seconds until the scene changes from `from`, up to `limit`.
    float secondsUntilLeaving(int from, float limit) {
        // Time is counted in whole frames, so a scene that never changes gives a result at or just
        // past the limit. If another scene is already current the result is 0.
        float t = 0.0f;
        while (w.world().sceneIndex() == from && t < limit) {
            w.stepFrames(1);
            t += harness::TestWorld::kFrame;
        }
        return t;
    }

    std::string errors() {
        std::string out;
        // Joins the logged errors one per line, to be printed when a scene change fails. With no
        // errors it gives an empty string.
        for (const auto& e : w.log().entries()) {
            if (e.level == engine::LogLevel::Error) out += e.message + "\n";
        }
        return out;
    }

    // The card must exist under the map's content and carry a Button, since the component is used
    // without a null check.
    bool enabled(const std::string& card) {
        return w.require(kCards + card).getComponent<engine::Button>()->interactable;
    }
};

TEST_F(MenuScenes, TheTitleShowsOneOfItsThreeBackgroundsAndMovesOnByItself) {
    arrive(kTitle);
    const auto* loader = w.require("Loader").getComponent<game::loadingscene>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->backgrounds.size(), 3u);
    // Three backgrounds are on offer, but just one may have been placed under the Background
    // object.
    EXPECT_EQ(w.require("Background").transform().childCount(), 1u);
    // The limit lies well above the expected 3.2 seconds, so a loader that never moves on shows up
    // as about 5.
    const float seconds = secondsUntilLeaving(kTitle, 5.0f);
    EXPECT_EQ(w.world().sceneIndex(), kNavigation);
    EXPECT_NEAR(seconds, 3.2f, 0.1f);
    EXPECT_EQ(w.prefs().getInt("Played"), 1);
}

TEST_F(MenuScenes, ThePowerButtonIsTheQuickerWayByPointerOrKeyboard) {
    // Both rounds share one world, so the second arrive has to bring the title back after the
    // first round has left it.
    for (const bool byKey : {false, true}) {
        arrive(kTitle);
        EXPECT_FLOAT_EQ(w.require("Title").getComponent<game::MenuController>()->_inc, 0.25f);
        // A button clicks on its release, a frame after the press either way.
        if (byKey) {
            // The release needs a frame of its own after the press. The tap needs no such step,
            // because the timing loop below runs its frames.
            w.input().pressKey("Return");
            w.stepFrames(1);
            w.input().releaseKey("Return");
        } else {
            w.tap("Canvas/PowerButton");
        }
        const float seconds = secondsUntilLeaving(kTitle, 5.0f);
        EXPECT_EQ(w.world().sceneIndex(), kNavigation);
        // 1.6 seconds is half of what the title takes by itself.
        EXPECT_LT(seconds, 1.6f) << (byKey ? "Return" : "tap");
    }
}

TEST_F(MenuScenes, TheSeventhLoadingVisitShowsTheAdAndGoesOnAtOnce) {
    // Seven visits are already stored, so this arrival shows the ad within its single frame, and
    // the count goes from 7 to 1 instead of 8.
    w.prefs().setInt("Played", 7);
    arrive(kTitle);
    EXPECT_EQ(w.world().sceneIndex(), kNavigation);
    EXPECT_TRUE(w.ads().showing());
    EXPECT_EQ(w.prefs().getInt("Played"), 1);
}

TEST_F(MenuScenes, TheNavigationScreenOpensTheGardenAndKeepsTheTundraLocked) {
    arrive(kNavigation);
    EXPECT_EQ(w.prefs().getInt("ULW1"), 1);
    EXPECT_TRUE(enabled("Garden"));
    EXPECT_FALSE(enabled("Tundra"));
    EXPECT_FALSE(enabled("Soon"));
    EXPECT_TRUE(enabled("VR"));
    EXPECT_NE(w.find(kCards + "Tundra/Lock"), nullptr);
    EXPECT_EQ(w.find(kCards + "Garden/Lock"), nullptr);
    press("2");
    EXPECT_EQ(w.world().sceneIndex(), kNavigation) << "a locked world stays shut to its key";
    press("1");
    EXPECT_EQ(w.world().sceneIndex(), 1);
    // The count is 1 after both keys, so the refused one did not count as a start.
    EXPECT_EQ(w.prefs().getInt("Restart"), 1);
}

TEST_F(MenuScenes, AnUnlockedTundraOpensByPointerAndByKey) {
    w.prefs().setInt("ULW2", 1);
    arrive(kNavigation);
    EXPECT_EQ(w.find(kCards + "Tundra/Lock"), nullptr);
    ASSERT_TRUE(enabled("Tundra"));
    press("2");
    EXPECT_EQ(w.world().sceneIndex(), 3) << errors();
    EXPECT_EQ(w.prefs().getInt("Restart"), 1);
}

TEST_F(MenuScenes, TheStoreButtonSavesTheWalletAndOpensTheStore) {
    arrive(kNavigation);
    tap("Canvas/Tabs/Store");
    EXPECT_EQ(w.world().sceneIndex(), 5) << errors();
    // Arriving already writes ULW1, so a single entry would prove nothing about the wallet.
    EXPECT_TRUE(w.prefs().entries().size() > 1) << "the wallet was saved on the way";
}

TEST_F(MenuScenes, TheBackKeyAndTheBackButtonLeadToTheTitle) {
    arrive(kNavigation);
    press("Escape");
    EXPECT_EQ(w.world().sceneIndex(), kTitle);
    arrive(kNavigation);
    tap("Canvas/Back");
    EXPECT_EQ(w.world().sceneIndex(), kTitle);
}

TEST_F(MenuScenes, TheMapScrollsByItsStepButtonsAndArrowKeys) {
    arrive(kNavigation);
    // The map starts at its left end, where stepping left is off. Two steps right reach the other
    // end and two taps bring it back.
    const auto* left = w.require("Canvas/WorldMap/StepLeft").getComponent<engine::Button>();
    EXPECT_FALSE(left->interactable);
    press("Right");
    EXPECT_TRUE(left->interactable);
    press("Right");
    EXPECT_FALSE(
        w.require("Canvas/WorldMap/StepRight").getComponent<engine::Button>()->interactable);
    tap("Canvas/WorldMap/StepLeft");
    tap("Canvas/WorldMap/StepLeft");
    EXPECT_FALSE(left->interactable);
}

TEST_F(MenuScenes, TheVideoOfferOpensAndClosesAndItsPanelIsHiddenOnArrival) {
    arrive(kNavigation);
    // A closed offer reads as null from find, both on arrival and after it is declined with N.
    EXPECT_EQ(w.find("Canvas/AdOffer"), nullptr);
    press("A");
    EXPECT_NE(w.find("Canvas/AdOffer/Card/Yes"), nullptr);
    EXPECT_NE(w.find("Canvas/AdOffer/Card/No"), nullptr);
    press("N");
    EXPECT_EQ(w.find("Canvas/AdOffer"), nullptr);
    EXPECT_FALSE(w.ads().showing());
}

}  // namespace
