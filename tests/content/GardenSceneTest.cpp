#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "GardenBot.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/rewards/Reward.hpp"
#include "game/run/GameControl.hpp"
#include "game/worlds/LevelController.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

using content::GardenBot;
using Move = GardenBot::Move;

constexpr int kGarden = 1;
constexpr float kDinoX = -5.5f;

std::string errorsIn(const engine::Log& log) {
    std::string out;
    for (const auto& entry : log.entries()) {
        if (entry.level == engine::LogLevel::Error) out += entry.message + "\n";
    }
    return out;
}

TEST(GardenScene, ValidatesWithoutProblems) {
    harness::TestWorld game{harness::WorldSetup::game()};
    const engine::ValidationReport scene = game.content().validateScene(kGarden);
    EXPECT_TRUE(scene.ok()) << scene.text();
    EXPECT_TRUE(scene.warnings().empty()) << scene.text();
    const engine::ValidationReport templates = game.content().validateTemplates();
    EXPECT_TRUE(templates.ok()) << templates.text();
}

// One hazard on an empty track, met with one move at one game speed.
struct Meeting {
    const char* hazard;
    Move move;
    float timeScale;
    bool survives;
};

std::string nameOf(Move move) {
    switch (move) {
        case Move::None:
            return "nothing";
        case Move::Tap:
            return "a tap";
        case Move::Jump:
            return "a held jump";
        case Move::Duck:
            return "a duck";
    }
    return "?";
}

// A fresh garden with nothing spawning and the speed held where a case puts it.
class EmptyTrack {
public:
    explicit EmptyTrack(harness::TestWorld& game, float timeScale) : game_(game) {
        game.log().clear();
        EXPECT_TRUE(game.loadScene(kGarden));
        game.stepFrames(2);
        game::GameControl& run = *game::GameControl::instance.get();
        run.nextSpawn = 1e9f;
        run.nextBoost = 1e9f;
        game.world().setTimeScale(timeScale);
        // The dinosaur settles on the ground first.
        game.stepSeconds(0.5f);
    }

    // Sends one hazard at the dinosaur and plays until it has gone past or ended the run;
    // true when the run survived it.
    bool meet(const char* hazard, GardenBot& bot) {
        const engine::Object* tmpl = game_.world().findTemplate(hazard);
        EXPECT_NE(tmpl, nullptr) << hazard;
        if (tmpl == nullptr) return false;
        const engine::Ref<engine::Object> watched =
            game_.world().instantiate(*tmpl, {9.0f, -3.2f}, 0.0f).ref();
        for (int frame = 0; frame < 60 * 8 && !game::GameControl::gameStopped; ++frame) {
            bot.step();
            const engine::Object* h = watched.get();
            if (h == nullptr || h->transform().position().x < kDinoX - 3.0f) break;
        }
        return !game::GameControl::gameStopped;
    }

private:
    harness::TestWorld& game_;
};

class HazardMeeting : public ::testing::TestWithParam<Meeting> {
protected:
    // One world for all cases: building it is the slow part, loading the scene again is quick.
    static void SetUpTestSuite() {
        game_ = std::make_unique<harness::TestWorld>(harness::WorldSetup::game().seeded(5));
    }
    static void TearDownTestSuite() { game_.reset(); }
    static std::unique_ptr<harness::TestWorld> game_;
};

std::unique_ptr<harness::TestWorld> HazardMeeting::game_;

TEST_P(HazardMeeting, ClearsOnlyWithTheRightMove) {
    const Meeting m = GetParam();
    harness::TestWorld& game = *game_;
    EmptyTrack track(game, m.timeScale);
    GardenBot bot(game);
    bot.policy = [&](const std::string&) { return m.move; };
    EXPECT_EQ(track.meet(m.hazard, bot), m.survives)
        << m.hazard << " met with " << nameOf(m.move) << " at time scale " << m.timeScale;
    EXPECT_EQ(errorsIn(game.log()), "");
}

// The celebration before a finish line must not keep the dinosaur from ducking.
TEST(GardenScene, DucksUnderABlueJayWhileCelebrating) {
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    EmptyTrack track(game, 1.0f);
    auto* animator = game.require("Dino").getComponent<engine::Animator>();
    animator->setTrigger("winning");
    game.stepFrames(2);
    ASSERT_EQ(animator->currentState(), "winning");
    GardenBot bot(game);
    EXPECT_TRUE(track.meet("BlueJay", bot));
    EXPECT_EQ(bot.ducks(), 1);
}

// The garden's pace: 0.05 faster every five seconds, so a run's first minute goes from 1 to
// 1.55, its second to 2.15 and its third to 2.75 (each speed-up comes a frame after the five
// seconds, so the twelfth falls just after the first minute). The dinosaur cannot be hit here
// (the layers the red and green sauces switch apart stay apart), so nothing else changes the
// pace. The readout shows the speed as a player counts it, though a float sum of speed-ups is
// never exact.
TEST(GardenScene, SpeedsUpByThreeFifthsEveryMinute) {
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    ASSERT_TRUE(game.loadScene(kGarden));
    game.physics().ignoreLayerCollision(8, 9, true);
    struct Minute {
        float lowest;
        float highest;
        const char* readout;
    };
    int minute = 0;
    for (const Minute m :
         {Minute{1.0f, 1.55f, "Speed : 1.55"}, Minute{1.55f, 2.15f, "Speed : 2.15"},
          Minute{2.15f, 2.75f, "Speed : 2.75"}}) {
        ++minute;
        float lowest = 1e9f;
        float highest = 0.0f;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            game.stepFrames(1);
            lowest = std::min(lowest, game.world().time().timeScale);
            highest = std::max(highest, game.world().time().timeScale);
        }
        ASSERT_FALSE(game::GameControl::gameStopped);
        EXPECT_NEAR(lowest, m.lowest, 1e-3f) << "minute " << minute;
        EXPECT_NEAR(highest, m.highest, 1e-3f) << "minute " << minute;
        EXPECT_EQ(game.label("HUD/SpeedCard/Speed"), m.readout) << "minute " << minute;
    }
    EXPECT_EQ(errorsIn(game.log()), "");
}

// The lift boots on when the first finish line comes: the dinosaur and its boots reach it in the
// same physics step, the first crossing reported counts, and the level rises once.
TEST(GardenScene, CrossingTheFinishLineInLiftBootsRaisesTheLevelOnce) {
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    game.prefs().setInt("equipslot1", 4);
    game.prefs().setInt("YellowSauce", 1);
    ASSERT_TRUE(game.loadScene(kGarden));
    game.physics().ignoreLayerCollision(8, 9, true);
    game.stepFrames(1);
    game::GameControl& run = *game::GameControl::instance.get();
    const auto& level =
        *game.world().findWithTag("LevelController")->getComponent<game::LevelController>();
    while (run.yourScore < 23) game.stepFrames(1);
    game.tap("PowerCanvas/Power1");
    game.stepFrames(2);
    ASSERT_NE(game.find("Dino/BootSpawner/liftboots(Clone)"), nullptr);

    bool placed = false;
    for (int frame = 0; frame < 60 * 10 && level.level == 1; ++frame) {
        game.stepFrames(1);
        placed = placed || game.find("Finishline(Clone)") != nullptr;
    }
    ASSERT_TRUE(placed);
    EXPECT_NE(game.find("Dino/BootSpawner/liftboots(Clone)"), nullptr) << "the boots were on";
    EXPECT_EQ(game.find("Finishline(Clone)"), nullptr);
    game.stepSeconds(2.0f);
    EXPECT_EQ(level.level, 2);
    EXPECT_EQ(game.prefs().getInt("Garden"), 2);
    EXPECT_EQ(level._goal, 40) << "level 2's goal, its prize paid";
    EXPECT_EQ(errorsIn(game.log()), "");
}

// 2.75 is the speed a run reaches at the end of its third minute.
INSTANTIATE_TEST_SUITE_P(
    Garden, HazardMeeting,
    ::testing::Values(
        Meeting{"Carrot", Move::Tap, 1.0f, true}, Meeting{"Carrot", Move::Tap, 2.5f, true},
        Meeting{"Carrot", Move::Jump, 1.0f, true}, Meeting{"Carrot", Move::None, 1.0f, false},
        Meeting{"Carrot", Move::Duck, 1.0f, false}, Meeting{"Beet", Move::Jump, 1.0f, true},
        Meeting{"Beet", Move::Jump, 2.5f, true}, Meeting{"Beet", Move::Tap, 1.0f, false},
        Meeting{"Beet", Move::None, 1.0f, false}, Meeting{"Robin", Move::Jump, 1.0f, true},
        Meeting{"Robin", Move::Jump, 2.5f, true}, Meeting{"Robin", Move::Tap, 1.0f, false},
        Meeting{"Robin", Move::Duck, 1.0f, false}, Meeting{"Robin", Move::None, 1.0f, false},
        Meeting{"BlueJay", Move::Duck, 1.0f, true}, Meeting{"BlueJay", Move::Duck, 2.5f, true},
        Meeting{"BlueJay", Move::None, 1.0f, false}, Meeting{"BlueJay", Move::Tap, 1.0f, false},
        Meeting{"Adboard", Move::Jump, 1.0f, true}, Meeting{"Adboard", Move::None, 1.0f, false},
        Meeting{"Carrot", Move::Tap, 2.75f, true}, Meeting{"Beet", Move::Jump, 2.75f, true},
        Meeting{"Robin", Move::Jump, 2.75f, true}, Meeting{"BlueJay", Move::Duck, 2.75f, true},
        Meeting{"Adboard", Move::Jump, 2.75f, true}),
    harness::namedBy([](const Meeting& m) {
        return harness::caseName(m.hazard, nameOf(m.move), "at", m.timeScale);
    }));

// Every control layout keeps the pause button with the other controls: the run controller hides
// pauseButton1 ("Controls/Pause") itself only under layout 1, and under every layout it hides the
// layout holder ("Controls") that the button sits in. So a pause and the end of a run leave no
// pause button to press, and resuming brings it back.
class GardenLayout : public ::testing::TestWithParam<int> {};

TEST_P(GardenLayout, ThePauseButtonGoesAndComesBackWithTheControls) {
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    game.prefs().setInt("layout", GetParam());
    ASSERT_TRUE(game.loadScene(kGarden));
    game.stepSeconds(1.0f);
    engine::Object& pause = game.require("Controls/Pause");

    game.tap("Controls/Pause");
    game.stepFrames(2);
    ASSERT_NE(game.find("Menus/PauseMenu"), nullptr);
    EXPECT_EQ(game.find("Controls/Pause"), nullptr);
    EXPECT_NE(game.ui().tap(pause), "") << "a paused run offers no pause button";
    game.tap("Menus/PauseMenu/Panel/Resume");
    game.stepFrames(2);
    EXPECT_NE(game.find("Controls/Pause"), nullptr);

    // A carrot at the dinosaur's feet ends the run.
    game::GameControl::instance->nextSpawn = 1e9f;
    game.world().instantiate(*game.world().findTemplate("Carrot"), {kDinoX + 1.0f, -3.2f}, 0.0f);
    for (int frame = 0; frame < 60 * 3 && !game::GameControl::gameStopped; ++frame) {
        game.stepFrames(1);
    }
    ASSERT_TRUE(game::GameControl::gameStopped);
    game.stepFrames(2);
    EXPECT_NE(game.find("Menus/ReplayMenu"), nullptr);
    EXPECT_EQ(game.find("Controls"), nullptr);
    EXPECT_EQ(game.find("Controls/Pause"), nullptr);
    EXPECT_NE(game.ui().tap(pause), "") << "an ended run offers no pause button";
    EXPECT_EQ(game.world().time().timeScale, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Garden, GardenLayout, ::testing::Values(0, 1, 2, 3),
                         harness::namedBy([](int layout) {
                             return harness::caseName("layout", layout);
                         }));

// Pausing under layout 1 hides the pause button; choosing another layout in the pause menu's
// settings must not leave the resumed run without it.
TEST(GardenScene, ChoosingAnotherLayoutWhilePausedKeepsThePauseButton) {
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    game.prefs().setInt("layout", 1);
    ASSERT_TRUE(game.loadScene(kGarden));
    game.stepSeconds(1.0f);
    for (const char* button : {"Controls/Pause", "Menus/PauseMenu/Panel/Settings",
                               "Menus/SettingsMenu/Panel/ControlsButton",
                               "Menus/ControlsMenu/Panel/Layout2", "Menus/ControlsMenu/Panel/Done",
                               "Menus/SettingsMenu/Panel/Back", "Menus/PauseMenu/Panel/Resume"}) {
        game.tap(button);
        game.stepFrames(2);
    }
    EXPECT_EQ(game.prefs().getInt("layout"), 2);
    EXPECT_FALSE(game::GameControl::gameStopped);
    EXPECT_NE(game.find("Controls/Pause"), nullptr);
}

// The store and the main menu are other scenes; until they are listed, their buttons still save
// the wallet and ask for the scene, which the engine refuses with a message naming it.
TEST(GardenScene, StoreAndMenuButtonsSaveAndAskForTheirScenes) {
    struct Exit {
        const char* button;
        int scene;
    };
    for (const Exit exit :
         {Exit{"Menus/PauseMenu/Panel/Store", 5}, Exit{"Menus/PauseMenu/Panel/MainMenu", 0}}) {
        harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
        game.prefs().setInt("Coinz", 12);
        ASSERT_TRUE(game.loadScene(kGarden));
        game.stepSeconds(1.0f);
        game.tap("Controls/Pause");
        game.stepFrames(2);
        game.world().findWithTag("RewardManager")->getComponent<game::Reward>()->Coinz = 30;
        game.tap(exit.button);
        game.stepFrames(2);
        EXPECT_EQ(game.prefs().getInt("Coinz"), 30) << exit.button;
        const std::string asked = "scene " + std::to_string(exit.scene);
        EXPECT_TRUE(game.world().sceneIndex() == exit.scene || game.log().contains(asked))
            << exit.button << " did not ask for " << asked;
    }
}

}  // namespace
