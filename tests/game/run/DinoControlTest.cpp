/*
 * Drives a DinoControl in a small physics world and checks its jumps, ducking, footstep loops,
 * jump sounds and contacts. The fixture builds the ground, the sounds, the wallet and the
 * character. Tests then set input or velocity, advance the world by physics steps and read the
 * body, the animator, the audio sources, the wallet or the level controller. Input must be set
 * before the step that is meant to see it, and some sound effects are expected one step after
 * their cause.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationController.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/rewards/Reward.hpp"
#include "game/run/BetterJump.hpp"
#include "game/run/DinoControl.hpp"
#include "game/run/GameControl.hpp"
#include "game/sound/RandomSoundScript.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/worlds/LevelController.hpp"
#include "harness/CaseNames.hpp"
#include "harness/GameFixtures.hpp"
#include "harness/TestWorld.hpp"

namespace gametest {
namespace {

using engine::Vec2;

// The character standing on the ground: mass 1, so the jump force of 750 for one 0.02 s step
// changes its vertical velocity by 15 (before gravity).
class DinoControlTest : public ::testing::Test {
protected:
    // The ground box is 1 high and centred half a unit lower, which puts its top at -3. The
    // character is 1.6 high and centred at -3 + 0.8 = -2.2, so it starts with its feet exactly on
    // the ground.
    static constexpr float kGroundTop = -3.0f;
    static constexpr float kHeight = 1.6f;
    // The velocity gravity adds in one step: -9.81 x 0.02 = -0.1962.
    static constexpr float kGravityStep = -9.81f * harness::TestWorld::kPhysicsStep;

    DinoControlTest() {
        engine::Object& ground = w.object("Ground", {0.0f, kGroundTop - 0.5f});
        ground.addComponent<engine::BoxCollider2D>().setSize({40.0f, 1.0f});

        engine::Object& sounds =
            *w.soundManager(harness::GameFixtures::SoundManagerShape::arrayOnManager(15)).object;
        // Only its contact flags take part here.
        level = &harness::GameFixtures::idleLevelController(w.world());

        wallet = &w.object("Wallet").addComponent<game::Reward>();
        wallet->Soundz = engine::refTo(sounds.getComponent<game::SoundArray>());
        wallet->CoinsText = engine::refTo(&w.object("Coins").addComponent<engine::Text>());

        engine::Object& jumpSound = w.object("JumpSound");
        w.source(jumpSound, "unused");
        jumpSound.addComponent<game::RandomSoundScript>().audioClips = {w.clip("jump")};

        dino = &w.object("Dino", {0.0f, kGroundTop + kHeight / 2.0f});
        dino->setTag("Bill");
        body = &dino->addComponent<engine::Rigidbody2D>();
        dino->addComponent<engine::BoxCollider2D>().setSize({1.0f, kHeight});
        auto controller = std::make_shared<engine::AnimationController>();
        controller->parameters["isDown"] = engine::AnimationController::ParameterKind::Bool;
        anim = &dino->addComponent<engine::Animator>();
        anim->setController(controller);
        control = &dino->addComponent<game::DinoControl>();
        control->Walking = engine::refTo(&w.source(w.object("Steps"), "walk", true));
        control->WalkingLow = engine::refTo(&w.source(w.object("LowSteps"), "walklow", true));
        control->rewardz = engine::refTo(wallet);
        control->randz = engine::refTo(jumpSound.getComponent<game::RandomSoundScript>());
    }

    float vy() const { return body->velocity().y; }
    bool walking() const { return control->Walking->isPlaying(); }
    bool walkingLow() const { return control->WalkingLow->isPlaying(); }

    // Something the character touches on the next physics step.
    void touch(const std::string& name) {
        // The trigger is created over the character, so the contact is found in the single step
        // below. Nothing here removes the object afterwards, so a later call puts another one in
        // the same place.
        engine::Object& other = w.object(name, dino->transform().position());
        w.trigger(other, {0.5f, 0.5f});
        w.step();
    }

    // The pointers below are set in the constructor, refer to objects created in this world and
    // own nothing.
    harness::TestWorld w{harness::WorldSetup::run()};
    game::LevelController* level = nullptr;
    game::Reward* wallet = nullptr;
    engine::Object* dino = nullptr;
    engine::Rigidbody2D* body = nullptr;
    engine::Animator* anim = nullptr;
    game::DinoControl* control = nullptr;
};

// The first step gives 750 / 1 x 0.02 - 0.1962 = 14.8038. Sixty more steps take off 60 x 0.1962 =
// 11.772 and leave about 3.03, so the body is still rising and a second force in the air would
// show as an increase.
TEST_F(DinoControlTest, UpOnTheGroundAddsOneJumpForceAndNoneInTheAir) {
    w.step(3);
    ASSERT_EQ(vy(), 0.0f) << "standing on the ground";

    w.holdAxis("Vertical", 1.0f);
    w.step();
    EXPECT_FLOAT_EQ(vy(), 750.0f / body->mass() * harness::TestWorld::kPhysicsStep + kGravityStep);

    // Up stays held for the whole rise: only gravity acts until the character lands.
    float previous = vy();
    for (int i = 0; i < 60; ++i) {
        w.step();
        EXPECT_LT(vy(), previous) << "no second jump at step " << i;
        previous = vy();
    }
    EXPECT_GT(previous, 0.0f) << "still rising after 1.2 s";
}

// 750 / 2.5 x 0.02 = 6, less 0.1962 of gravity, gives 5.8038. There are no settling steps, so the
// character must count as grounded on its very first step.
TEST_F(DinoControlTest, AHeavierBodyRisesLessFromTheSameForce) {
    body->setMass(2.5f);
    w.holdAxis("Vertical", 1.0f);
    w.step();
    EXPECT_FLOAT_EQ(vy(), 750.0f / 2.5f * harness::TestWorld::kPhysicsStep + kGravityStep);
}

TEST_F(DinoControlTest, HoldingUpJumpsAgainOnlyAfterLanding) {
    w.holdAxis("Vertical", 1.0f);
    int jumps = 0;
    float previous = 0.0f;
    for (int i = 0; i < 200; ++i) {  // 4 s: one rise and fall takes about 3 s
        w.step();
        // Only a jump raises an upward velocity from one step to the next; landing lifts a
        // negative value to zero, which the first condition leaves out. A flight starting at about
        // 14.8 lasts roughly 151 steps, so the second jump falls within the 200 steps and a third
        // would not.
        if (vy() > 0.0f && vy() > previous) ++jumps;
        previous = vy();
    }
    EXPECT_EQ(jumps, 2);
}

TEST_F(DinoControlTest, OnlyAnUpValueOfExactlyOneJumps) {
    // Just short of full input: the character must stay at rest, so Up is no threshold that a
    // nearly full axis can pass.
    w.holdAxis("Vertical", 0.99f);
    w.step(2);
    EXPECT_EQ(vy(), 0.0f);
}

// ducks is the state expected after one step. The limit lies at zero: rising at 0.0001 keeps the
// character upright, while exactly 0 lets it duck. An input of -0.4 is enough for Down, unlike Up,
// which needs the full value.
struct DuckCase {
    float input;
    float verticalVelocity;
    bool ducks;
};

class DuckRule : public DinoControlTest, public ::testing::WithParamInterface<DuckCase> {};

TEST_P(DuckRule, DucksOnlyWithDownPressedAndNotRising) {
    const DuckCase& c = GetParam();
    // Without gravity the body keeps the velocity it is given, so the rule sees the exact value of
    // the case, even one as small as 0.0001.
    body->setGravityScale(0.0f);
    dino->transform().setPosition({0.0f, 5.0f});  // in the air, away from the ground
    body->setVelocity({0.0f, c.verticalVelocity});
    w.holdAxis("Vertical", c.input);
    w.step();
    EXPECT_EQ(control->IsDown, c.ducks);
    EXPECT_EQ(anim->getBool("isDown"), c.ducks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuckRule,
    ::testing::Values(DuckCase{-1.0f, 5.0f, false}, DuckCase{-1.0f, 0.0001f, false},
                      DuckCase{-1.0f, 0.0f, true}, DuckCase{-1.0f, -3.0f, true},
                      DuckCase{-0.4f, -1.0f, true}, DuckCase{0.0f, 0.0f, false},
                      DuckCase{1.0f, -3.0f, false}),
    harness::namedBy([](const DuckCase& c) {
        return harness::caseName("input", c.input, "velocity", c.verticalVelocity);
    }));

TEST_F(DinoControlTest, DownDuringARiseDucksAtTheFirstStepThatIsNoLongerRising) {
    w.holdAxis("Vertical", 1.0f);
    w.step();
    w.holdAxis("Vertical", -1.0f);
    bool sawRisingUpright = false;
    bool ducked = false;
    // The rise starts at about 14.8 and loses 0.1962 a step, so it ends after some 76 steps, well
    // inside the limit of 120. The limit only keeps a character that never ducks from looping
    // forever.
    for (int i = 0; i < 120 && !ducked; ++i) {
        w.step();
        // vlc is the vertical velocity that step's rule saw.
        if (control->vlc > 0.0f) {
            EXPECT_FALSE(control->IsDown) << "ducked while rising at " << control->vlc;
            sawRisingUpright = true;
        } else {
            EXPECT_TRUE(control->IsDown) << "did not duck at " << control->vlc;
            ducked = true;
        }
    }
    // Both flags are checked because the loop would otherwise pass without having seen a rise or a
    // duck.
    EXPECT_TRUE(sawRisingUpright);
    EXPECT_TRUE(ducked);
}

TEST_F(DinoControlTest, DuckingSwapsTheFootstepLoopsOneStepLate) {
    w.step();
    EXPECT_TRUE(walking());
    EXPECT_FALSE(walkingLow());

    w.holdAxis("Vertical", -1.0f);
    w.step();  // ducks now; the loops follow the state of the step before
    EXPECT_TRUE(control->IsDown);
    EXPECT_TRUE(walking());
    EXPECT_FALSE(walkingLow());
    w.step();
    EXPECT_FALSE(walking());
    EXPECT_TRUE(walkingLow());

    // Standing up has the same delay as ducking: IsDown clears on the next step and the loops swap
    // on the one after.
    w.releaseAxis("Vertical");
    w.step();
    EXPECT_FALSE(control->IsDown);
    EXPECT_TRUE(walkingLow());
    w.step();
    EXPECT_TRUE(walking());
    EXPECT_FALSE(walkingLow());
}

TEST_F(DinoControlTest, TheUprightLoopStopsInTheAir) {
    w.step();
    ASSERT_TRUE(walking());
    w.holdAxis("Vertical", 1.0f);
    // The first step launches the character; the second is the first to begin with it in the air.
    w.step(2);
    EXPECT_FALSE(walking());
    EXPECT_FALSE(walkingLow());
}

TEST_F(DinoControlTest, TimeScaleZeroSilencesBothLoopsEveryFrame) {
    w.holdAxis("Vertical", -1.0f);
    w.step(2);
    ASSERT_TRUE(walkingLow());
    w.world().setTimeScale(0.0f);
    w.step();
    EXPECT_FALSE(walking());
    EXPECT_FALSE(walkingLow());
    // Starts the loop by hand while the clock is stopped. It must fall silent again, which shows
    // that the silencing is repeated and not done once when the time scale changes.
    control->Walking->Play();
    w.step();
    EXPECT_FALSE(walking());
}

// The open interval runs from 13 to 15: 13.0 and 15.0 request nothing, while 13.1 and 14.9 do. For
// 14.2, 12.9, 8.0 the first step requests a sound and the second plays it, giving 0, 1, 1.
// Requests are made per step and not per rise, so 14.9, 14.0, 13.1 ends with three sounds. Falling
// at -14 requests none.
struct JumpSoundCase {
    std::vector<float> velocities;  // the vertical velocity seen at each physics step
    std::vector<int> soundsAfter;   // jump sounds played after each step
};

class JumpSound : public DinoControlTest, public ::testing::WithParamInterface<JumpSoundCase> {};

TEST_P(JumpSound, ARiseThroughTheOpenIntervalRequestsOneSoundPlayedOneStepLater) {
    const JumpSoundCase& c = GetParam();
    body->setGravityScale(0.0f);
    dino->transform().setPosition({0.0f, 5.0f});
    // soundsAfter is read with the index of the velocity, so both lists of a case must have the
    // same length.
    for (std::size_t i = 0; i < c.velocities.size(); ++i) {
        // The velocity is written again before each step, so what an earlier step did to the body
        // cannot shift the value under test.
        body->setVelocity({0.0f, c.velocities[i]});
        w.step();
        EXPECT_EQ(w.timesPlayed("jump"), c.soundsAfter[i]) << "after step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, JumpSound,
                         ::testing::Values(JumpSoundCase{{14.2f, 12.9f, 8.0f}, {0, 1, 1}},
                                           JumpSoundCase{{12.9f, 14.2f, 8.0f}, {0, 0, 1}},
                                           JumpSoundCase{{13.0f, 15.0f, 8.0f}, {0, 0, 0}},
                                           JumpSoundCase{{14.9f, 14.0f, 13.1f, 8.0f}, {0, 1, 2, 3}},
                                           JumpSoundCase{{-14.0f, 0.0f}, {0, 0}}),
                         harness::namedBy([](const JumpSoundCase& c) {
                             std::string name = "velocities";
                             for (const float v : c.velocities) name += " " + harness::casePart(v);
                             return harness::caseName(name);
                         }));

TEST_F(DinoControlTest, AShortHopPlaysTheJumpSoundOnceAndAHeldJumpOnEveryStepInTheInterval) {
    dino->addComponent<game::BetterJump>();
    w.holdAxis("Vertical", 1.0f);
    w.step();
    // Up is let go straight after the launch; if it stayed held, the character would jump again on
    // landing and add more sounds.
    w.releaseAxis("Vertical");
    w.step(30);
    EXPECT_EQ(w.timesPlayed("jump"), 1) << "the low-jump gravity crosses the interval at once";

    // The second jump has to start from the ground, so the rest of the hop is waited out and
    // checked.
    w.step(60);  // landed
    ASSERT_EQ(vy(), 0.0f);
    // Holding the button while rising keeps BetterJump from adding its low-jump gravity, so the
    // body slows by plain gravity alone and stays in the interval for many steps.
    w.holdButton("Jump");
    w.holdAxis("Vertical", 1.0f);
    w.step();
    w.releaseAxis("Vertical");
    w.step(30);
    // 14.80 down to 13.03 in steps of 9.81 x 0.02: ten steps inside the interval.
    EXPECT_EQ(w.timesPlayed("jump"), 1 + 10);
}

TEST_F(DinoControlTest, AStoppedGameKeepsTheLastInput) {
    w.holdAxis("Vertical", -1.0f);
    w.step();
    ASSERT_TRUE(control->IsDown);
    // gameStopped is static and not tied to this fixture, so the test itself sets it back to
    // false. That also lets the last step read the released axis and end the duck.
    game::GameControl::gameStopped = true;
    w.releaseAxis("Vertical");
    w.step(3);
    EXPECT_TRUE(control->IsDown);
    game::GameControl::gameStopped = false;
    w.step();
    EXPECT_FALSE(control->IsDown);
}

struct ContactCase {
    std::string name;
    int coins;
    int dimes;
    bool game::LevelController::*flag;  // null when no flag is expected
};

class Contact : public DinoControlTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(Contact, TouchingACopyByItsExactNameActs) {
    const ContactCase& c = GetParam();
    w.step();
    // The wallet's change is compared, not its total, so the amount it starts with does not
    // matter.
    const int coinsBefore = wallet->Coinz;
    touch(c.name);
    EXPECT_EQ(wallet->Coinz - coinsBefore, c.coins);
    EXPECT_EQ(level->_dimehit, c.dimes);
    // Each listed flag is compared with the expected one, so a contact that sets a wrong flag or a
    // second one fails as well. With a null flag all five must stay false.
    for (auto flag : {&game::LevelController::_hitcarrot, &game::LevelController::_hitbeet,
                      &game::LevelController::_hitRobin, &game::LevelController::_hitBear,
                      &game::LevelController::_hitOwl}) {
        EXPECT_EQ(level->*flag, flag == c.flag);
    }
    EXPECT_FALSE(level->_hitCoin) << "the coin's own behaviour reports the pick-up";
}

// The name must match in full, including the suffix and the case of its letters: "Coin" and
// "coin(Clone)" do nothing. "PolarBear(Clone)" and "PBAngry(Clone)" share one flag, and a ten-coin
// adds 10 to the wallet but only one dime.
INSTANTIATE_TEST_SUITE_P(
    Cases, Contact,
    ::testing::Values(ContactCase{"Coin(Clone)", 1, 0, nullptr},
                      ContactCase{"10Coin(Clone)", 10, 1, nullptr},
                      ContactCase{"Coin", 0, 0, nullptr}, ContactCase{"10Coin", 0, 0, nullptr},
                      ContactCase{"coin(Clone)", 0, 0, nullptr},
                      ContactCase{"Carrot(Clone)", 0, 0, &game::LevelController::_hitcarrot},
                      ContactCase{"Beet(Clone)", 0, 0, &game::LevelController::_hitbeet},
                      ContactCase{"Robin(Clone)", 0, 0, &game::LevelController::_hitRobin},
                      ContactCase{"PolarBear(Clone)", 0, 0, &game::LevelController::_hitBear},
                      ContactCase{"PBAngry(Clone)", 0, 0, &game::LevelController::_hitBear},
                      ContactCase{"Owl(Clone)", 0, 0, &game::LevelController::_hitOwl},
                      ContactCase{"Owl", 0, 0, nullptr},
                      ContactCase{"BlueJay(Clone)", 0, 0, nullptr}),
    harness::namedBy([](const ContactCase& c) { return harness::caseName(c.name); }));

TEST_F(DinoControlTest, EveryTenCoinCountsOneDimeAndTheCoinsAddUp) {
    // Stored before the first step so that the wallet starts from 5. The three touches then add 10
    // + 1 + 10 = 21, which makes 26.
    w.prefs().setInt("Coinz", 5);
    w.step();
    touch("10Coin(Clone)");
    touch("Coin(Clone)");
    touch("10Coin(Clone)");
    EXPECT_EQ(wallet->Coinz, 5 + 21);
    EXPECT_EQ(level->_dimehit, 2);
    // One sound for each object touched, whatever its value in coins.
    EXPECT_EQ(w.timesPlayed("sound5"), 3) << "the wallet's pick-up sound";
}

}  // namespace
}  // namespace gametest
