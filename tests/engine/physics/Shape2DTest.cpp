/*
 * Checks the 2D collision geometry with three tables of cases, each run by one parameterized test.
 * The first two work on bare shapes: whether a pair overlaps, then which vector moves one shape
 * out of the other. The third goes through an object with a collider, because there the shape is
 * derived from transform, offset and size. A new case is one more table row, and its text serves
 * both as test name and as failure message.
 */
#include <gtest/gtest.h>

#include <optional>

#include "PhysicsFixture.hpp"
#include "engine/physics/Shape2D.hpp"
#include "harness/CaseNames.hpp"

namespace engine::test {
namespace {

// Lets a table row read as center and half size: {0, 0} with {1, 1} spans -1 to 1 on both axes.
Shape2D box(Vec2 center, Vec2 halfSize) {
    return Shape2D::box(center, halfSize);
}
Shape2D circle(Vec2 center, float radius) {
    return Shape2D::circle(center, radius);
}

struct OverlapCase {
    const char* what;
    Shape2D a;
    Shape2D b;
    bool overlaps;
};

class ShapeOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlap, AgreesBothWaysAndTouchingIsNotOverlapping) {
    const OverlapCase c = GetParam();
    EXPECT_EQ(c.a.overlaps(c.b), c.overlaps) << c.what;
    // Circle against box and box against circle are separate questions to the shape, and the two
    // answers must not disagree.
    EXPECT_EQ(c.b.overlaps(c.a), c.overlaps) << c.what << " (swapped)";
    // Touching shapes must give an empty optional here, not a move of length zero.
    EXPECT_EQ(c.a.separationFrom(c.b).has_value(), c.overlaps) << c.what;
}

// The rows sit close to the limit. Touching boxes have centers 2 apart and half sizes adding up to
// 2, so no depth is left. The circle at {1.8, 1.8} starts at 0.8 on both axes, inside the box's
// range by bounds alone, but the corner {1, 1} is sqrt(0.64 + 0.64) = 1.13 away, more than its
// radius of 1. The small circle crosses no edge and must count by containment.
INSTANTIATE_TEST_SUITE_P(
    Physics, ShapeOverlap,
    ::testing::Values(
        OverlapCase{"boxes overlapping", box({0, 0}, {1, 1}), box({1.5f, 0.5f}, {1, 1}), true},
        OverlapCase{"boxes touching", box({0, 0}, {1, 1}), box({2, 0}, {1, 1}), false},
        OverlapCase{"boxes level in x, apart in y", box({0, 0}, {1, 1}), box({0, 2.5f}, {1, 1}),
                    false},
        OverlapCase{"circles overlapping", circle({0, 0}, 1), circle({1.9f, 0}, 1), true},
        OverlapCase{"circles touching", circle({0, 0}, 1), circle({0, 2}, 1), false},
        OverlapCase{"circle by a box corner, inside its bounds", box({0, 0}, {1, 1}),
                    circle({1.8f, 1.8f}, 1), false},
        OverlapCase{"circle over a box edge", box({0, 0}, {1, 1}), circle({1.5f, 0}, 0.6f), true},
        OverlapCase{"small circle inside a box", box({0, 0}, {2, 2}), circle({0.5f, 0.5f}, 0.1f),
                    true}),
    harness::namedBy([](const OverlapCase& c) { return harness::caseName(c.what); }));

struct SeparationCase {
    const char* what;
    Shape2D moving;
    Shape2D fixed;
    // The vector to add to the center of the moving shape; the fixed one stays where it is.
    Vec2 expected;
};

class ShapeSeparation : public ::testing::TestWithParam<SeparationCase> {};

TEST_P(ShapeSeparation, IsTheShortestWayOutAndExactlyAlongAnAxisWhereItShouldBe) {
    const SeparationCase c = GetParam();
    const std::optional<Vec2> move = c.moving.separationFrom(c.fixed);
    // Stops the test on an empty optional, since the lines below dereference it.
    ASSERT_TRUE(move) << c.what;
    EXPECT_NEAR(move->x, c.expected.x, 1e-5f) << c.what;
    EXPECT_NEAR(move->y, c.expected.y, 1e-5f) << c.what;
    // A push straight up must be exactly vertical, or a resting body would creep sideways.
    if (c.expected.x == 0.0f) {
        EXPECT_EQ(move->x, 0.0f) << c.what;
    }
    if (c.expected.y == 0.0f) {
        EXPECT_EQ(move->y, 0.0f) << c.what;
    }
    // Applies the answer and asks again. Rounding may leave a sliver of overlap, so a remaining
    // move shorter than 1e-5 passes too.
    Shape2D moved = c.moving;
    moved.center += *move;
    const std::optional<Vec2> left = moved.separationFrom(c.fixed);
    EXPECT_TRUE(!left || left->length() < 1e-5f) << c.what << ": still overlapping after the move";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ShapeSeparation,
    ::testing::Values(
        SeparationCase{"box sunk into a floor",
                       box({3, 0.9f}, {0.5f, 0.5f}),
                       box({0, 0}, {10, 0.5f}),
                       {0, 0.1f}},
        SeparationCase{"box below a ceiling",
                       box({0, -0.95f}, {0.5f, 0.5f}),
                       box({0, 0}, {10, 0.5f}),
                       {0, -0.05f}},
        SeparationCase{"box pressed into a wall",
                       box({-0.9f, 2}, {0.5f, 0.5f}),
                       box({0, 0}, {0.5f, 10}),
                       {-0.1f, 0}},
        SeparationCase{"equal depths go up",
                       box({0.9f, 0.9f}, {0.5f, 0.5f}),
                       box({0, 0}, {0.5f, 0.5f}),
                       {0, 0.1f}},
        SeparationCase{
            "circle on a floor", circle({2, 0.9f}, 0.5f), box({0, 0}, {10, 0.5f}), {0, 0.1f}},
        SeparationCase{"circle centre inside a floor",
                       circle({0, 0.4f}, 0.2f),
                       box({0, 0}, {10, 0.5f}),
                       {0, 0.3f}},
        SeparationCase{
            "box on a big circle", box({0, 10.4f}, {0.5f, 0.5f}), circle({0, 0}, 10), {0, 0.1f}},
        SeparationCase{"circle on a circle", circle({0, 1.5f}, 1), circle({0, 0}, 1), {0, 0.5f}},
        SeparationCase{"circle at a box corner",
                       circle({0.6f, 0.6f}, 0.2f),
                       box({0, 0}, {0.5f, 0.5f}),
                       {0.0414214f, 0.0414214f}}),
    harness::namedBy([](const SeparationCase& c) { return harness::caseName(c.what); }));

struct WorldShapeCase {
    const char* what;
    bool isCircle;
    Vec2 parentScale;
    Vec2 localScale;
    float rotation;
    Vec2 offset;
    Vec2 size;  // a circle's radius in x
    // From here on the expected result in world space; the fields above are the input.
    Vec2 center;
    Vec2 halfSize;
};

// PhysicsTest already brings the gtest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class ColliderWorldShape : public PhysicsTest,
                           public ::testing::WithParamInterface<WorldShapeCase> {};

TEST_P(ColliderWorldShape, ComesFromWorldPositionAndLossyScaleWithoutRotation) {
    const WorldShapeCase c = GetParam();
    Object& parent = t.create("Parent");
    parent.transform().setLocalScale(c.parentScale);
    Object& o = t.create("Part", &parent.transform());
    o.transform().setLocalScale(c.localScale);
    // A world position: even under a scaled parent the object stands at {1, 2}, which the expected
    // centers build on.
    o.transform().setPosition({1, 2});
    o.transform().setLocalRotation(c.rotation);
    Collider2D* collider = nullptr;
    if (c.isCircle) {
        auto& circleCollider = o.addComponent<CircleCollider2D>();
        circleCollider.setRadius(c.size.x);
        collider = &circleCollider;
    } else {
        auto& boxCollider = o.addComponent<BoxCollider2D>();
        boxCollider.setSize(c.size);
        collider = &boxCollider;
    }
    collider->setOffset(c.offset);
    const Shape2D shape = collider->worldShape();
    EXPECT_EQ(shape.kind, c.isCircle ? Shape2D::Kind::Circle : Shape2D::Kind::Box) << c.what;
    EXPECT_NEAR(shape.center.x, c.center.x, 1e-5f) << c.what;
    EXPECT_NEAR(shape.center.y, c.center.y, 1e-5f) << c.what;
    EXPECT_NEAR(shape.halfSize.x, c.halfSize.x, 1e-5f) << c.what;
    EXPECT_NEAR(shape.halfSize.y, c.halfSize.y, 1e-5f) << c.what;
}

// Parent and local scale multiply, then apply to offset and size: {2, 2} times {0.5, 1} is {1, 2},
// so offset {1, 1} moves the center from {1, 2} to {2, 4}. A negative scale flips the offset but
// leaves the half size positive. Rotation turns neither the box nor its offset. A circle uses the
// larger absolute scale, 0.5 * 3 = 1.5, in both half sizes.
INSTANTIATE_TEST_SUITE_P(
    Physics, ColliderWorldShape,
    ::testing::Values(
        WorldShapeCase{"box", false, {1, 1}, {1, 1}, 0, {0, 0.5f}, {2, 4}, {1, 2.5f}, {1, 2}},
        WorldShapeCase{
            "scaled box", false, {1, 1}, {2, 3}, 0, {0, 0.5f}, {2, 4}, {1, 3.5f}, {2, 6}},
        WorldShapeCase{
            "scale from the parent", false, {2, 2}, {0.5f, 1}, 0, {1, 1}, {2, 2}, {2, 4}, {1, 2}},
        WorldShapeCase{
            "mirrored box", false, {1, 1}, {-1, 1}, 0, {0.5f, 0}, {2, 4}, {0.5f, 2}, {1, 2}},
        WorldShapeCase{"turned box stays upright",
                       false,
                       {1, 1},
                       {1, 1},
                       90,
                       {0.5f, 0},
                       {2, 4},
                       {1.5f, 2},
                       {1, 2}},
        WorldShapeCase{"circle takes the larger scale",
                       true,
                       {1, 1},
                       {2, -3},
                       0,
                       {0, 0},
                       {0.5f, 0},
                       {1, 2},
                       {1.5f, 1.5f}}),
    harness::namedBy([](const WorldShapeCase& c) { return harness::caseName(c.what); }));

}  // namespace
}  // namespace engine::test
