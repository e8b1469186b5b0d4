/*
 * Presses the power buttons and checks what each sauce does to the stock, the clock, the layer
 * collisions, the spawned effect and the buttons themselves. A test calls begin to store slots and
 * stocks and run the first frame, then presses by calling usePowerButton1 or usePowerButton2, and
 * steps the world to let the effect run and end. Effects are timed on the scaled clock, so most
 * waits go through stepScaled. The puOn flag ties the parts together: it goes false while an
 * effect holds the buttons back, and the buttons follow it at the next frame step.
 */
#include <gtest/gtest.h>

#include <string>

#include "PowerUpStage.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "harness/CaseNames.hpp"

namespace gametest {
namespace {

using engine::Vec2;

class PowerButtons : public PowerUpStage {};

TEST_F(PowerButtons, SlotsThreeAndZeroShowOnlyTheFirstButtonWhichMakesABubble) {
    // Slot 1 holds sauce 3, the blue one, slot 2 is empty and each stock is 2, so one press leaves
    // a single blue bottle.
    begin(3, 0, 2);
    EXPECT_TRUE(button1->activeSelf());
    EXPECT_FALSE(button2->activeSelf());
    EXPECT_FALSE(pumc->used);

    pumc->usePowerButton1();
    EXPECT_EQ(wallet->bluesauceBottles, 1);
    EXPECT_TRUE(pumc->used);
    const engine::Object* bubble = w.find("Dino/BillEmitter/Bubble(Clone)");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->transform().position(), bill->transform().position());

    // The press itself leaves puOn alone here; the spawned bubble clears it once it gets its own
    // frames.
    w.step(2);
    EXPECT_FALSE(pumc->puOn) << "the bubble withdraws the buttons";
    EXPECT_FALSE(button1->activeSelf());
    EXPECT_TRUE(canvas->activeSelf()) << "the blue sauce leaves the canvas up";
}

// One row of the table: the two stored slots, whether puOn permits buttons, and which buttons
// should then be active.
struct VisibilityCase {
    int slot1;
    int slot2;
    bool allowed;
    bool shows1;
    bool shows2;
};

class ButtonVisibility : public PowerUpStage,
                         public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(ButtonVisibility, AButtonShowsForAFilledSlotWhileButtonsAreAllowed) {
    const VisibilityCase& c = GetParam();
    begin(0, 0);
    // Stored after the start-up frame on purpose: the step below has to pick up the new slots,
    // which shows that they are read again while running and not just at the start.
    w.prefs().setInt("equipslot1", c.slot1);
    w.prefs().setInt("equipslot2", c.slot2);
    pumc->puOn = c.allowed;
    w.step();
    EXPECT_EQ(button1->activeSelf(), c.shows1);
    EXPECT_EQ(button2->activeSelf(), c.shows2);
    EXPECT_EQ(pumc->es1, c.slot1);
    EXPECT_EQ(pumc->es2, c.slot2);
}

// A slot counts as filled when it is above zero: -1 hides its button, while 7 shows one although
// no sauce has that number. With puOn false even filled slots stay hidden.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonVisibility,
                         ::testing::Values(VisibilityCase{0, 0, true, false, false},
                                           VisibilityCase{5, 1, true, true, true},
                                           VisibilityCase{5, 1, false, false, false},
                                           VisibilityCase{0, 2, true, false, true},
                                           VisibilityCase{-1, 7, true, false, true}),
                         harness::namedBy([](const VisibilityCase& c) {
                             return harness::caseName("slots", c.slot1, c.slot2,
                                                      c.allowed ? "allowed" : "held back");
                         }));

TEST_F(PowerButtons, BothButtonsStartHiddenUntilTheFirstFrameStep) {
    w.prefs().setInt("equipslot1", 1);
    // Turned on by hand so that Start has something to hide. No frame is stepped, so the slot is
    // already read into es1 while its button is still inactive.
    button1->setActive(true);
    pumc->Start();
    EXPECT_FALSE(button1->activeSelf());
    EXPECT_TRUE(pumc->puOn);
    EXPECT_EQ(pumc->es1, 1);
}

struct DispatchCase {
    int slot;
    // A pointer to the wallet member that should lose a bottle, which lets one test body check all
    // five stocks.
    int game::Reward::*stock;  // null: nothing is used
};

class Dispatch : public PowerUpStage, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(Dispatch, EachButtonUsesOneBottleOfItsSlotsSauce) {
    const DispatchCase& c = GetParam();
    begin(0, c.slot, 4);
    pumc->usePowerButton2();
    for (auto stock : {&game::Reward::SauceBottlez, &game::Reward::greenSauceBottles,
                       &game::Reward::bluesauceBottles, &game::Reward::yellowsauceBottles,
                       &game::Reward::orangesauceBottles}) {
        // Each stock starts at 4, and just the one that matches the case drops to 3. With a null
        // member no comparison matches, so all five must still be 4.
        EXPECT_EQ(wallet->*stock, stock == c.stock ? 3 : 4);
    }
    EXPECT_EQ(pumc->used, c.stock != nullptr);
}

// Slots 0 and 6 lie just outside the five sauces and must neither take a bottle nor set used.
INSTANTIATE_TEST_SUITE_P(Cases, Dispatch,
                         ::testing::Values(DispatchCase{1, &game::Reward::SauceBottlez},
                                           DispatchCase{2, &game::Reward::greenSauceBottles},
                                           DispatchCase{3, &game::Reward::bluesauceBottles},
                                           DispatchCase{4, &game::Reward::yellowsauceBottles},
                                           DispatchCase{5, &game::Reward::orangesauceBottles},
                                           DispatchCase{0, nullptr}, DispatchCase{6, nullptr}),
                         harness::namedBy([](const DispatchCase& c) {
                             return harness::caseName("slot", c.slot);
                         }));

// A press before the slot icon has cleared a used-up slot must not take a bottle that is not
// there, nor start the effect.
struct EmptyStockCase {
    int slot;
    int stock;
};

class EmptyStock : public PowerUpStage, public ::testing::WithParamInterface<EmptyStockCase> {};

TEST_P(EmptyStock, APressWithNoBottleDoesNothing) {
    const EmptyStockCase& c = GetParam();
    begin(c.slot, 0, c.stock);
    // Forgets clips played during the start-up frame, so the empty check at the end speaks for the
    // press alone.
    w.clearPlayed();
    pumc->usePowerButton1();
    w.step(3);

    // The five stocks were stored with the same value, so an untouched wallet sums to five times
    // it: 0 for an empty stock, -5 for a stock of -1.
    EXPECT_EQ(wallet->SauceBottlez + wallet->greenSauceBottles + wallet->bluesauceBottles +
                  wallet->yellowsauceBottles + wallet->orangesauceBottles,
              5 * c.stock);
    EXPECT_FALSE(pumc->used);
    EXPECT_TRUE(pumc->puOn);
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_TRUE(button1->activeSelf());
    EXPECT_EQ(w.time().timeScale, kStart);
    EXPECT_TRUE(hazardsHitPlayer());
    EXPECT_EQ(copies("Fart(Clone)") + copies("Bubble(Clone)") + copies("LiftBoots(Clone)") +
                  copies("Field(Clone)"),
              0);
    EXPECT_TRUE(w.playedClips().empty());
}

// Negative stocks are included because a test for exactly zero would let them through and count
// further down.
INSTANTIATE_TEST_SUITE_P(Cases, EmptyStock,
                         ::testing::Values(EmptyStockCase{1, 0}, EmptyStockCase{2, 0},
                                           EmptyStockCase{3, 0}, EmptyStockCase{4, 0},
                                           EmptyStockCase{5, 0}, EmptyStockCase{1, -1},
                                           EmptyStockCase{3, -2}, EmptyStockCase{5, -1}),
                         harness::namedBy([](const EmptyStockCase& c) {
                             return harness::caseName("slot", c.slot, "stock", c.stock);
                         }));

TEST_F(PowerButtons, TheLastBottleCanBeUsedAndTheNextPressIsRefused) {
    begin(4, 0, 1);
    pumc->usePowerButton1();
    EXPECT_EQ(wallet->yellowsauceBottles, 0);
    EXPECT_EQ(copies("LiftBoots(Clone)"), 1);
    // Outlasts the fifteen scaled seconds of the boots, so the first pair is gone and a copy found
    // afterwards could come only from the second press.
    stepScaled(15.5);
    // The first press left this true; unless it is cleared, the check below could not tell a
    // refused press from an accepted one.
    pumc->used = false;  // as a challenge clears it
    pumc->usePowerButton1();
    EXPECT_EQ(wallet->yellowsauceBottles, 0);
    EXPECT_FALSE(pumc->used);
    EXPECT_EQ(copies("LiftBoots(Clone)"), 0);
}

class RedSauce : public PowerUpStage {
protected:
    void SetUp() override {
        begin(1, 0);
        // Done after begin, so the run controller has had its start-up frame before it is switched
        // off.
        gc->setEnabled(false);  // only the sauce adds distance here
        gc->yourScore = 20;
        w.clearPlayed();
    }
};

TEST_F(RedSauce, RacesAheadUnhittableWithEightBonusPointsThenPutsEverythingBack) {
    pumc->usePowerButton1();
    // The sauce adds 10 to the running time scale, here 1 + 10 = 11.
    EXPECT_EQ(w.time().timeScale, kStart + 10.0f);
    EXPECT_EQ(gc->yourScore, 21) << "the first point comes at once";
    EXPECT_EQ(wallet->SauceBottlez, 2);
    EXPECT_FALSE(hazardsHitPlayer());
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_FALSE(pumc->puOn);
    EXPECT_NE(w.find("Dino/HeadEmitter/Fart(Clone)"), nullptr);
    EXPECT_EQ(w.timesPlayed("fastsauce"), 1);
    EXPECT_EQ(w.timesPlayed("sound6"), 1) << "SoundArray.boost";

    const double began = w.time().time;
    stepScaled(1.2);
    EXPECT_LT(gc->yourScore, 28);
    // Each wait is measured from the press by subtracting the time already gone, because
    // stepScaled overshoots by up to one step. At time scale 11 a step of 0.02 s moves the clock
    // by 0.22, which the margin of 0.25 covers.
    stepScaled(1.4 + 0.25 - (w.time().time - began));
    // Eight points in all: one at the press makes 21, and the other seven have arrived by 1.4
    // scaled seconds, 20 + 8 = 28.
    EXPECT_EQ(gc->yourScore, 28);
    EXPECT_EQ(pumc->counter, 8);
    EXPECT_FALSE(pumc->_swtich);

    // These arrive in the middle of the effect and must survive until it ends, so their removal
    // belongs to the ending and not to the press.
    w.enemy("Robin(Clone)", {4.0f, 1.0f});
    w.enemy("Carrot(Clone)", {7.0f, -2.0f});
    stepScaled(21.3 - (w.time().time - began));
    EXPECT_EQ(w.time().timeScale, kStart + 10.0f) << "still racing at 21.3 scaled seconds";
    EXPECT_EQ(copies("Robin(Clone)"), 1);

    stepScaled(21.6 + 0.25 - (w.time().time - began));
    EXPECT_EQ(w.time().timeScale, kStart);
    EXPECT_TRUE(hazardsHitPlayer());
    EXPECT_EQ(copies("Robin(Clone)") + copies("Carrot(Clone)"), 0);
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_TRUE(pumc->puOn);
    EXPECT_EQ(gc->yourScore, 28);
    // The controller shows its buttons during a frame step, so puOn is true one step before the
    // button is active.
    w.step();
    EXPECT_TRUE(button1->activeSelf());
}

TEST_F(RedSauce, LastsUnderTwoRealSecondsAtTimeScaleOne) {
    pumc->usePowerButton1();
    // At time scale 11 the 21.6 scaled seconds take 21.6 / 11, about 1.96 real seconds: 1.9 s is
    // still inside the effect and 2.0 s is past it.
    w.step(int(1.9f / harness::TestWorld::kPhysicsStep));
    EXPECT_EQ(w.time().timeScale, 11.0f);
    w.step(int(0.1f / harness::TestWorld::kPhysicsStep));
    EXPECT_EQ(w.time().timeScale, 1.0f);
}

TEST_F(RedSauce, APauseHoldsTheEffectWhereItStood) {
    pumc->usePowerButton1();
    stepScaled(0.5);
    const int score = gc->yourScore;
    w.world().setTimeScale(0.0f);
    // Counted in plain steps, because the scaled clock stands still at time scale 0 and stepScaled
    // would run to its loop limit.
    w.step(500);
    EXPECT_EQ(gc->yourScore, score);
    EXPECT_FALSE(pumc->puOn);
    w.world().setTimeScale(11.0f);  // what the resume restores
    // The 0.5 from before the pause plus 22.0 passes the 21.6 scaled seconds of the effect; the
    // paused steps add nothing.
    stepScaled(22.0);
    EXPECT_EQ(gc->yourScore, 28);
    EXPECT_EQ(w.time().timeScale, kStart);
    EXPECT_TRUE(pumc->puOn);
}

// The time scale at the press and the one expected while the sauce works.
struct GreenCase {
    float timeScale;
    float slowed;
};

class GreenSauce : public PowerUpStage, public ::testing::WithParamInterface<GreenCase> {};

TEST_P(GreenSauce, SlowsDownForFiveScaledSecondsWhileUnhittable) {
    const GreenCase& c = GetParam();
    begin(0, 2);
    w.world().setTimeScale(c.timeScale);
    w.clearPlayed();
    pumc->usePowerButton2();

    EXPECT_FLOAT_EQ(w.time().timeScale, c.slowed);
    // The speed from before the press is kept here and is what the ending puts back.
    EXPECT_EQ(pumc->savetime, c.timeScale);
    EXPECT_EQ(wallet->greenSauceBottles, 2);
    EXPECT_FALSE(hazardsHitPlayer());
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_NE(w.find("Dino/HeadEmitter/Fart(Clone)"), nullptr);
    EXPECT_EQ(w.timesPlayed("slowsauce"), 1);
    EXPECT_EQ(w.timesPlayed("sound6"), 1);

    const double began = w.time().time;
    stepScaled(4.8);
    EXPECT_FLOAT_EQ(w.time().timeScale, c.slowed);
    w.enemy("BlueJay(Clone)", {5.0f, 0.0f});
    // The margin can be small, since even the fastest case moves the clock by only 1.4 * 0.02 =
    // 0.028 per step.
    stepScaled(5.0 + 0.1 - (w.time().time - began));
    EXPECT_EQ(w.time().timeScale, c.timeScale);
    EXPECT_TRUE(hazardsHitPlayer());
    EXPECT_EQ(copies("BlueJay(Clone)"), 0);
    EXPECT_TRUE(pumc->puOn);
    EXPECT_TRUE(canvas->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GreenSauce,
    ::testing::Values(GreenCase{1.5f, 0.5f}, GreenCase{1.6f, 0.6f}, GreenCase{2.4f, 1.4f},
                      GreenCase{1.0f, 0.5f}, GreenCase{0.3f, 0.5f}),
    harness::namedBy([](const GreenCase& c) { return harness::caseName("at", c.timeScale); }));

TEST_F(PowerButtons, ASpeedUpDuringTheGreenSauceIsLostWhenItEnds) {
    gc->_boost = 0.5f;
    gc->timeToBoost = 1.0f;
    begin(2, 0);
    w.world().setTimeScale(1.6f);
    pumc->usePowerButton1();
    w.step(int(1.5f / harness::TestWorld::kPhysicsStep));
    // The sauce lowers 1.6 to 0.6, and one boost of 0.5 during the effect makes 1.1. The ending
    // then writes the saved 1.6 over it.
    EXPECT_FLOAT_EQ(w.time().timeScale, 1.1f) << "the run controller sped up meanwhile";
    // Waits for the flag and not for a fixed time, since the boosts change how fast the scaled
    // clock runs. The limit keeps a stuck effect from hanging the test.
    for (int i = 0; i < 1000 && !pumc->puOn; ++i) w.step();
    ASSERT_TRUE(pumc->puOn) << "the effect ended";
    EXPECT_FLOAT_EQ(w.time().timeScale, 1.6f);
}

TEST_F(PowerButtons, YellowAndOrangeWithdrawTheButtonsForFifteenScaledSeconds) {
    for (const int sauce : {4, 5}) {
        begin(sauce, 3);
        pumc->usePowerButton1();
        EXPECT_FALSE(canvas->activeSelf());
        EXPECT_FALSE(pumc->puOn);
        stepScaled(14.8);
        EXPECT_FALSE(pumc->puOn);
        EXPECT_FALSE(button2->activeSelf());
        stepScaled(0.4);
        EXPECT_TRUE(pumc->puOn);
        EXPECT_TRUE(canvas->activeSelf());
        w.step();
        EXPECT_TRUE(button2->activeSelf());
    }
    // The second pass stored 3 for every stock again, yet yellow stays at 2: the wallet keeps its
    // own count and does not reload it on a later frame.
    EXPECT_EQ(wallet->yellowsauceBottles, 2);
    EXPECT_EQ(wallet->orangesauceBottles, 2);
}

TEST_F(PowerButtons, YellowPutsTheBootsOnTheBootSpawnerAndOrangeTheFieldOnTheCharacter) {
    begin(4, 5);
    pumc->usePowerButton1();
    const engine::Object* boots = w.find("Dino/BootSpawner/LiftBoots(Clone)");
    ASSERT_NE(boots, nullptr);
    EXPECT_EQ(boots->transform().position(), feet->transform().position());
    // Lets the boots run out first, as both buttons are withdrawn while they last.
    stepScaled(15.5);
    pumc->usePowerButton2();
    const engine::Object* field = w.find("Dino/BillEmitter/Field(Clone)");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->transform().position(), bill->transform().position());
}

// Loads stand in for a menu or restart button pressed in the middle of an effect.
class EmptyScene : public engine::SceneBuilder {
public:
    void build(engine::World&) override {}
};

// A sauce and the layer pair it makes the physics ignore: 8 and 9 for red and green, 9 and 10 for
// the yellow boots.
struct CutShortCase {
    int sauce;
    int layerA;
    int layerB;
};

class CutShort : public PowerUpStage, public ::testing::WithParamInterface<CutShortCase> {};

TEST_P(CutShort, ASceneLoadDuringTheEffectLeavesEveryLayerPairCollidingInTheNextScene) {
    const CutShortCase& c = GetParam();
    begin(c.sauce, 0);
    pumc->usePowerButton1();
    w.step(5);
    // Without this the test would pass for a sauce that never ignored the pair.
    ASSERT_TRUE(w.physics().getIgnoreLayerCollision(c.layerA, c.layerB));

    w.world().setSceneResolver([](int, std::string&) { return std::make_unique<EmptyScene>(); });
    // The load takes effect by the end of the next step. After it the test reads just the world
    // and the physics, not the stage's pointers to objects of the old scene.
    w.world().loadScene(1);
    w.step();
    ASSERT_EQ(w.world().sceneIndex(), 1);
    EXPECT_FALSE(w.physics().getIgnoreLayerCollision(c.layerA, c.layerB));
    w.step(50);
    EXPECT_FALSE(w.physics().getIgnoreLayerCollision(c.layerA, c.layerB))
        << "the effect's routines ended with its scene";
}

INSTANTIATE_TEST_SUITE_P(Cases, CutShort,
                         ::testing::Values(CutShortCase{1, 8, 9}, CutShortCase{2, 8, 9},
                                           CutShortCase{4, 9, 10}),
                         harness::namedBy([](const CutShortCase& c) {
                             // Indexed by sauce number, so "none" fills position 0 and red stands
                             // at 1.
                             constexpr const char* kSauces[] = {"none", "red",    "green",
                                                                "blue", "yellow", "orange"};
                             return harness::caseName(kSauces[c.sauce]);
                         }));

TEST_F(PowerButtons, ARemovalTakesEveryEnemyOnScreenAndNothingElse) {
    begin(0, 0);
    w.enemy("Owl(Clone)", {2.0f, 1.0f});
    w.enemy("Plover(Clone)", {3.0f, 1.0f});
    w.object("Coin(Clone)", {4.0f, 1.0f});
    pumc->detectenemy();
    w.step();
    EXPECT_EQ(copies("Owl(Clone)") + copies("Plover(Clone)"), 0);
    EXPECT_EQ(copies("Coin(Clone)"), 1);
}

TEST_F(PowerButtons, CountingUpPointsAddsEightAndSaysSo) {
    begin(0, 0);
    // Keeps the run's own score out of the sum, which has to be exactly 3 + 8 = 11.
    gc->setEnabled(false);
    gc->yourScore = 3;
    pumc->countupPoints();
    EXPECT_EQ(gc->yourScore, 11);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(w.log().contains("I am adding" + std::to_string(i) + "points now")) << i;
    }
}

}  // namespace
}  // namespace gametest
