/*
 * Works the challenge board from the navigation screen and the store, and checks what is shown
 * against the saved prefs. Each test sets its prefs first, since arrive loads the scene that reads
 * them, then taps object paths or presses keys. The fixture's helpers step a few frames after each
 * action, so the checks that follow see its result. The chosen challenge is kept under one key per
 * world, and a won one under a key of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiSystem.hpp"
#include "harness/TestWorld.hpp"

namespace {

constexpr int kNavigation = 2;
constexpr int kStore = 5;
const std::string kCard = "ChallengeBoard/Card/";
const std::string kGarden = kCard + "GardenPanel/";

// The challenge board as the navigation screen and the store show it, by pointer and keyboard.
class ChallengeBoardContent : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with its own TestWorld and
    // the same seed.
    harness::TestWorld w{harness::WorldSetup::game().seeded(5)};

    void arrive(int scene) {
        // ASSERT_TRUE returns from the function it stands in, so arrive has to return void.
        ASSERT_TRUE(w.loadScene(scene));
        w.stepFrames(2);
    }

    void tap(const std::string& path) {
        w.tap(path);
        w.stepFrames(3);
    }

    void press(const char* key) {
        // The key stays down for one whole frame, so that press and release do not fall in the
        // same one.
        w.input().pressKey(key);
        w.stepFrames(1);
        w.input().releaseKey(key);
        w.stepFrames(2);
    }

    // find gives null for an inactive object as well as for a missing one; the tests rely on this
    // when Canvas sleeps under the board.
    bool shown(const std::string& path) { return w.find(path) != nullptr; }

    // The component is dereferenced unchecked, so the path has to name an object with a Button.
    engine::Button& button(const std::string& path) {
        return *w.require(path).getComponent<engine::Button>();
    }

    std::string focused() {
        // With no focus the result is an empty string, which equals none of the paths the tests
        // ask for.
        const engine::Object* o = w.ui().navigation().focused();
        return o != nullptr ? o->path() : std::string();
    }

    // Tab until the focus is on `path`; false if it never comes there.
    bool tabTo(const std::string& path) {
        // The check comes before the press, so a path that already has the focus needs no Tab. The
        // check after the loop covers the 40th press.
        for (int i = 0; i < 40; ++i) {
            if (focused() == path) return true;
            press("Tab");
        }
        return focused() == path;
    }
};

TEST_F(ChallengeBoardContent, TheNavigationScreenOpensTheBoardAndAPointerPicksAChallenge) {
    w.prefs().setInt("GardenChallenge3", 1);
    arrive(kNavigation);
    EXPECT_FALSE(shown("ChallengeBoard"));
    tap("Canvas/Challenges");
    ASSERT_TRUE(shown("ChallengeBoard"));
    EXPECT_FALSE(shown("Canvas")) << "the screen below sleeps, its keys with it";
    EXPECT_TRUE(shown(kCard + "Opening"));
    EXPECT_TRUE(button(kCard + "Opening/Worlds/Garden").interactable);
    // ULW2 is not set in this test, so the tundra is locked; the keyboard test sets it to 1 and
    // finds the world open.
    EXPECT_FALSE(button(kCard + "Opening/Worlds/Tundra").interactable);
    EXPECT_EQ(w.label(kCard + "Opening/Worlds/Tundra/Name"), "Locked");

    tap(kCard + "Opening/Worlds/Garden");
    ASSERT_TRUE(shown(kGarden + "W1P1"));
    EXPECT_FALSE(button(kGarden + "W1P1/C3/Button").interactable) << "won, so greyed";
    EXPECT_TRUE(shown(kGarden + "W1P1/C3/Reset"));
    EXPECT_FALSE(shown(kGarden + "W1P1/C4/Reset"));
    EXPECT_TRUE(button(kGarden + "NoChallenge").selected);

    tap(kGarden + "W1P1/C7/Button");
    // The tap alone saves the choice, before Accept is pressed. Note the key's small c:
    // "Gardenchallenge" is the choice, while "GardenChallenge3" is the win of challenge 3.
    EXPECT_EQ(w.prefs().getInt("Gardenchallenge"), 7);
    EXPECT_EQ(w.label(kGarden + "Info/Card/About7/Heading"), "Challenge 7");
    EXPECT_FALSE(shown(kGarden + "Info/Card/About6"));
    tap(kGarden + "Info/Card/Accept");
    EXPECT_FALSE(shown(kGarden + "Info"));
    EXPECT_TRUE(button(kGarden + "W1P1/C7/Button").selected);

    // The second page, its last challenge and the reset of the won one.
    tap(kGarden + "W1P1/Tab2");
    tap(kGarden + "W1P2/C21/Button");
    EXPECT_EQ(w.prefs().getInt("Gardenchallenge"), 21);
    tap(kGarden + "Info/Card/Decline");
    // Decline takes back the choice that the tap had saved, and 0 stands for no challenge.
    EXPECT_EQ(w.prefs().getInt("Gardenchallenge"), 0);
    tap(kGarden + "W1P2/Tab1");
    tap(kGarden + "W1P1/C3/Reset");
    EXPECT_EQ(w.prefs().getInt("GardenChallenge3"), 0);
    // The reset has to show at once, on the page that is still open.
    EXPECT_TRUE(button(kGarden + "W1P1/C3/Button").interactable);
    EXPECT_FALSE(shown(kGarden + "W1P1/C3/Reset"));

    tap(kCard + "Close");
    EXPECT_FALSE(shown("ChallengeBoard"));
    EXPECT_TRUE(shown("Canvas/Challenges"));
    // The board lies over the scene and is not a scene itself, so the index has not changed.
    EXPECT_EQ(w.world().sceneIndex(), kNavigation);
}

TEST_F(ChallengeBoardContent, TheKeyboardOpensTheBoardAndPicksATundraChallenge) {
    w.prefs().setInt("ULW2", 1);
    arrive(kNavigation);
    press("C");
    ASSERT_TRUE(shown("ChallengeBoard"));
    EXPECT_EQ(w.label(kCard + "Opening/Worlds/Tundra/Name"), "Arctic Tundra");
    ASSERT_TRUE(tabTo(kCard + "Opening/Worlds/Tundra"));
    press("Return");
    ASSERT_TRUE(shown(kCard + "TundraPanel"));
    ASSERT_TRUE(tabTo(kCard + "TundraPanel/W2P1/C10/Button"));
    press("Return");
    EXPECT_EQ(w.prefs().getInt("Tundrachallenge"), 10);
    // The worlds keep separate choices: picking in the tundra leaves the garden's at 0.
    EXPECT_EQ(w.prefs().getInt("Gardenchallenge"), 0);
    ASSERT_TRUE(shown(kCard + "TundraPanel/Info"));
    EXPECT_EQ(focused(), kCard + "TundraPanel/Info/Card/Accept")
        << "the card in front takes the focus";
    press("Return");
    EXPECT_FALSE(shown(kCard + "TundraPanel/Info"));
    EXPECT_EQ(w.prefs().getInt("Tundrachallenge"), 10);

    // Escape closes the board, and only the board.
    press("Escape");
    EXPECT_FALSE(shown("ChallengeBoard"));
    EXPECT_EQ(w.world().sceneIndex(), kNavigation);
    press("Escape");
    EXPECT_EQ(w.world().sceneIndex(), 0) << "then the screen's own back key works again";
}

TEST_F(ChallengeBoardContent, TheBonusButtonTakesTheBonusEntrysPlaceOnceUnlocked) {
    w.prefs().setInt("GardenBonus", 1);
    w.prefs().setInt("GardenChallenge21", 1);
    arrive(kNavigation);
    tap("Canvas/Challenges");
    tap(kCard + "Opening/Worlds/Garden");
    tap(kGarden + "W1P1/Tab2");
    ASSERT_TRUE(shown(kGarden + "W1P2/Bonus"));
    tap(kGarden + "W1P2/Bonus");
    // The bonus is saved under the same key as the numbered challenges, as 50, so choosing it
    // replaces any of them.
    EXPECT_EQ(w.prefs().getInt("Gardenchallenge"), 50);
    EXPECT_TRUE(shown(kCard + "BonusCard/Card/Words"));
    tap(kCard + "BonusCard/Card/Ok");
    w.stepFrames(3);
    EXPECT_TRUE(button(kGarden + "W1P2/Bonus").selected);
    // Challenge 21 was saved as won above, so its button is greyed.
    EXPECT_FALSE(button(kGarden + "W1P2/C21/Button").interactable);
    // A sample from both pages: 1 is on W1P1, 12 and 22 are on W1P2. None may stay selected beside
    // the bonus.
    for (int n : {1, 12, 22}) {
        const std::string page = n <= 11 ? "W1P1" : "W1P2";
        EXPECT_FALSE(button(kGarden + page + "/C" + std::to_string(n) + "/Button").selected);
    }
}

TEST_F(ChallengeBoardContent, TheStoresChallengesButtonOpensTheSameBoard) {
    w.prefs().setInt("ULW1", 1);
    // Saved before the scene loads, so the board has to open with challenge 4 already selected.
    w.prefs().setInt("Tundrachallenge", 4);
    w.prefs().setInt("ULW2", 1);
    arrive(kStore);
    tap("Canvas/Challenges");
    ASSERT_TRUE(shown("ChallengeBoard"));
    tap(kCard + "Opening/Worlds/Tundra");
    EXPECT_TRUE(button(kCard + "TundraPanel/W2P1/C4/Button").selected);
    tap(kCard + "TundraPanel/W2P1/Tab2");
    tap(kCard + "TundraPanel/W2P2/C20/Button");
    EXPECT_EQ(w.prefs().getInt("Tundrachallenge"), 20);
    tap(kCard + "TundraPanel/Info/Card/Accept");
    tap(kCard + "Close");
    EXPECT_FALSE(shown("ChallengeBoard"));
    EXPECT_TRUE(shown("Canvas/Challenges"));
}

}  // namespace
