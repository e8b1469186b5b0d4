/*
 * Steps a small play world frame by frame around one finish line and reads back positions,
 * animator states, stored levels and surviving objects. The fixture builds the player and the
 * level controller first; place() then adds the post, whose first frame already sounds the drum
 * roll and picks up the player. A crossing passes from the post to the level controller, which
 * raises its level and saves it under the world's name, so tests read both values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/worlds/GoalPostControl.hpp"
#include "game/worlds/LevelComponents.hpp"
#include "game/worlds/LevelController.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

using game::GoalPostControl;

// A finish line placed in a scene with the player, the level controller and the sounds.
class FinishLinePost : public ::testing::Test {
protected:
    harness::TestWorld w{harness::WorldSetup::play()};
    game::LevelController* lc = nullptr;
    engine::Object* dino = nullptr;
    engine::Animator* anim = nullptr;
    engine::Object* post = nullptr;
    GoalPostControl* gp = nullptr;

    void SetUp() override {
        w.registerGroupOnce("GoalPostControl", &game::registerLevelComponents);
        w.registerOnce<engine::AudioSource>("AudioSource");
        w.world().addSystem(std::make_unique<engine::Physics2D>());
        w.soundManager(harness::GameFixtures::SoundManagerShape::clicksOnly());

        engine::Object& level = w.create("LevelControl");
        level.setTag("LevelController");
        lc = &level.addComponent<game::LevelController>();
        // The stored level uses this same name as its key, so the controller comes up at level 2
        // and a crossing has to give 3.
        lc->world = "Tundra";
        w.prefs().setInt("Tundra", 2);

        dino = &w.create("Dino");
        dino->setTag("Bill");
        anim = &dino->addComponent<engine::Animator>();
        anim->setController(harness::GameFixtures::celebration());
    }

    // The speed is set before any frame is stepped, so the first movement already uses it.
    // Negative speeds scroll left, and 0 holds the post still for tests of distance or contact.
    void place(engine::Vec2 at, float speed) {
        post = &w.create("Finishline(Clone)");
        post->transform().setPosition(at);
        gp = &post->addComponent<GoalPostControl>();
        gp->moveSpeed = speed;
    }
};

TEST_F(FinishLinePost, PlaysTheDrumRollWhenPlaced) {
    place({10.0f, 0.0f}, -5.0f);
    w.stepFrames(1);
    EXPECT_EQ(w.clipsPlayedBy("SoundManager"), std::vector<std::string>{"drumroll"});
    EXPECT_EQ(gp->Zorvin.get(), dino);
}

TEST_F(FinishLinePost, ScrollsByScaledTimeAndRemovesItselfPastMinusThirteen) {
    w.world().setTimeScale(2.0f);
    place({0.0f, 1.0f}, -6.0f);
    w.stepSeconds(0.5f);
    // Speed -6 at time scale 2 covers 12 units per second, so half a second ends near -6; the
    // tolerance of 0.21 allows about 0.0175 s of travel.
    EXPECT_NEAR(post->transform().position().x, -6.0f, 0.21f);
    EXPECT_FLOAT_EQ(post->transform().position().y, 1.0f);
    w.stepSeconds(0.5f);
    EXPECT_NE(w.find("Finishline(Clone)"), nullptr) << "at -12 it is still there";
    // A further 0.1 s carries it 1.2 units on, to about -13.2, which is past the limit.
    w.stepSeconds(0.1f);
    EXPECT_EQ(w.find("Finishline(Clone)"), nullptr);
    EXPECT_EQ(lc->level, 2) << "a missed finish line changes nothing";
    EXPECT_EQ(w.prefs().getInt("Tundra"), 2);
}

TEST_F(FinishLinePost, StandsStillWhileTheRunIsStopped) {
    place({5.0f, 0.0f}, -5.0f);
    w.stepFrames(1);
    w.world().setTimeScale(0.0f);
    const float x = post->transform().position().x;
    w.stepSeconds(2.0f);
    EXPECT_FLOAT_EQ(post->transform().position().x, x);
}

struct GapCase {
    float gap;
    bool celebrates;
};

class FinishLineCelebration : public FinishLinePost,
                              public ::testing::WithParamInterface<GapCase> {};

TEST_P(FinishLineCelebration, FiresWinningOnlyFromSevenPointSevenToEight) {
    // The player stands off the origin so that the post's own x can't pass for the distance: a gap
    // of 7.85 puts the post at 4.85, and -7.8 puts it at -10.8.
    dino->transform().setPosition({-3.0f, 0.0f});
    place({-3.0f + GetParam().gap, 0.0f}, 0.0f);
    w.stepFrames(2);
    EXPECT_EQ(anim->currentState(), GetParam().celebrates ? "win" : "run");
}

INSTANTIATE_TEST_SUITE_P(
    Table, FinishLineCelebration,
    ::testing::Values(GapCase{7.6f, false}, GapCase{7.7f, true}, GapCase{7.85f, true},
                      GapCase{8.0f, true}, GapCase{8.1f, false}, GapCase{-7.8f, true}),
    harness::namedBy([](const GapCase& c) { return harness::caseName("gap", c.gap); }));

TEST_F(FinishLinePost, ThePlaneDistanceCountsBothAxes) {
    // Neither offset alone lies between 7.7 and 8; only the root of 36 + 25 does.
    dino->transform().setPosition({0.0f, 0.0f});
    place({6.0f, 5.0f}, 0.0f);  // 7.81 away
    w.stepFrames(2);
    EXPECT_EQ(anim->currentState(), "win");
}

TEST_F(FinishLinePost, NoEnemySurvivesAFrameWhileItIsInTheScene) {
    place({10.0f, 0.0f}, -5.0f);
    // One frame runs first, so the enemies arrive while the post is already at work. The coin gets
    // no enemy tag and must survive.
    w.stepFrames(1);
    for (const char* name : {"Owl(Clone)", "PolarBear(Clone)"}) w.create(name).setTag("Enemy");
    w.create("Coin(Clone)");
    w.stepFrames(1);
    EXPECT_EQ(w.find("Owl(Clone)"), nullptr);
    EXPECT_EQ(w.find("PolarBear(Clone)"), nullptr);
    EXPECT_NE(w.find("Coin(Clone)"), nullptr);
}

struct ContactCase {
    const char* name;
    const char* tag;
    bool crosses;
};

class FinishLineContact : public FinishLinePost,
                          public ::testing::WithParamInterface<ContactCase> {};

TEST_P(FinishLineContact, TheDinoTheLiftBootsAndTheBubbleCrossIt) {
    const ContactCase c = GetParam();
    place({10.0f, 0.0f}, 0.0f);
    w.stepFrames(1);
    engine::Object& other = w.create(c.name);
    other.setTag(c.tag);
    auto& collider = other.addComponent<engine::BoxCollider2D>();
    // Called directly, without physics, so each row tests only which objects count. The last row
    // has a dino-like name but no matching tag.
    gp->OnTriggerEnter2D(collider);
    EXPECT_EQ(lc->level, c.crosses ? 3 : 2);
    EXPECT_EQ(w.prefs().getInt("Tundra"), c.crosses ? 3 : 2);
    EXPECT_EQ(post->destroyed(), c.crosses);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FinishLineContact,
    ::testing::Values(ContactCase{"Dino", "Bill", true}, ContactCase{"Boots", "Liftboots", true},
                      ContactCase{"Bubble", "bubble", true},
                      ContactCase{"Carrot(Clone)", "Enemy", false},
                      ContactCase{"Dino(Clone)", "Untagged", false}),
    harness::namedBy([](const ContactCase& c) { return harness::caseName(c.name, c.tag); }));

TEST_F(FinishLinePost, RunningIntoThePlayerRaisesTheLevelOnce) {
    lc->level = 2;
    auto& body = dino->addComponent<engine::Rigidbody2D>();
    body.setBodyType(engine::BodyType::Kinematic);
    dino->addComponent<engine::BoxCollider2D>();
    // From 3, at 5 units per second, the post gets no further than -2 in this second, far from
    // -13, so its disappearance must come from the crossing. A repeated crossing would show as a
    // level above 3.
    place({3.0f, 0.0f}, -5.0f);
    post->addComponent<engine::BoxCollider2D>().setTrigger(true);
    w.stepSeconds(1.0f);
    EXPECT_EQ(lc->level, 3);
    EXPECT_EQ(w.prefs().getInt("Tundra"), 3);
    EXPECT_EQ(w.find("Finishline(Clone)"), nullptr);
}

}  // namespace
