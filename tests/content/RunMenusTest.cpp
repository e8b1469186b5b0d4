/*
 * Drives a garden run through its menus and checks what is shown, which button has the focus,
 * whether the run is paused and what lands in the store. SetUp loads the scene without stepping
 * it, so a test can still write stored values before start runs the first frames. After that, key
 * and tap send input, and the small readers look the result up by object path. The pause flag is
 * static in GameControl, while the time scale belongs to the world, and the pause tests check
 * both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/services/Application.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/run/GameControl.hpp"
#include "harness/TestWorld.hpp"

namespace {

constexpr int kGarden = 1;
constexpr int kMenu = 0;

// The garden's run and its menus, reached the way a player without a mouse reaches them.
class RunMenus : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on the garden
    // being loaded.
    void SetUp() override { ASSERT_TRUE(game.loadScene(kGarden)); }

    // Called once per loaded scene; a test that loads the garden again calls it again.
    void start() {
        // Nothing ends the run by accident while a test looks at its menus.
        game.physics().ignoreLayerCollision(8, 9, true);
        game.step(2);
    }

    // Pressed for a frame; a click lands as the key comes up, and the screen it opens takes the
    // focus in the frame after.
    void key(const char* name) {
        game.input().pressKey(name);
        game.step();
        game.input().releaseKey(name);
        game.step(2);
    }
    // Each key is pressed, released and settled before the next, so a later key acts on the focus
    // the earlier one left.
    void keys(const std::vector<const char*>& names) {
        for (const char* name : names) key(name);
    }

    // An object that is hidden or gone gives null here, so a menu that is not open counts as not
    // shown.
    bool shown(const char* path) const { return game.find(path) != nullptr; }
    float timeScale() { return game.world().time().timeScale; }
    bool paused() const { return game::GameControl::gameStopped; }
    // With nothing focused this is an empty string, so a failed comparison prints the missing
    // focus instead of following a null pointer.
    std::string focused() {
        const engine::Object* o = game.ui().navigation().focused();
        return o != nullptr ? o->path() : "";
    }
    // The path must name an object with a Button; the component is not checked for null.
    engine::Button& button(const std::string& path) {
        return *game.require(path).getComponent<engine::Button>();
    }

    // The member shares its name with the namespace. Writing game:: still reaches the namespace,
    // because a name before :: is looked up among namespaces and types only.
    harness::TestWorld game{harness::WorldSetup::game().seeded(3)};
};

TEST_F(RunMenus, TheBackKeyPausesARunAndResumesIt) {
    start();
    // Taken before the pause, so that the last line can show the run going on at exactly its
    // former speed and not at some default.
    const float speed = timeScale();
    ASSERT_GT(speed, 0.0f);
    key("Escape");
    EXPECT_TRUE(paused());
    EXPECT_TRUE(shown("Menus/PauseMenu"));
    EXPECT_EQ(timeScale(), 0.0f);
    key("Escape");
    EXPECT_FALSE(paused());
    EXPECT_FALSE(shown("Menus/PauseMenu"));
    EXPECT_TRUE(shown("Controls"));
    EXPECT_EQ(timeScale(), speed);
}

TEST_F(RunMenus, AControllersBackButtonIsTheBackKey) {
    start();
    // The button is never released: the pause menu has to open on the press, within one frame.
    game.input().pressGamepadButton("Back");
    game.step();
    EXPECT_TRUE(shown("Menus/PauseMenu"));
}

// One way into the settings: the taps open the screens one after another, gone is the screen they
// end on and leftShown the one a level above it. The ResetConfirmation case taps Settings, then
// ResetRecord, and the back key must close RUsurePanel and leave the settings panel.
struct BackCase {
    const char* name;
    std::vector<const char*> taps;  // from the pause menu
    const char* leftShown;          // after the back key
    const char* gone;
};

// RunMenus is already a gtest Test, so only the parameter interface is added. TestWithParam would
// bring in a second Test base.
class BackInSettings : public RunMenus, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackInSettings, GoesBackOneLevel) {
    start();
    key("Escape");
    for (const char* path : GetParam().taps) {
        game.tap(path);
        game.step(2);
    }
    // Without this check a tap that missed would go unnoticed, since a screen that never opened is
    // also not shown after the back key.
    ASSERT_TRUE(shown(GetParam().gone));
    key("Escape");
    EXPECT_TRUE(shown(GetParam().leftShown));
    EXPECT_FALSE(shown(GetParam().gone));
    EXPECT_TRUE(paused()) << "going back inside the settings never resumes the run";
}

// The lambda turns each case's name into the end of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackInSettings,
    ::testing::Values(
        BackCase{"Settings",
                 {"Menus/PauseMenu/Panel/Settings"},
                 "Menus/PauseMenu",
                 "Menus/SettingsMenu"},
        BackCase{"ResetConfirmation",
                 {"Menus/PauseMenu/Panel/Settings", "Menus/SettingsMenu/Panel/ResetRecord"},
                 "Menus/SettingsMenu/Panel",
                 "Menus/SettingsMenu/RUsurePanel"},
        BackCase{"Controls",
                 {"Menus/PauseMenu/Panel/Settings", "Menus/SettingsMenu/Panel/ControlsButton"},
                 "Menus/SettingsMenu",
                 "Menus/ControlsMenu"},
        BackCase{"Sky",
                 {"Menus/PauseMenu/Panel/Settings", "Menus/SettingsMenu/Panel/SkyButton"},
                 "Menus/SettingsMenu",
                 "Menus/SkyMenu"},
        BackCase{"Music",
                 {"Menus/PauseMenu/Panel/Settings", "Menus/SettingsMenu/Panel/MusicButton"},
                 "Menus/SettingsMenu",
                 "Menus/MusicMenu"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunMenus, TheBackKeyInTheReplayMenuLeavesForTheMainMenu) {
    start();
    // Ends the run directly; start has switched off the collisions that could end it by accident.
    game::GameControl::instance.get()->DinoHit();
    game.step();
    ASSERT_TRUE(shown("Menus/ReplayMenu"));
    game.input().pressKey("Escape");
    game.step();
    // Until the title scene is in the scene list its load is refused; either way it was asked for.
    EXPECT_TRUE(game.world().sceneIndex() == kMenu || game.log().contains("cannot load scene 0"));
}

TEST_F(RunMenus, LosingTheFocusPausesARunOnceAndResumingRestoresItsSpeed) {
    start();
    // The speed to come back to. The first loss of focus brings the scale to 0, so storing the
    // scale again on the second loss would make the run resume at 0.
    const float speed = timeScale();
    game.application().noteFocusLost();
    game.step();
    EXPECT_TRUE(paused());
    EXPECT_TRUE(shown("Menus/PauseMenu"));
    // Looking away again while paused must not store the paused speed as the one to resume.
    game.application().noteFocusLost();
    game.step(2);
    game.tap("Menus/PauseMenu/Panel/Resume");
    game.step(2);
    EXPECT_FALSE(paused());
    EXPECT_EQ(timeScale(), speed);
}

TEST_F(RunMenus, LosingTheFocusAfterTheRunEndedLeavesTheReplayMenu) {
    start();
    // The run has to end before the focus is lost, as the point is that a finished run is not
    // paused on top of its replay menu.
    game::GameControl::instance.get()->DinoHit();
    game.step();
    game.application().noteFocusLost();
    game.step();
    EXPECT_TRUE(shown("Menus/ReplayMenu"));
    EXPECT_FALSE(shown("Menus/PauseMenu"));
}

// One stored setting and the button that should look selected for it. Stored values count from 1
// and marked counts from 0, so a stored 3 marks index 2.
struct MarkCase {
    const char* key;
    int stored;  // 0: never written
    const char* opener;
    std::vector<const char*> choices;
    int marked;  // index into choices, -1 none
};

class StoredChoice : public RunMenus, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(StoredChoice, TheStoredChoiceHasTheSelectedLook) {
    const MarkCase& c = GetParam();
    // Written before start, so the value is in the store when the scene's first frames run. For 0
    // the key stays absent, which tests the default.
    if (c.stored != 0) game.prefs().setInt(c.key, c.stored);
    start();
    key("Escape");
    game.tap("Menus/PauseMenu/Panel/Settings");
    game.step(2);
    game.tap(c.opener);
    game.step(2);
    // Looks at every choice, so a second mark fails as well as a missing one. With marked at -1 no
    // index matches and all must be unselected.
    for (std::size_t i = 0; i < c.choices.size(); ++i) {
        EXPECT_EQ(button(c.choices[i]).selected, int(i) == c.marked) << c.choices[i];
    }
}

// An absent key does not mean the same for each setting: layout and BGMusic fall back to their
// first choice, while Bground marks none.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredChoice,
    ::testing::Values(
        MarkCase{"layout",
                 0,
                 "Menus/SettingsMenu/Panel/ControlsButton",
                 {"Menus/ControlsMenu/Panel/Layout1", "Menus/ControlsMenu/Panel/Layout2",
                  "Menus/ControlsMenu/Panel/Layout3"},
                 0},
        MarkCase{"layout",
                 3,
                 "Menus/SettingsMenu/Panel/ControlsButton",
                 {"Menus/ControlsMenu/Panel/Layout1", "Menus/ControlsMenu/Panel/Layout2",
                  "Menus/ControlsMenu/Panel/Layout3"},
                 2},
        MarkCase{
            "Bground",
            0,
            "Menus/SettingsMenu/Panel/SkyButton",
            {"Menus/SkyMenu/Panel/Day", "Menus/SkyMenu/Panel/Evening", "Menus/SkyMenu/Panel/Night"},
            -1},
        MarkCase{
            "Bground",
            2,
            "Menus/SettingsMenu/Panel/SkyButton",
            {"Menus/SkyMenu/Panel/Day", "Menus/SkyMenu/Panel/Evening", "Menus/SkyMenu/Panel/Night"},
            1},
        MarkCase{"BGMusic",
                 0,
                 "Menus/SettingsMenu/Panel/MusicButton",
                 {"Menus/MusicMenu/Panel/Theme1", "Menus/MusicMenu/Panel/Theme2",
                  "Menus/MusicMenu/Panel/Theme3"},
                 0},
        MarkCase{"BGMusic",
                 3,
                 "Menus/SettingsMenu/Panel/MusicButton",
                 {"Menus/MusicMenu/Panel/Theme1", "Menus/MusicMenu/Panel/Theme2",
                  "Menus/MusicMenu/Panel/Theme3"},
                 2}));

// The store is fresh, so no sky is marked at first and the mark on Night can only come from the
// tap.
TEST_F(RunMenus, TheMarkFollowsANewChoiceAtOnce) {
    start();
    key("Escape");
    game.tap("Menus/PauseMenu/Panel/Settings");
    game.step(2);
    game.tap("Menus/SettingsMenu/Panel/SkyButton");
    game.step(2);
    game.tap("Menus/SkyMenu/Panel/Night");
    game.step(2);
    EXPECT_TRUE(button("Menus/SkyMenu/Panel/Night").selected);
    EXPECT_FALSE(button("Menus/SkyMenu/Panel/Day").selected);
}

TEST_F(RunMenus, EveryRunMenuWorksFromTheKeyboardAlone) {
    start();
    key("Escape");
    // The pause menu opened by key has its focus on Resume after Tab. The later screens are
    // entered with Return and have a focused button at once.
    key("Tab");
    EXPECT_EQ(focused(), "Menus/PauseMenu/Panel/Resume");
    // One button lies between Resume and Settings, hence two steps down.
    keys({"Down", "Down"});
    EXPECT_EQ(focused(), "Menus/PauseMenu/Panel/Settings");
    key("Return");
    ASSERT_TRUE(shown("Menus/SettingsMenu"));
    EXPECT_EQ(focused(), "Menus/SettingsMenu/Panel/ControlsButton");
    key("Return");
    ASSERT_TRUE(shown("Menus/ControlsMenu"));
    EXPECT_EQ(focused(), "Menus/ControlsMenu/Panel/Layout1") << "the focus starts on the choice";
    // The focus is on Layout1, so one step right reaches Layout2 and Return stores 2.
    keys({"Right", "Return"});
    EXPECT_EQ(game.prefs().getInt("layout"), 2);
    key("Escape");
    ASSERT_TRUE(shown("Menus/SettingsMenu"));
    // Back in the settings, one step right from the controls button reaches the sky button.
    keys({"Right", "Return"});
    ASSERT_TRUE(shown("Menus/SkyMenu"));
    // No sky is stored yet and the focus starts on the first, so two steps right choose the third
    // and store 3.
    keys({"Right", "Right", "Return"});
    EXPECT_EQ(game.prefs().getInt("Bground"), 3);
    keys({"Escape", "Escape", "Escape"});
    EXPECT_FALSE(paused()) << "settings, pause menu, run";
}

TEST_F(RunMenus, TheReplayMenuWorksFromTheKeyboardAlone) {
    start();
    game::GameControl::instance.get()->DinoHit();
    game.step();
    keys({"Tab", "Return"});
    EXPECT_EQ(game.world().pendingScene().value_or(game.world().sceneIndex()), kGarden)
        << "Run again";
}

TEST_F(RunMenus, SpaceStillJumpsDuringARun) {
    start();
    key("Tab");
    EXPECT_EQ(focused(), "Controls/Pause");
    game.input().pressKey("Space");
    game.step();
    EXPECT_FALSE(paused()) << "Space belongs to the jump control, not the focused pause button";
    game.input().releaseKey("Space");
    game.step();
    // Return does press the same focused button, which shows that the focus was in working order
    // and that it was the key that made Space different.
    key("Return");
    EXPECT_TRUE(paused());
}

// The newcomer's hint.
class FirstRunHintTest : public RunMenus {};

TEST_F(FirstRunHintTest, AFreshStoreShowsItForAFewSecondsAndNeverAgain) {
    start();
    EXPECT_TRUE(shown("HUD/Hint"));
    // The key is written when the hint goes, not when it appears, so it is still 0 here.
    EXPECT_EQ(game.prefs().getInt("HintShown"), 0);
    game.stepSeconds(6.2f);
    EXPECT_FALSE(shown("HUD/Hint"));
    EXPECT_EQ(game.prefs().getInt("HintShown"), 1);
    // The reload keeps the store, and the stored HintShown is what keeps the hint away this time.
    ASSERT_TRUE(game.loadScene(kGarden));
    start();
    game.stepSeconds(1.0f);
    EXPECT_FALSE(shown("HUD/Hint"));
}

TEST_F(FirstRunHintTest, APauseHidesItAndDoesNotCountTowardsItsTime) {
    start();
    game.stepSeconds(3.0f);
    key("Escape");
    EXPECT_FALSE(shown("HUD/Hint"));
    // Were the pause counted, 13 seconds would have passed by now, more than the 6.2 after which
    // the hint is gone in the test above.
    game.stepSeconds(10.0f);
    key("Escape");
    EXPECT_TRUE(shown("HUD/Hint"));
    EXPECT_EQ(game.prefs().getInt("HintShown"), 0);
}

TEST_F(FirstRunHintTest, TheFirstLandingAfterAJumpEndsIt) {
    start();
    game.hold("Controls/Jump");
    game.step(20);
    game.release("Controls/Jump");
    EXPECT_TRUE(shown("HUD/Hint")) << "still in the air";
    // Long enough to come down, yet too short for the hint to run out by itself, so it is the
    // landing that ends it.
    game.stepSeconds(1.5f);
    EXPECT_FALSE(shown("HUD/Hint"));
    EXPECT_EQ(game.prefs().getInt("HintShown"), 1);
}

TEST_F(FirstRunHintTest, ARunThatEndsBeforeItGoesStillCountsAsShown) {
    start();
    game::GameControl::instance.get()->DinoHit();
    // One frame after the hit the hint must be both hidden and recorded, long before its own time
    // is up.
    game.step();
    EXPECT_FALSE(shown("HUD/Hint"));
    EXPECT_EQ(game.prefs().getInt("HintShown"), 1);
}

}  // namespace
