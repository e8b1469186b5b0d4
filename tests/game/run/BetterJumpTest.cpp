/*
 * Checks the extra gravity that BetterJump adds to a body's vertical velocity during one frame.
 * Each case sets both multipliers, the global gravity, the button and a starting velocity, runs a
 * single frame of the given length and compares the new velocity. A separate test stops the clock
 * and expects no change over several steps.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.hpp"
#include "game/run/BetterJump.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace gametest {
namespace {

struct GravityCase {
    float verticalVelocity;
    bool jumpHeld;
    float fallMultiplier;
    float lowJumpMultiplier;
    float gravity;
    float frameSeconds;
    float expected;
};

class BetterJumpGravity : public ::testing::TestWithParam<GravityCase> {};

// Physics gravity is kept off the body (gravity scale 0), so only BetterJump changes the
// velocity; it still reads the global gravity.
TEST_P(BetterJumpGravity, AddsExtraGravityForTheFrame) {
    const GravityCase& c = GetParam();
    harness::TestWorld w{harness::WorldSetup::run()};
    w.physics().setGravity({0.0f, c.gravity});
    engine::Object& dino = w.object("Dino", {0.0f, 5.0f});
    engine::Rigidbody2D& body = w.floatingBody(dino);
    auto& jump = dino.addComponent<game::BetterJump>();
    jump.fallMultiplier = c.fallMultiplier;
    jump.lowJumpMultiplier = c.lowJumpMultiplier;
    if (c.jumpHeld) w.holdButton("Jump");
    body.setVelocity({1.25f, c.verticalVelocity});

    w.stepFrames(1, c.frameSeconds);

    EXPECT_FLOAT_EQ(body.velocity().y, c.expected);
    // The sideways speed starts above zero so that a component overwriting the whole vector would
    // be noticed.
    EXPECT_EQ(body.velocity().x, 1.25f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BetterJumpGravity,
    ::testing::Values(
        // falling: (fallMultiplier - 1) x g x dt
        GravityCase{-2.0f, false, 2.5f, 7.0f, -9.81f, 0.02f, -2.0f - 1.5f * 9.81f * 0.02f},
        GravityCase{-2.0f, true, 2.5f, 7.0f, -9.81f, 0.02f, -2.0f - 1.5f * 9.81f * 0.02f},
        GravityCase{-2.0f, false, 4.0f, 7.0f, -9.81f, 0.05f, -2.0f - 3.0f * 9.81f * 0.05f},
        // rising without the button: lowJumpMultiplier x g x dt, 7 and not 6
        GravityCase{3.0f, false, 2.5f, 7.0f, -9.81f, 0.02f, 3.0f - 7.0f * 9.81f * 0.02f},
        GravityCase{3.0f, false, 2.5f, 2.0f, -20.0f, 0.02f, 3.0f - 2.0f * 20.0f * 0.02f},
        // rising with the button held, and standing: nothing changes
        GravityCase{3.0f, true, 2.5f, 7.0f, -9.81f, 0.02f, 3.0f},
        GravityCase{0.0f, false, 2.5f, 7.0f, -9.81f, 0.02f, 0.0f}),
    harness::namedBy([](const GravityCase& c) {
        const float v = c.verticalVelocity;
        // The sign of the velocity picks the first word. The multipliers, gravity and frame length
        // follow because several cases share the same motion and button state, and test names must
        // be unique.
        return harness::caseName(v < 0.0f   ? "falling"
                                 : v > 0.0f ? "rising"
                                            : "standing",
                                 c.jumpHeld ? "held" : "let go", "fall", c.fallMultiplier,
                                 "low jump", c.lowJumpMultiplier, "gravity", c.gravity, "dt",
                                 c.frameSeconds);
    }));

TEST(BetterJump, AStoppedClockAddsNothing) {
    harness::TestWorld w{harness::WorldSetup::run()};
    engine::Object& dino = w.object("Dino", {0.0f, 5.0f});
    engine::Rigidbody2D& body = w.floatingBody(dino);
    dino.addComponent<game::BetterJump>();
    // A falling speed is used because the cases above expect a change for it when the clock runs;
    // a body at rest would prove nothing.
    body.setVelocity({0.0f, -4.0f});
    w.world().setTimeScale(0.0f);
    w.step(5);
    EXPECT_EQ(body.velocity().y, -4.0f);
}

}  // namespace
}  // namespace gametest
