/*
 * Steps a small physics world and compares bodies with values worked out by hand for forces,
 * gravity, body types, resting contact, walls and transforms. The tests build objects with the
 * fixture's helpers, set up the body before the first step and then advance one 0.02 s physics
 * step per frame. Most expected numbers follow from semi-implicit Euler, where velocity changes
 * first and the new velocity moves the body. Checks on resting bodies ask for a vertical velocity
 * of exactly zero, while positions are mostly given a small tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsFixture.hpp"
#include "harness/CaseNames.hpp"

namespace engine::test {
namespace {

// The expected velocity is force / mass x 0.02. For mass 0.5 and force (100, -50) that is (4, -2).
struct ForceCase {
    float mass;
    Vec2 force;
    Vec2 expectedVelocity;
};

class AddForce : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(AddForce, ChangesVelocityByForceOverMassTimesStepForOneStepOnly) {
    const ForceCase c = GetParam();
    Object& o = box("Dino", {0, 0}, {1, 1});
    // Gravity is scaled to 0 so that the force is the only thing changing the velocity.
    Rigidbody2D& b = body(o, BodyType::Dynamic, 0.0f);
    b.setMass(c.mass);
    auto& pusher = o.addComponent<Pusher>();
    pusher.force = c.force;
    // One push only, so the steps after the first show whether the force was cleared.
    pusher.steps = 1;

    step();
    EXPECT_FLOAT_EQ(b.velocity().x, c.expectedVelocity.x);
    EXPECT_FLOAT_EQ(b.velocity().y, c.expectedVelocity.y);
    // Semi-implicit: the position already moves by the new velocity in the same step.
    EXPECT_FLOAT_EQ(o.transform().position().y, c.expectedVelocity.y * kStep);

    // The pusher has run out by now, so a force carried over from the first step would show up as
    // extra speed.
    step(3);
    EXPECT_FLOAT_EQ(b.velocity().x, c.expectedVelocity.x);
    EXPECT_FLOAT_EQ(b.velocity().y, c.expectedVelocity.y);
}

INSTANTIATE_TEST_SUITE_P(Physics, AddForce,
                         ::testing::Values(ForceCase{1.0f, {0, 750}, {0, 15}},
                                           ForceCase{2.0f, {0, 750}, {0, 7.5f}},
                                           ForceCase{0.5f, {100, -50}, {4, -2}}),
                         harness::namedBy([](const ForceCase& c) {
                             return harness::caseName("mass", c.mass, "force", c.force.x,
                                                      c.force.y);
                         }));

// Forces add up until a step uses them: 500 + 250 = 750, which gives a unit mass 750 x 0.02 = 15.
// The second step finds nothing left to apply and the speed stays at 15.
TEST_F(PhysicsTest, ForceAddedBetweenFramesActsInTheNextStepOnly) {
    Object& o = box("Dino", {0, 0}, {1, 1});
    Rigidbody2D& b = body(o, BodyType::Dynamic, 0.0f);
    b.addForce({0, 500});
    b.addForce({0, 250});
    step();
    EXPECT_FLOAT_EQ(b.velocity().y, 15.0f);
    step();
    EXPECT_FLOAT_EQ(b.velocity().y, 15.0f);
}

struct GravityCase {
    Vec2 gravity;
    float gravityScale;
    int steps;
};

class Gravity : public PhysicsTest, public ::testing::WithParamInterface<GravityCase> {};

// For gravity -20, scale 0.5 and 7 steps, a is -10, so the speed ends at -10 x 0.02 x 7 = -1.4.
// The height ends at 2 - 10 x 0.0004 x 28 = 1.888.
TEST_P(Gravity, IntegratesVelocityThenPosition) {
    const GravityCase c = GetParam();
    physics.setGravity(c.gravity);
    Object& o = box("Falling", {1, 2}, {1, 1});
    Rigidbody2D& b = body(o, BodyType::Dynamic, c.gravityScale);
    step(c.steps);

    const float a = c.gravity.y * c.gravityScale;
    const float n = float(c.steps);
    EXPECT_NEAR(b.velocity().y, a * kStep * n, 1e-4f);
    // y_n = y_0 + a dt^2 (1 + 2 + ... + n), the sum semi-implicit Euler builds up.
    EXPECT_NEAR(o.transform().position().y, 2.0f + a * kStep * kStep * n * (n + 1) / 2, 1e-4f);
    // Gravity has no sideways part in these cases, so x must keep its starting value.
    EXPECT_FLOAT_EQ(o.transform().position().x, 1.0f);
}

// Scale 0 must leave the body hanging in place, and scale -1 must make it rise.
INSTANTIATE_TEST_SUITE_P(Physics, Gravity,
                         ::testing::Values(GravityCase{Physics2D::kDefaultGravity, 1.0f, 1},
                                           GravityCase{Physics2D::kDefaultGravity, 1.0f, 10},
                                           GravityCase{Physics2D::kDefaultGravity, 5.0f, 25},
                                           GravityCase{Physics2D::kDefaultGravity, 0.0f, 5},
                                           GravityCase{Physics2D::kDefaultGravity, -1.0f, 4},
                                           GravityCase{{0, -20}, 0.5f, 7}),
                         harness::namedBy([](const GravityCase& c) {
                             return harness::caseName("gravity", c.gravity.x, c.gravity.y, "scale",
                                                      c.gravityScale, c.steps, "steps");
                         }));

struct TypeCase {
    BodyType type;
    Vec2 expectedPosition;
};

class BodyTypes : public PhysicsTest, public ::testing::WithParamInterface<TypeCase> {};

// The three types get the same velocity, push and gravity scale, so any difference in where they
// end comes from the type. At 1 unit/s, ten steps carry a moving body 0.2 along x, and the static
// one ignores even its own velocity.
TEST_P(BodyTypes, OnlyDynamicBodiesFeelGravityAndForcesAndStaticOnesStayPut) {
    Object& o = box("Body", {0, 0}, {1, 1});
    Rigidbody2D& b = body(o, GetParam().type, 5.0f);
    b.setVelocity({1, 0});
    auto& pusher = o.addComponent<Pusher>();
    pusher.force = {0, 750};
    // Pushes in all ten steps, which the 14.019 gained per step in the expected height relies on.
    pusher.steps = 10;
    step(10);
    EXPECT_NEAR(o.transform().position().x, GetParam().expectedPosition.x, 1e-4f);
    EXPECT_NEAR(o.transform().position().y, GetParam().expectedPosition.y, 1e-3f);
}

// Dynamic: vy gains (750 - 5 x 9.81) x 0.02 = 14.019 per step; y = 0.02 x 14.019 x 55.
INSTANTIATE_TEST_SUITE_P(Physics, BodyTypes,
                         ::testing::Values(TypeCase{BodyType::Dynamic, {0.2f, 15.42090f}},
                                           TypeCase{BodyType::Kinematic, {0.2f, 0.0f}},
                                           TypeCase{BodyType::Static, {0.0f, 0.0f}}),
                         harness::namedBy([](const TypeCase& c) {
                             return harness::caseName(engine::bodyTypeName(c.type));
                         }));

// How a body starts out above the floor and what it slides over.
struct RestCase {
    const char* what;
    bool circleBody;
    float gravityScale;
    float dropHeight;  // of the body's bottom above the ground
    float startX;
    float sideSpeed;
    bool seam;  // two floor tiles meeting at x = 0.02
};

class Resting : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

// Game code may compare vertical velocity with zero to tell whether a body stands on the ground,
// so a tiny leftover speed in a single step would already count as a failure.
TEST_P(Resting, BodyOnGroundReadsVerticalVelocityOfExactlyZeroEveryStep) {
    const RestCase c = GetParam();
    if (c.seam) {
        // The tiles are 20 wide and centred at -9.98 and 10.02, so they meet at x = 0.02 with
        // their tops level. A body crossing the joint must not catch on the side of the next tile.
        box("LeftTile", {-10.0f + 0.02f, kGroundTop - 0.5f}, {20, 1});
        box("RightTile", {10.0f + 0.02f, kGroundTop - 0.5f}, {20, 1});
    } else {
        ground();
    }
    // Serves as the circle's radius and as half the box's height of 1.6, so both shapes come to
    // rest with their centre at the same height.
    const float half = 0.8f;
    const Vec2 start{c.startX, kGroundTop + half + c.dropHeight};
    Object& dino = c.circleBody ? circle("Dino", start, half) : box("Dino", start, {1.3f, 1.6f});
    Rigidbody2D& b = body(dino, BodyType::Dynamic, c.gravityScale);
    b.setVelocity({c.sideSpeed, 0});
    auto& probe = dino.addComponent<VelocityProbe>();

    // Six seconds, far longer than the highest drop needs. At 3 units/s the sliding box covers 18
    // units and so stays on the floor, which reaches 20 to each side.
    step(300);
    // Skips the first reading, which is taken before any step has moved the body. It is zero even
    // for a box in mid-air and would pass for a landing.
    const auto landed =
        std::find_if(probe.seen.begin() + 1, probe.seen.end(), [](Vec2 v) { return v.y == 0.0f; });
    ASSERT_NE(landed, probe.seen.end()) << c.what << ": never came to rest";
    // From the landing on, no reading may differ from zero. The message below reads through moving
    // only when the check fails, so it does not touch the end iterator.
    const auto moving = std::find_if(landed, probe.seen.end(), [](Vec2 v) { return v.y != 0.0f; });
    EXPECT_EQ(moving, probe.seen.end())
        << c.what << ": vy " << moving->y << " at step " << (moving - probe.seen.begin());
    EXPECT_EQ(b.velocity().y, 0.0f) << c.what;
    // Sliding keeps its full speed, so resting contact may take away only the part of the velocity
    // that points into the floor.
    EXPECT_FLOAT_EQ(b.velocity().x, c.sideSpeed) << c.what;
    EXPECT_NEAR(dino.transform().position().y, kGroundTop + half, 1e-4f) << c.what;
    EXPECT_NEAR(dino.transform().position().x, c.startX + c.sideSpeed * 300 * kStep, 1e-3f)
        << c.what << ": pushed sideways";
}

// For the last row, the box's left edge is at 0.66 - 0.65 = 0.01, while one step at scale 5 sinks
// a body by 49.05 x 0.0004 = 0.0196. The overlap is therefore narrower than it is deep, and
// pushing out along the shallower side would shove the box sideways.
INSTANTIATE_TEST_SUITE_P(
    Physics, Resting,
    ::testing::Values(RestCase{"standing box", false, 1.0f, 0.0f, 0.0f, 0.0f, false},
                      RestCase{"box dropped", false, 5.0f, 2.0f, 0.0f, 0.0f, false},
                      RestCase{"box dropped from high", false, 5.0f, 6.0f, 0.0f, 0.0f, false},
                      RestCase{"circle dropped", true, 5.0f, 1.5f, -5.5f, 0.0f, false},
                      RestCase{"box sliding", false, 5.0f, 0.5f, 0.0f, 3.0f, false},
                      RestCase{"box sliding over a seam", false, 5.0f, 0.0f, 0.0f, 1.0f, true},
                      // Its left edge is 0.01 over the left tile: less than one step's sinking.
                      RestCase{"box on a sliver of a tile", false, 5.0f, 0.0f, 0.66f, 0.0f, true}),
    harness::namedBy([](const RestCase& c) { return harness::caseName(c.what); }));

TEST_F(PhysicsTest, HeldJumpFromTheGroundRisesAboutTwoPointThreeUnitsAndLandsAtRest) {
    ground();
    Object& dino = box("Dino", {-5.5f, kGroundTop + 0.8f}, {1.3f, 1.6f});
    Rigidbody2D& b = body(dino, BodyType::Dynamic, 5.0f);
    // Lets the contact settle first, so that restY is the true resting height and not the starting
    // one.
    step(5);
    const float restY = dino.transform().position().y;
    auto& pusher = dino.addComponent<Pusher>();
    pusher.force = {0, 750};
    pusher.steps = 1;

    float top = restY;
    int airborne = 0;
    for (int i = 0; i < 100; ++i) {
        step();
        top = std::max(top, dino.transform().position().y);
        // Works as a count of steps off the ground because a resting body reads exactly zero.
        if (b.velocity().y != 0.0f) ++airborne;
    }
    // The push leaves 14.019 units/s after its step, and each later step takes off 0.981. Adding
    // up the 15 rising steps gives about 2.15, which is inside the tolerance.
    EXPECT_NEAR(top - restY, 2.3f, 0.2f);
    // Up and down at 49 units/s/s from about 15 units/s takes about 0.6 s.
    EXPECT_NEAR(airborne * kStep, 0.6f, 0.05f);
    // After two seconds in total the jump is long over, and the body must be back at the same
    // height with no speed left.
    EXPECT_EQ(b.velocity().y, 0.0f);
    EXPECT_NEAR(dino.transform().position().y, restY, 1e-4f);
}

struct SupportCase {
    const char* what;
    // Picks the floor to build. Bodiless needs no branch in the test, since a floor without a body
    // is what the helpers create.
    enum Kind { Bodiless, StaticBody, KinematicBody, Trigger, IgnoredLayers, CircleFloor } kind;
    bool holds;
};

class Support : public PhysicsTest, public ::testing::WithParamInterface<SupportCase> {};

TEST_P(Support, DynamicBodyRestsOnlyOnSolidCollidersItsLayerCollidesWith) {
    const SupportCase c = GetParam();
    // Both shapes have their top at y = 0: the circle reaches from its centre at -10 up by 10, the
    // box from -0.5 up by 0.5. The crate should therefore rest at 0.5 whichever floor it lands on.
    Object& floor = c.kind == SupportCase::CircleFloor
                        ? circle("Floor", {0, -10}, 10.0f)
                        : box("Floor", {0, -0.5f}, {10, 1}, c.kind == SupportCase::Trigger);
    if (c.kind == SupportCase::StaticBody) body(floor, BodyType::Static);
    if (c.kind == SupportCase::KinematicBody) body(floor, BodyType::Kinematic);
    Object& crate = box("Crate", {0, 1}, {1, 1});
    Rigidbody2D& b = body(crate, BodyType::Dynamic, 5.0f);
    if (c.kind == SupportCase::IgnoredLayers) {
        crate.setLayer(8);
        floor.setLayer(9);
        // The layers are passed in the opposite order to crate and floor, so the rule has to hold
        // for the pair whichever comes first.
        physics.ignoreLayerCollision(9, 8, true);
    }
    step(50);
    if (c.holds) {
        EXPECT_EQ(b.velocity().y, 0.0f) << c.what;
        EXPECT_NEAR(crate.transform().position().y, 0.5f, 1e-4f) << c.what;
    } else {
        // One second of free fall at scale 5 covers about 25 units, so a crate that is not held
        // ends well below this limit.
        EXPECT_LT(crate.transform().position().y, -2.0f) << c.what;
    }
    // Compared exactly: the landing may not shift the floor at all, even when it has a body.
    EXPECT_EQ(floor.transform().position().y, c.kind == SupportCase::CircleFloor ? -10.0f : -0.5f)
        << c.what << ": the floor was pushed";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, Support,
    ::testing::Values(SupportCase{"collider without a body", SupportCase::Bodiless, true},
                      SupportCase{"static body", SupportCase::StaticBody, true},
                      SupportCase{"kinematic body", SupportCase::KinematicBody, true},
                      SupportCase{"circle floor", SupportCase::CircleFloor, true},
                      SupportCase{"trigger", SupportCase::Trigger, false},
                      SupportCase{"ignored layers", SupportCase::IgnoredLayers, false}),
    harness::namedBy([](const SupportCase& c) { return harness::caseName(c.what); }));

// The wall's near face is at 2 - 0.5 = 1.5, so a unit crate stops with its centre at 1.0. Contact
// removes the x speed alone, and the fall goes on gaining 9.81 x 0.02 per step through all 20
// steps.
TEST_F(PhysicsTest, WallStopsTheBodyAlongXAndLeavesItsFallAlone) {
    box("Wall", {2.0f, 0.0f}, {1, 20});
    Object& crate = box("Crate", {0, 0}, {1, 1});
    Rigidbody2D& b = body(crate, BodyType::Dynamic, 1.0f);
    b.setVelocity({10, 0});
    step(20);
    EXPECT_EQ(b.velocity().x, 0.0f);
    EXPECT_NEAR(crate.transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.velocity().y, -9.81f * kStep * 20, 1e-3f);
}

struct AwayCase {
    const char* what;
    Vec2 position;  // of a unit crate sunk into the floor or the wall, deeper than one step
    Vec2 velocity;
};

class MovingAway : public PhysicsTest, public ::testing::WithParamInterface<AwayCase> {};

// Pushing a body out of an overlap must not cancel a velocity that already leads away from the
// surface or along it. Gravity is off, so the velocity has to come back exactly as it was set.
TEST_P(MovingAway, BodyPushedOutWhileMovingAwayKeepsItsVelocity) {
    box("Floor", {0, -0.5f}, {10, 1});
    box("Wall", {5.5f, 5}, {1, 9});
    Object& crate = box("Crate", GetParam().position, {1, 1});
    Rigidbody2D& b = body(crate, BodyType::Dynamic, 0.0f);
    b.setVelocity(GetParam().velocity);
    step();
    EXPECT_EQ(b.velocity(), GetParam().velocity) << GetParam().what;
}

// The crates still overlap after moving for one step, so they do need pushing out. The rising one
// starts 0.3 deep and moves 0.1, and the one at the wall starts 0.1 deep and moves 0.06.
INSTANTIATE_TEST_SUITE_P(Physics, MovingAway,
                         ::testing::Values(AwayCase{"rising out of the floor", {0, 0.2f}, {0, 5}},
                                           AwayCase{"leaving the wall", {4.6f, 5}, {-3, 0}},
                                           AwayCase{"sliding along the floor", {0, 0.2f}, {2, 0}}),
                         harness::namedBy([](const AwayCase& c) {
                             return harness::caseName(c.what);
                         }));

// A position set from outside must replace the one physics worked with: the next step adds 0.02 to
// the new x of 5 instead of pulling the body back to its old path.
TEST_F(PhysicsTest, BodyMovedByItsTransformGoesOnFromTheNewPosition) {
    Object& o = box("Dino", {0, 0}, {1, 1});
    Rigidbody2D& b = body(o, BodyType::Dynamic, 0.0f);
    b.setVelocity({1, 0});
    step(2);
    o.transform().setPosition({5, 5});
    step();
    EXPECT_FLOAT_EQ(o.transform().position().x, 5.0f + kStep);
    EXPECT_FLOAT_EQ(o.transform().position().y, 5.0f);
}

// Velocity is in world units, so ten steps at -1 move the child by -0.2 in the world. Under a
// parent scaled by 2 that has to be stored as a local change of -0.1.
TEST_F(PhysicsTest, BodyUnderAParentMovesInWorldSpace) {
    Object& holder = t.create("Holder");
    holder.transform().setPosition({10, 0});
    holder.transform().setLocalScale({2, 2});
    Object& o = box("Child", {10, 0}, {1, 1}, false, &holder.transform());
    body(o, BodyType::Kinematic).setVelocity({0, -1});
    step(10);
    EXPECT_NEAR(o.transform().position().y, -0.2f, 1e-5f);
    EXPECT_NEAR(o.transform().localPosition().y, -0.1f, 1e-5f);
}

TEST_F(PhysicsTest, TimeScaleZeroRunsNoPhysicsStep) {
    ground();
    Object& o = box("Dino", {0, 2}, {1, 1});
    Rigidbody2D& b = body(o, BodyType::Dynamic, 5.0f);
    b.setVelocity({1, 1});
    // Added before time stops, so the force has to wait through the frozen frames.
    b.addForce({0, 750});
    t.world().setTimeScale(0.0f);
    t.stepFrames(30, harness::TestWorld::kFrame);
    EXPECT_EQ(o.transform().position(), (Vec2{0, 2}));
    EXPECT_EQ(b.velocity(), (Vec2{1, 1}));

    t.world().setTimeScale(1.0f);
    step();
    // The first step after the pause applies the kept force together with gravity: 1 + (750 -
    // 49.05) x 0.02 = 15.019. Had the force been dropped or applied once per frozen frame, this
    // would not match.
    EXPECT_NEAR(b.velocity().y, 1.0f + (750.0f - 9.81f * 5.0f) * kStep, 1e-5f);
}

}  // namespace
}  // namespace engine::test
