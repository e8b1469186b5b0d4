/*
 * Checks the hazards, coins, scenery and small display components of a run by stepping a test
 * world a known number of frames and reading back positions, flags, stored prefs, text and
 * colours. HazardTest builds a world with a run controller, a level controller and the character;
 * its tests add a mover, then either let it travel or put it on the character with touchDino().
 * Tests that need none of these build a TestWorld of their own. A component reference is usable
 * only while its object lives, so tests that expect or rule out a removal take a Ref before
 * stepping and ask it whether it is empty. A plain step is 0.02 seconds of real time, and the
 * expected numbers rest on that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Template.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/TestAdService.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/rewards/AdManager.hpp"
#include "game/run/AdboardControl.hpp"
#include "game/run/AltObstacle.hpp"
#include "game/run/DestroyEmitter.hpp"
#include "game/run/DestroyYourself.hpp"
#include "game/run/Dinopoweredup.hpp"
#include "game/run/GameControl.hpp"
#include "game/run/MoveLeftCycle.hpp"
#include "game/run/ObstacleControl.hpp"
#include "game/run/RewardControl.hpp"
#include "game/run/SpeedBehavior.hpp"
#include "game/run/SweetChildoMine.hpp"
#include "game/run/movetheGrot.hpp"
#include "game/sound/Perce.hpp"
#include "game/sound/VolumeValueChange.hpp"
#include "game/worlds/LevelController.hpp"
#include "harness/CaseNames.hpp"
#include "harness/GameFixtures.hpp"
#include "harness/TestWorld.hpp"

namespace gametest {
namespace {

using engine::Vec2;

// A play field with a running run controller, a level controller whose own logic stays out of
// the way, and the character as the hazards see it: an object named "Dino" with a body.
class HazardTest : public ::testing::Test {
public:
    // The members are public because the lambdas in the Movers table call mover() on a HazardTest&
    // from outside the fixture. The character starts at y 0 and mover() places things at y 2, so
    // contact is brought about by touchDino().
    HazardTest() {
        gc = &harness::GameFixtures::runController(w.world(), "Run");
        gc->_TS = 1.0f;

        level = &harness::GameFixtures::idleLevelController(w.world());

        dino = &w.object("Dino", {-6.0f, 0.0f});
        w.floatingBody(*dino);
        dino->addComponent<engine::BoxCollider2D>();
        // Runs one frame over the finished setup, so a test adds its own objects to a world that
        // is already going.
        w.step();
    }

    // A hazard-like mover of class T at x, with a trigger box.
    template <class T>
    T& mover(const std::string& name, float x, float moveSpeed) {
        // Movement is along x, with a negative moveSpeed going left. The speed is set after the
        // component is added and before any frame runs, so the first frame already uses it. T
        // needs a moveSpeed member that can be written from here.
        engine::Object& o = w.object(name, {x, 2.0f});
        w.trigger(o, {0.5f, 0.5f});
        T& m = o.addComponent<T>();
        m.moveSpeed = moveSpeed;
        return m;
    }

    // Moves `what` onto the character so that they touch in the next physics step.
    void touchDino(engine::Object& what) {
        // The contact is found in the step, not by the move, so the step has to follow it. Callers
        // use a moveSpeed of 0 so that the object's own movement does not carry it away first. The
        // step may remove `what`, as it does with a collected coin, so callers must not use the
        // reference afterwards unless they know it survived.
        what.transform().setPosition(dino->transform().position());
        w.step();
    }

    // The constructor body builds everything through this world. The three pointers below refer to
    // objects in it and own nothing, so they are good only as long as it is.
    harness::TestWorld w{harness::WorldSetup::run()};
    game::GameControl* gc = nullptr;
    game::LevelController* level = nullptr;
    engine::Object* dino = nullptr;
};

using MakeMover = std::function<engine::Component&(HazardTest&, float x, float moveSpeed)>;

// One row per mover type. The row holds a function instead of an object because each type needs
// its own instance of mover<T>() and the world exists only once the test has been constructed.
// Returning engine::Component& lets one test body serve all the types.
struct EdgeCase {
    const char* what;
    MakeMover make;
};

class LeftEdge : public HazardTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(LeftEdge, LandingExactlyOnMinusThirteenSurvivesAndTheNextFrameRemoves) {
    engine::Component& m = GetParam().make(*this, -12.5f, -4.0f);
    // Taken before the first frame, because `m` dangles once the object has been removed.
    const engine::Ref<engine::Object> moved = m.object().ref();

    // One frame moves it by -4 * 0.125 = -0.5, from -12.5 to exactly -13. These values have exact
    // binary forms, so the position can be compared with EXPECT_EQ and the edge is hit without
    // rounding. The limit itself still counts as inside.
    w.stepFrames(1, 0.125f);
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(moved->transform().position().x, -13.0f);
    EXPECT_EQ(moved->transform().position().y, 2.0f);

    // The second frame would take it to -13.5, past the edge, and it is gone by the end of that
    // frame.
    w.stepFrames(1, 0.125f);
    EXPECT_TRUE(moved.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Movers, LeftEdge,
    ::testing::Values(EdgeCase{"ObstacleControl",
                               [](HazardTest& t, float x, float s) -> engine::Component& {
                                   return t.mover<game::ObstacleControl>("Carrot(Clone)", x, s);
                               }},
                      EdgeCase{"AltObstacle",
                               [](HazardTest& t, float x, float s) -> engine::Component& {
                                   return t.mover<game::AltObstacle>("Owl(Clone)", x, s);
                               }},
                      EdgeCase{"AdboardControl",
                               [](HazardTest& t, float x, float s) -> engine::Component& {
                                   return t.mover<game::AdboardControl>("AdBoard(Clone)", x, s);
                               }},
                      EdgeCase{"RewardControl",
                               [](HazardTest& t, float x, float s) -> engine::Component& {
                                   return t.mover<game::RewardControl>("Coin(Clone)", x, s);
                               }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(HazardTest, HazardsMoveByTheScaledFrameTime) {
    auto& carrot = mover<game::ObstacleControl>("Carrot(Clone)", 10.0f, -5.0f);
    // A frame of 0.125 real seconds at time scale 2 counts as 0.25 scaled seconds, so the carrot
    // goes from 10 to 10 - 5 * 0.25 = 8.75. With unscaled time it would stop at 9.375.
    w.world().setTimeScale(2.0f);
    w.stepFrames(1, 0.125f);
    EXPECT_FLOAT_EQ(carrot.transform().position().x, 10.0f - 5.0f * 0.25f);
}

// The name has to match whole and in the same case: "dino" and "Dino(Clone)" both leave the run
// going.
struct HitCase {
    std::string otherName;
    bool endsRun;
};

class ObstacleHit : public HazardTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ObstacleHit, OnlyTheObjectNamedDinoEndsTheRunAndTheHazardStays) {
    const HitCase& c = GetParam();
    // The same body and collider are used for each row and only the name changes, so a different
    // outcome can come only from the name.
    dino->setName(c.otherName);
    auto& carrot = mover<game::ObstacleControl>("Carrot(Clone)", 8.0f, 0.0f);
    const engine::Ref<engine::Object> carrotRef = carrot.object().ref();

    touchDino(carrot.object());
    // gameStopped is static and not part of this world, so the rows that expect false also need it
    // to be false when the test begins.
    EXPECT_EQ(game::GameControl::gameStopped, c.endsRun);
    EXPECT_EQ(w.time().timeScale, c.endsRun ? 0.0f : 1.0f);
    ASSERT_FALSE(carrotRef.empty());
    EXPECT_FALSE(carrotRef->destroyed());
}

INSTANTIATE_TEST_SUITE_P(Cases, ObstacleHit,
                         ::testing::Values(HitCase{"Dino", true}, HitCase{"dino", false},
                                           HitCase{"Dino(Clone)", false}, HitCase{"Bill", false}),
                         harness::namedBy([](const HitCase& c) {
                             return harness::caseName(c.otherName);
                         }));

TEST_F(HazardTest, AnAltObstacleEndsTheRunLikeAnObstacle) {
    auto& owl = mover<game::AltObstacle>("Owl(Clone)", 9.0f, 0.0f);
    // A score above the stored record makes the record rule visible: 30 has to be written to the
    // prefs when the run ends. The ad board test below sets 50 and expects nothing to be written.
    gc->yourScore = 30;
    touchDino(owl.object());
    EXPECT_TRUE(game::GameControl::gameStopped);
    EXPECT_EQ(w.prefs().getInt("highScore"), 30) << "DinoHit keeps the record rule";
}

TEST_F(HazardTest, TheAdBoardShowsItsAdvertisementAndEndsTheRunWithoutARecord) {
    engine::Object& adHolder = w.object("Ads");
    adHolder.setTag("AdManager");
    auto& ads = adHolder.addComponent<game::AdManager>();
    w.step();
    // Cleared after the step that gets the manager going, so a true value later on can come only
    // from the board being touched.
    ads._hit = false;  // as a challenge leaves it after reading
    gc->yourScore = 50;
    // Makes sure the record starts at 0; otherwise the last check could not tell a skipped write
    // from an older value.
    ASSERT_EQ(w.prefs().getInt("highScore"), 0);

    auto& board = mover<game::AdboardControl>("AdBoard(Clone)", 8.0f, 0.0f);
    touchDino(board.object());

    EXPECT_TRUE(ads._hit);
    EXPECT_TRUE(w.ads().showing());
    EXPECT_EQ(w.ads().placement(), "AdBoardAd");
    EXPECT_TRUE(game::GameControl::gameStopped);
    EXPECT_EQ(w.time().timeScale, 0.0f);
    EXPECT_EQ(w.prefs().getInt("highScore"), 0);
}

TEST_F(HazardTest, TheAdBoardIgnoresAnythingButTheCharacter) {
    engine::Object& adHolder = w.object("Ads");
    adHolder.setTag("AdManager");
    adHolder.addComponent<game::AdManager>();
    const engine::Ref<engine::Object> board =
        mover<game::AdboardControl>("AdBoard(Clone)", 8.0f, 0.0f).object().ref();
    // Placed exactly where the board stands, with a body and a trigger box, so the two overlap in
    // the next step while the character stays away at x -6. It has no RewardControl, so only the
    // board could react to the contact.
    engine::Object& coin = w.object("Coin(Clone)", {8.0f, 2.0f});
    w.floatingBody(coin);
    w.trigger(coin);
    w.step();
    EXPECT_FALSE(w.ads().showing());
    EXPECT_FALSE(game::GameControl::gameStopped);
    ASSERT_FALSE(board.empty());
    EXPECT_FALSE(board->destroyed());
}

// Either the name "Dino" or the tag "Liftboots" is enough, and having both does no harm. The rows
// with "Robin(Clone)" and "Dino2" have neither, so the coin stays and the flag stays down.
struct CoinCase {
    std::string otherName;
    std::string otherTag;
    bool collected;
};

class CoinPickUp : public HazardTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinPickUp, TheCharacterOrTheLiftBootsCollectTheCoin) {
    const CoinCase& c = GetParam();
    dino->setName(c.otherName);
    dino->setTag(c.otherTag);
    auto& coin = mover<game::RewardControl>("Coin(Clone)", 8.0f, 0.0f);
    // Collecting the coin removes it within touchDino(), so the outcome is read from this Ref and
    // from the level's flag, not through `coin`.
    const engine::Ref<engine::Object> coinRef = coin.object().ref();
    touchDino(coin.object());
    EXPECT_EQ(level->_hitCoin, c.collected);
    EXPECT_EQ(coinRef.empty(), c.collected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoinPickUp,
    ::testing::Values(CoinCase{"Dino", "Bill", true},
                      CoinCase{"LiftBoots(Clone)", "Liftboots", true},
                      CoinCase{"Dino", "Liftboots", true}, CoinCase{"Robin(Clone)", "Enemy", false},
                      CoinCase{"Dino2", "Bill", false}),
    harness::namedBy([](const CoinCase& c) { return harness::caseName(c.otherName, c.otherTag); }));

TEST_F(HazardTest, ACoinPassingTheEdgeUntouchedLeavesTheFlagAsItWas) {
    // Both starting values are needed: with false alone, a removal that cleared the flag would
    // look the same as one that left it alone.
    for (const bool before : {false, true}) {
        level->_hitCoin = before;
        auto& coin = mover<game::RewardControl>("Coin(Clone)", -12.9f, -5.0f);
        const engine::Ref<engine::Object> coinRef = coin.object().ref();
        // Each frame moves the coin by -0.1. The first brings it to about -13.0, where rounding
        // decides which side of the edge it is on; the second brings it to about -13.1, which is
        // clearly past it.
        w.step(2);
        EXPECT_TRUE(coinRef.empty());
        EXPECT_EQ(level->_hitCoin, before);
    }
}

TEST_F(HazardTest, TimeScaleZeroFreezesMovementAndTimedRemovals) {
    auto& carrot = mover<game::ObstacleControl>("Carrot(Clone)", 5.0f, -5.0f);
    auto& coin = mover<game::RewardControl>("Coin(Clone)", 6.0f, -5.0f);
    auto& hill = w.object("Hill", {3.0f, -2.0f}).addComponent<game::MoveLeftCycle>();
    hill.moveSpeed = -2.0f;
    const engine::Ref<engine::Object> puff = w.object("Puff").ref();
    puff->addComponent<game::DestroyYourself>();
    const engine::Ref<engine::Object> sparks = w.object("Sparks").ref();
    sparks->addComponent<game::DestroyEmitter>();
    // Gets the timed removals started before time is frozen. The lifetimes below are counted from
    // this frame.
    w.step();

    w.world().setTimeScale(0.0f);
    // The positions are read only while time stands still. After it resumes, the carrot and the
    // coin travel at -5 and pass x -13 in under four seconds, so their references must not be used
    // in the later checks.
    const float carrotX = carrot.transform().position().x;
    const float coinX = coin.transform().position().x;
    const float hillX = hill.transform().position().x;
    w.step(600);  // 12 real seconds
    EXPECT_EQ(carrot.transform().position().x, carrotX);
    EXPECT_EQ(coin.transform().position().x, coinX);
    EXPECT_EQ(hill.transform().position().x, hillX);
    EXPECT_FALSE(puff.empty());
    EXPECT_FALSE(sparks.empty());

    w.world().setTimeScale(1.0f);
    // Frames since the start add up to 95 * 0.02 = 1.9 seconds, then 105 make 2.1, 245 make 4.9
    // and 255 make 5.1. Each limit is bracketed by a tenth of a second on both sides, so rounding
    // in the summed time cannot change the result.
    w.step(95);  // 1.9 scaled seconds of life so far
    EXPECT_FALSE(puff.empty());
    w.step(10);
    EXPECT_TRUE(puff.empty()) << "2 scaled seconds";
    EXPECT_FALSE(sparks.empty());
    w.step(140);
    EXPECT_FALSE(sparks.empty());
    w.step(10);
    EXPECT_TRUE(sparks.empty()) << "5 scaled seconds";
}

TEST_F(HazardTest, TimedRemovalsCountScaledSeconds) {
    const engine::Ref<engine::Object> puff = w.object("Puff").ref();
    puff->addComponent<game::DestroyYourself>();
    w.world().setTimeScale(4.0f);
    // At time scale 4 a frame counts 0.08 seconds. 23 full frames give 1.84, and three more give
    // 26 * 0.08 = 2.08, past the 2 second limit after only about half a second of real time.
    w.step(24);  // started in the first of these frames: 1.84 scaled seconds since
    EXPECT_FALSE(puff.empty());
    w.step(3);
    EXPECT_TRUE(puff.empty());
}

// `expected` is the x after a single frame. From -7.95 at -5 for 0.02 seconds the hill reaches
// -8.05, past the left point, and is put at 8. From -7.75 at -2 for 0.125 seconds it lands exactly
// on -8 and stays there. From -7 at -40 it reaches -12 and still goes to exactly 8, so the
// overshoot of 4 is dropped and not carried over.
struct WrapCase {
    float x;
    float moveSpeed;
    float frameSeconds;
    float left;
    float right;
    float expected;
};

class SceneryWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(SceneryWrap, PassingTheLeftWayPointPlacesItAtTheRightOne) {
    const WrapCase& c = GetParam();
    harness::TestWorld w{harness::WorldSetup::run()};
    engine::Object& hill = w.object("Hill", {c.x, -2.0f});
    auto& cycle = hill.addComponent<game::MoveLeftCycle>();
    cycle.moveSpeed = c.moveSpeed;
    cycle.leftWayPointX = c.left;
    cycle.rightWayPointX = c.right;
    w.stepFrames(1, c.frameSeconds);
    EXPECT_FLOAT_EQ(hill.transform().position().x, c.expected);
    EXPECT_EQ(hill.transform().position().y, -2.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneryWrap,
                         ::testing::Values(WrapCase{-7.95f, -5.0f, 0.02f, -8.0f, 8.0f, 8.0f},
                                           WrapCase{-7.75f, -2.0f, 0.125f, -8.0f, 8.0f, -8.0f},
                                           WrapCase{-7.0f, -40.0f, 0.125f, -8.0f, 8.0f, 8.0f},
                                           WrapCase{-2.9f, -10.0f, 0.02f, -3.0f, 4.5f, 4.5f},
                                           WrapCase{0.0f, -5.0f, 0.02f, -8.0f, 8.0f, -0.1f}),
                         harness::namedBy([](const WrapCase& c) {
                             return harness::caseName("from", c.x, "at", c.moveSpeed);
                         }));

TEST(MoveLeftCycle, TheDefaultSpeedDriftsRightAndNeverWraps) {
    harness::TestWorld w{harness::WorldSetup::run()};
    engine::Object& cloud = w.object("Cloud", {7.9f, 3.0f});
    // No speed or way points are set here, so the component's defaults apply. 100 frames are 2
    // seconds, and a drift of +5 per second takes the cloud from 7.9 to 17.9.
    cloud.addComponent<game::MoveLeftCycle>();
    w.step(100);
    EXPECT_NEAR(cloud.transform().position().x, 7.9f + 5.0f * 2.0f, 1e-3f);
}

TEST(SweetChildoMine, CopiesItsChildAtTheRightEdgeAndKeepsLayersEightAndTenApart) {
    harness::TestWorld w{harness::WorldSetup::run()};
    engine::Object& snail = w.world().createTemplate("Snail");
    // The template at (-3, 4) and the spawner at (2, 2) both differ from the expected (11, 0), so
    // a copy that took over either position would fail the check.
    snail.transform().setPosition({-3.0f, 4.0f});
    auto& spawner = w.object("Spawner", {2.0f, 2.0f}).addComponent<game::SweetChildoMine>();
    spawner.child = engine::Template{snail.ref(), "Snail"};
    w.step();

    const engine::Object* copy = w.find("Snail(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), (Vec2{11.0f, 0.0f}));
    EXPECT_EQ(copy->transform().parent(), nullptr);
    EXPECT_TRUE(w.physics().getIgnoreLayerCollision(8, 10));

    // Turns collisions between the two layers back on by hand. The next frame has to switch them
    // off again, which a setting made only at start-up would not do. Asking with the layers
    // swapped also shows that the pair has no order, and layer 9 shows that the neighbouring pair
    // is left alone.
    w.physics().ignoreLayerCollision(8, 10, false);
    w.step();
    EXPECT_TRUE(w.physics().getIgnoreLayerCollision(10, 8)) << "switched off again every frame";
    EXPECT_FALSE(w.physics().getIgnoreLayerCollision(8, 9));
    w.step(5);
    int copies = 0;
    // Adds 1 for each object with the copy's name, since the comparison yields a bool.
    w.world().forEachObject([&](engine::Object& o) { copies += o.name() == "Snail(Clone)"; });
    EXPECT_EQ(copies, 1) << "one copy, at start-up only";
}

TEST(movetheGrot, TheCopyThatStartedLastIsMovedByThePlatformAxes) {
    harness::TestWorld w{harness::WorldSetup::run()};
    engine::Object& first = w.object("First");
    auto& firstBody = w.floatingBody(first);
    // The two speeds differ so that the final velocity shows whose write came last: 5 would be the
    // first copy's and 2 the second's.
    first.addComponent<game::movetheGrot>().moveSpeed = 5.0f;
    engine::Object& second = w.object("Second");
    auto& secondBody = w.floatingBody(second);
    second.addComponent<game::movetheGrot>().moveSpeed = 2.0f;

    w.input().pressKey("Right");
    w.input().pressKey("Up");
    w.step(60);  // long enough for the smoothed axes to reach 1

    EXPECT_EQ(firstBody.velocity(), (Vec2{0.0f, 0.0f}));
    // Both copies write the shared body; the second one's physics step comes last.
    EXPECT_EQ(secondBody.velocity(), (Vec2{2.0f, 2.0f}));
    // The first copy did work out its own direction, 1 * 5. Its body stands still because the
    // result went to the shared body, where the second copy then overwrote it.
    EXPECT_EQ(first.getComponent<game::movetheGrot>()->dirX, 5.0f);
}

TEST(movetheGrot, TheOnScreenControlsDoNotSteerIt) {
    harness::TestWorld w{harness::WorldSetup::run()};
    engine::Object& grot = w.object("Grot");
    auto& body = w.floatingBody(grot);
    grot.addComponent<game::movetheGrot>();
    // Drives the axis through the on-screen controls instead of a key press. The key test above
    // shows that the platform axes do move the component.
    w.holdAxis("Vertical", 1.0f);
    w.step(30);
    EXPECT_EQ(body.velocity(), (Vec2{0.0f, 0.0f}));
}

class SpeedReadout : public HazardTest {
protected:
    // Runs after the HazardTest constructor, so the world and the level controller are there
    // already. Both text fields are linked before the first frame the readout takes part in.
    SpeedReadout() {
        readout = &w.object("Readout").addComponent<game::SpeedBehavior>();
        readout->speed = engine::refTo(&w.object("Speed").addComponent<engine::Text>());
        readout->world = engine::refTo(&w.object("World").addComponent<engine::Text>());
    }
    game::SpeedBehavior* readout = nullptr;
};

TEST_F(SpeedReadout, ShowsTheTimeScaleAndTheWorldNumber) {
    level->worldNum = 2;
    struct Shown {
        float timeScale;
        const char* text;
    };
    // The number is rounded to two decimals and trailing zeros are dropped: 1.004 shows as 1, 3.0
    // as 3, while 11.05 keeps both digits. The row with 0 also shows that the readout goes on
    // updating while the game is frozen.
    for (const Shown c :
         {Shown{1.5f, "Speed : 1.5"}, Shown{3.0f, "Speed : 3"}, Shown{0.0f, "Speed : 0"},
          Shown{11.05f, "Speed : 11.05"}, Shown{0.6f, "Speed : 0.6"}, Shown{1.004f, "Speed : 1"}}) {
        w.world().setTimeScale(c.timeScale);
        w.step();
        EXPECT_EQ(readout->speed->text, c.text) << "at time scale " << c.timeScale;
    }
    EXPECT_EQ(readout->world->text, "World : 2");
}

// The run's speed-ups add up in floats (1 + 0.05 + 0.05 is 1.0999999); the readout shows the
// speed a player counts.
struct BoostedCase {
    int speedUps;
    const char* text;
};

class SpeedReadoutAfterSpeedUps : public SpeedReadout,
                                  public ::testing::WithParamInterface<BoostedCase> {};

TEST_P(SpeedReadoutAfterSpeedUps, ShowsTheSumRoundedToTheHundredth) {
    gc->_boost = 0.05f;
    gc->timeToBoost = 1.0f;
    // The first speed-up is due one second of unscaled time from now and the others follow at
    // one-second intervals, so the growing time scale does not bring them closer together.
    gc->nextBoost = float(w.time().unscaledTime) + 1.0f;
    // The extra half second ends the wait midway between two speed-ups, so the count is exact: 3
    // gives 3.5 seconds, with increases at about 1, 2 and 3, and 0 stops before the first one.
    w.stepSeconds(float(GetParam().speedUps) + 0.5f);
    // The sum of float steps is compared with a tolerance because it drifts slightly, but the text
    // has to match exactly, as the rounding hides that drift.
    EXPECT_NEAR(w.time().timeScale, 1.0f + 0.05f * float(GetParam().speedUps), 1e-4f);
    EXPECT_EQ(readout->speed->text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedReadoutAfterSpeedUps,
    ::testing::Values(BoostedCase{0, "Speed : 1"}, BoostedCase{1, "Speed : 1.05"},
                      BoostedCase{2, "Speed : 1.1"}, BoostedCase{3, "Speed : 1.15"},
                      BoostedCase{10, "Speed : 1.5"}, BoostedCase{20, "Speed : 2"}),
    harness::namedBy([](const BoostedCase& c) {
        return harness::caseName(c.speedUps, "speed ups");
    }));

TEST(Perce, TheSliderFollowsTheSharedMusicVolume) {
    harness::TestWorld w{harness::WorldSetup::run()};
    engine::Object& holder = w.object("Volume");
    auto& slider = holder.addComponent<engine::Slider>();
    holder.addComponent<game::Perce>().volumeadjuster = engine::refTo(&slider);
    game::VolumeValueChange::musicVolume = 0.35f;
    w.step();
    EXPECT_FLOAT_EQ(slider.value(), 0.35f);
    // Only the shared static value changes here and nothing is called on the component, so the
    // slider can follow only if the value is read again in a later frame.
    game::VolumeValueChange::musicVolume = 0.8f;
    w.step();
    EXPECT_FLOAT_EQ(slider.value(), 0.8f);
}

TEST(Dinopoweredup, HalvesAndRestoresTheAlphaOfTheColourTakenAtStartUp) {
    harness::TestWorld w{harness::WorldSetup::run()};
    engine::Object& dino = w.object("Dino");
    auto& renderer = dino.addComponent<engine::SpriteRenderer>();
    renderer.color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto& power = dino.addComponent<game::Dinopoweredup>();
    // The component copies the renderer's colour at start-up, so the colour has to be set before
    // this frame and the power mode calls have to come after it.
    w.step();

    power.powermodeActivate();
    EXPECT_EQ(renderer.color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    power.powermodeDeactivate();
    EXPECT_EQ(renderer.color, (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));

    // Red is set after the copy was taken, so activating writes the old colour at half alpha and
    // the red is lost. A colour changed during play does not survive a power mode call.
    renderer.color = {1.0f, 0.0f, 0.0f, 1.0f};
    power.powermodeActivate();
    EXPECT_EQ(renderer.color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}))
        << "the colour is the one copied at start-up";
}

}  // namespace
}  // namespace gametest
