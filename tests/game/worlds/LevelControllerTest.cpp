/*
 * Drives the level controller through visits to one world: which goal it shows, when it places a
 * finish line, what a crossing pays and saves, and how level 5 ends the goals. Tests call build()
 * with the stored level, then runAt() writes a distance into the disabled run controller and steps
 * frames so that the level controller reacts. Crossings are made by calling levelWon() directly,
 * and results are read from labels, preferences, the wallet, the spawn interval and clones counted
 * by name. The last test switches the run controller on, so the distance grows by itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/powerups/PowerUpMenuController.hpp"
#include "game/rewards/PrizeDispenser.hpp"
#include "game/rewards/Reward.hpp"
#include "game/rewards/RewardsComponents.hpp"
#include "game/run/GameControl.hpp"
#include "game/worlds/LevelComponents.hpp"
#include "game/worlds/LevelController.hpp"
#include "harness/CaseNames.hpp"
#include "harness/GameFixtures.hpp"
#include "harness/TestWorld.hpp"

namespace {

using game::LevelController;

// A play scene's level controller with its partners. The run controller is present only to hold
// the distance and the spawn interval, which the tests set by hand.
class LevelProgress : public ::testing::Test {
protected:
    harness::TestWorld w{harness::WorldSetup::play()};
    LevelController* lc = nullptr;
    game::GameControl* gc = nullptr;
    game::PrizeDispenser* pd = nullptr;
    game::Reward* wallet = nullptr;
    engine::Animator* anim = nullptr;

    void SetUp() override {
        w.registerGroupOnce("LevelController", &game::registerLevelComponents);
        w.registerGroupOnce("PrizeDispenser", &game::registerRewardsComponents);
        w.registerOnce<engine::AudioSource>("AudioSource");
    }

    engine::Template templ(const std::string& name) {
        return engine::Template{w.world().createTemplate(name).ref(), name};
    }

    // A stored level of 0 leaves the key out, which is how a world looks before its first visit.
    // The preference has to be written before the frame stepped at the end, in which the
    // controller starts.
    void build(int storedLevel, int worldNum = 1) {
        if (storedLevel > 0) w.prefs().setInt("Garden", storedLevel);
        w.soundManager(harness::GameFixtures::SoundManagerShape::clicksOnly());

        wallet = &harness::GameFixtures::wallet(w.world());

        gc = &harness::GameFixtures::runController(w.world(), "GameControl");
        gc->setEnabled(false);

        pd = &harness::GameFixtures::prizeDispenser(w.world());

        engine::Object& pumc = w.create("PowerButtons");
        pumc.setTag("PUMC");
        auto& buttons = pumc.addComponent<game::PowerUpMenuController>();
        buttons.power1Button = w.create("Power1").ref();
        buttons.power2Button = w.create("Power2").ref();

        engine::Object& dino = w.create("Dino");
        dino.setTag("Bill");
        anim = &dino.addComponent<engine::Animator>();
        anim->setController(harness::GameFixtures::celebration());

        engine::Object& level = w.create("LevelControl");
        level.setTag("LevelController");
        lc = &level.addComponent<LevelController>();
        lc->world = "Garden";
        lc->worldNum = worldNum;
        // The template gets no components here, so a placed finish line does not scroll or report
        // a crossing, which leaves levelWon() to the tests.
        lc->_goalPost = templ("Finishline");
        engine::Object& spot = w.create("FinishSpot");
        spot.transform().setPosition({14.0f, -1.0f});
        lc->spawnpoint = spot.ref();
        lc->_levelText = engine::refTo(&w.create("LevelLabel").addComponent<engine::Text>());
        lc->_goalText = engine::refTo(&w.create("GoalLabel").addComponent<engine::Text>());
        w.stepFrames(1);
    }

    // Holds one distance for several frames, so whatever the controller does at that distance
    // would be repeated if it kept no record of having done it.
    void runAt(int distance, int frames = 3) {
        gc->yourScore = distance;
        w.stepFrames(frames);
    }

    int count(const std::string& name) {
        int n = 0;
        w.world().forEachObject([&](engine::Object& o) {
            // Objects already marked destroyed are left out, even if the world still visits them.
            if (o.name() == name && !o.destroyed()) ++n;
        });
        return n;
    }
    // Summed over the three tiers, so a count of one means a single prize whichever tier paid it.
    int bursts() {
        return count("Burst0(Clone)") + count("Burst1(Clone)") + count("Burst2(Clone)");
    }
    void addEnemies(int n) {
        for (int i = 0; i < n; ++i) w.create("Carrot(Clone)").setTag("Enemy");
    }
    std::string levelLabel() const { return lc->_levelText->text; }
    std::string goalLabel() const { return lc->_goalText->text; }
};

TEST_F(LevelProgress, ANewWorldStartsAtLevelOneAndPlacesTheFinishLineAtTwentyFive) {
    build(0);
    w.stepFrames(1);
    EXPECT_EQ(w.prefs().getInt("Garden"), 1);
    EXPECT_EQ(w.prefs().getInt("VR"), 1);
    EXPECT_EQ(levelLabel(), "Level: 1");
    EXPECT_EQ(goalLabel(), "Goal: 25");

    runAt(24);
    EXPECT_EQ(count("Finishline(Clone)"), 0);
    runAt(25, 30);
    ASSERT_EQ(count("Finishline(Clone)"), 1) << "one finish line for the many frames at 25";
    EXPECT_EQ(w.find("Finishline(Clone)")->transform().position(), (engine::Vec2{14.0f, -1.0f}));
    EXPECT_EQ(bursts(), 0);
}

struct GoalCase {
    int level;
    int goal;
};

class LevelGoals : public LevelProgress, public ::testing::WithParamInterface<GoalCase> {};

// Goals grow by 15 a level from 25, so level 3 gives 25 + 2 * 15 = 55: nothing at 54, and a single
// clone after 20 frames at 55.
TEST_P(LevelGoals, ShowsTheGoalAndPlacesOneFinishLineAtIt) {
    const GoalCase c = GetParam();
    build(c.level);
    w.stepFrames(1);
    EXPECT_EQ(levelLabel(), "Level: " + std::to_string(c.level));
    EXPECT_EQ(goalLabel(), "Goal: " + std::to_string(c.goal));
    runAt(c.goal - 1);
    EXPECT_EQ(count("Finishline(Clone)"), 0);
    runAt(c.goal, 20);
    EXPECT_EQ(count("Finishline(Clone)"), 1);
    EXPECT_EQ(bursts(), 0) << "no prize for the level the visit starts at";
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelGoals,
    ::testing::Values(GoalCase{1, 25}, GoalCase{2, 40}, GoalCase{3, 55}, GoalCase{4, 70}),
    harness::namedBy([](const GoalCase& c) { return harness::caseName("level", c.level); }));

struct CrossingCase {
    int from;
    const char* burst;  // the tier's burst paid on reaching the next level
    int nextGoal;
};

class LevelCrossing : public LevelProgress, public ::testing::WithParamInterface<CrossingCase> {};

// From level 1, for instance, Garden must read 2 as soon as levelWon() returns, before any frame.
// Enemies, prize and the new goal of 40 are checked two frames later, and the 30 extra frames
// would expose a prize paid again.
TEST_P(LevelCrossing, RaisesAndSavesTheLevelPaysTheTierAndClearsEnemies) {
    const CrossingCase c = GetParam();
    build(c.from);
    runAt(30);
    addEnemies(3);
    lc->levelWon();
    EXPECT_EQ(w.prefs().getInt("Garden"), c.from + 1) << "saved at the moment of crossing";
    w.stepFrames(2);
    EXPECT_EQ(count("Carrot(Clone)"), 0);
    EXPECT_EQ(bursts(), 1) << "exactly one prize";
    // The top tier pays a middle-tier prize on a draw of 0.
    const bool middleFromTop = c.from == 3 && pd->dice3 == 0;
    EXPECT_EQ(count(middleFromTop ? "Burst1(Clone)" : c.burst), 1);
    EXPECT_EQ(goalLabel(), "Goal: " + std::to_string(c.nextGoal));
    w.stepFrames(30);
    EXPECT_EQ(bursts(), 1) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(Table, LevelCrossing,
                         ::testing::Values(CrossingCase{1, "Burst0(Clone)", 40},
                                           CrossingCase{2, "Burst1(Clone)", 55},
                                           CrossingCase{3, "Burst2(Clone)", 70}),
                         harness::namedBy([](const CrossingCase& c) {
                             return harness::caseName("from level", c.from);
                         }));

TEST_F(LevelProgress, AVisitThatStartsAtLevelThreePaysNothingUntilLevelFour) {
    build(3);
    // Passes level 3's goal of 55 and goes on to 90, to show that distance alone pays nothing.
    for (int d = 0; d <= 90; d += 5) runAt(d);
    EXPECT_EQ(bursts(), 0);
    lc->levelWon();
    w.stepFrames(1);
    EXPECT_EQ(lc->level, 4);
    EXPECT_EQ(bursts(), 1);
}

TEST_F(LevelProgress, AVisitThatStartsAtLevelFiveIsAFreeRun) {
    build(5, 1);
    EXPECT_FLOAT_EQ(gc->spawnRate, 2.0f);
    // Changed by hand so that any later write by the controller shows, above all at 80, where the
    // interval changes after an unlock.
    gc->spawnRate = 7.0f;
    for (int d = 0; d <= 90; d += 5) runAt(d);
    EXPECT_EQ(levelLabel(), "Level: X");
    EXPECT_EQ(goalLabel(), "Have Fun!");
    EXPECT_EQ(bursts(), 0);
    EXPECT_EQ(count("Finishline(Clone)"), 0);
    EXPECT_EQ(w.prefs().find("ULW2"), nullptr);
    EXPECT_FLOAT_EQ(gc->spawnRate, 7.0f);
}

struct UnlockCase {
    int worldNum;
    // The number in the key is that of the next world: world 1 writes ULW2, and world 9 checks
    // that a two-digit number comes out right.
    const char* key;
};

class LevelUnlock : public LevelProgress, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelUnlock, CrossingAtLevelFourUnlocksTheNextWorld) {
    const UnlockCase c = GetParam();
    build(4, c.worldNum);
    // 72 is past level 4's goal of 70 but short of 80, so the interval of 20 set by the unlock can
    // be seen before it drops to 2.5.
    runAt(72);
    addEnemies(2);
    // Read before the crossing, as the bonus is random: a draw of 540 must leave exactly 540 more
    // coins.
    const int coins = wallet->Coinz;
    lc->levelWon();
    w.stepFrames(1);
    EXPECT_EQ(w.prefs().getInt("Garden"), 5);
    EXPECT_EQ(w.prefs().getInt(c.key), 1);
    EXPECT_EQ(lc->worldNum, c.worldNum + 1);
    EXPECT_GE(pd->JPRange, 500);
    EXPECT_LE(pd->JPRange, 599);
    EXPECT_EQ(wallet->Coinz, coins + pd->JPRange);
    EXPECT_EQ(count("TT0(Clone)"), 1);
    EXPECT_EQ(count("Carrot(Clone)"), 0);
    EXPECT_FLOAT_EQ(gc->spawnRate, 20.0f);
    EXPECT_EQ(levelLabel(), "Level: X");

    runAt(79);
    EXPECT_FLOAT_EQ(gc->spawnRate, 20.0f);
    runAt(80);
    EXPECT_FLOAT_EQ(gc->spawnRate, 2.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelUnlock,
    ::testing::Values(UnlockCase{1, "ULW2"}, UnlockCase{2, "ULW3"}, UnlockCase{9, "ULW10"}),
    harness::namedBy([](const UnlockCase& c) { return harness::caseName("world", c.worldNum); }));

TEST_F(LevelProgress, AtEightyOnlyTheWorldUnlockIntervalBecomesTwoAndAHalf) {
    build(2);
    gc->spawnRate = 3.0f;
    runAt(80);
    EXPECT_FLOAT_EQ(gc->spawnRate, 3.0f);
}

struct ResetCase {
    int level;
    int goal;
    // Distance at which the next finish line becomes possible. Its lead over the goal is not
    // constant: 3 at level 1, 5 at levels 2 and 3, and 10 at level 4.
    int resetAt;
};

class LevelResets : public LevelProgress, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(LevelResets, ResetDistanceAllowsTheNextFinishLineAndEndsTheCelebration) {
    const ResetCase c = GetParam();
    build(c.level);
    runAt(c.goal);
    EXPECT_TRUE(lc->spawned);
    // Triggered by hand, because the placed clone has no script to start the celebration. At the
    // reset distance the controller must take the animator from win to lose.
    anim->setTrigger("winning");
    w.stepFrames(1);
    EXPECT_EQ(anim->currentState(), "win");
    runAt(c.resetAt - 1);
    EXPECT_TRUE(lc->spawned);
    runAt(c.resetAt);
    EXPECT_FALSE(lc->spawned);
    EXPECT_EQ(anim->currentState(), "lose");
}

INSTANTIATE_TEST_SUITE_P(Table, LevelResets,
                         ::testing::Values(ResetCase{1, 25, 28}, ResetCase{2, 40, 45},
                                           ResetCase{3, 55, 60}, ResetCase{4, 70, 80}),
                         harness::namedBy([](const ResetCase& c) {
                             return harness::caseName("level", c.level);
                         }));

TEST_F(LevelProgress, FollowsTheRunsRealDistance) {
    build(0);
    gc->setEnabled(true);
    gc->_TS = 1.0f;
    // The run controller only starts now; its first point comes on its first frame.
    w.stepSeconds(23.5f);
    // One point on the first frame and 23 more over the full seconds make 24. Stopping on the half
    // second keeps the check away from the moment a point is added.
    EXPECT_EQ(lc->distance, 24);
    EXPECT_EQ(count("Finishline(Clone)"), 0);
    w.stepSeconds(1.0f);
    EXPECT_EQ(lc->distance, 25);
    EXPECT_EQ(count("Finishline(Clone)"), 1);
}

}  // namespace
