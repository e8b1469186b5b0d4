/*
 * Checks how a transform's local values, its parent chain and its world values determine one
 * another, and how sibling order drives update order. One table of parent placements is run
 * forwards (local to world), backwards (world to local) and through both kinds of reparenting, so
 * a new row must hold in all of these directions. A second table moves one of three siblings and
 * reads the resulting order from the probes' journal.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ProbeWorld.hpp"
#include "harness/CaseNames.hpp"

namespace coretest {
namespace {

using engine::Transform;
using engine::Vec2;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << "y";
}

// A parent placed in the world and a child at a local position under it.
struct PlaceCase {
    Vec2 parentPosition;
    float parentRotation;
    Vec2 parentScale;
    Vec2 local;
    Vec2 world;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe a failing row, so it
// must stay in the namespace of PlaceCase.
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << "parent at (" << c.parentPosition.x << ", " << c.parentPosition.y << ") turned "
        << c.parentRotation << " scaled (" << c.parentScale.x << ", " << c.parentScale.y
        << "), child at (" << c.local.x << ", " << c.local.y << ")";
}

class ChildPlacement : public testing::TestWithParam<PlaceCase> {
protected:
    ChildPlacement() {
        const PlaceCase& c = GetParam();
        parent.setPosition(c.parentPosition);
        parent.setRotation(c.parentRotation);
        parent.setLocalScale(c.parentScale);
    }

    // Members are initialised in declaration order: the world must come before the transforms it
    // creates, and the parent before its child.
    ProbeWorld t;
    Transform& parent = t.create("Parent").transform();
    Transform& child = t.create("Child", &parent).transform();
};

TEST_P(ChildPlacement, WorldPositionFollowsTheParentsPlaceTurnAndScale) {
    child.setLocalPosition(GetParam().local);

    expectNear(child.position(), GetParam().world);
}

TEST_P(ChildPlacement, SettingTheWorldPositionSolvesForTheLocalOne) {
    child.setPosition(GetParam().world);

    expectNear(child.localPosition(), GetParam().local);
}

TEST_P(ChildPlacement, ReparentingKeepsTheWorldPlaceByDefault) {
    Transform& loose = t.create("Loose").transform();
    loose.setPosition(GetParam().world);
    loose.setRotation(15);
    loose.setLocalScale({3, 3});

    // The local values have to be solved anew to keep the world ones. Under the parent scaled (2,
    // 3), a world scale of (3, 3) needs a local scale of (1.5, 1).
    loose.setParent(&parent);

    expectNear(loose.position(), GetParam().world);
    EXPECT_NEAR(loose.rotation(), 15, 1e-4);
    expectNear(loose.lossyScale(), {3, 3});
}

TEST_P(ChildPlacement, ReparentingCanKeepTheLocalValuesInstead) {
    Transform& loose = t.create("Loose").transform();
    // Loose has no parent yet, so this also sets its local position. Keeping that value under the
    // parent then moves it to the row's world point.
    loose.setPosition(GetParam().local);

    loose.setParent(&parent, false);

    expectNear(loose.localPosition(), GetParam().local);
    expectNear(loose.position(), GetParam().world);
}

// The last row mirrors: scale (1, -1) turns local (0, 2) into (0, -2), the turn of -90 makes that
// (-2, 0), and adding (-4, 1) gives (-6, 1).
INSTANTIATE_TEST_SUITE_P(Table, ChildPlacement,
                         testing::Values(PlaceCase{{10, 0}, 0, {1, 1}, {1, 2}, {11, 2}},
                                         PlaceCase{{0, 0}, 90, {1, 1}, {1, 0}, {0, 1}},
                                         PlaceCase{{2, 3}, 0, {2, 3}, {1, 1}, {4, 6}},
                                         PlaceCase{{1, 1}, 90, {2, 2}, {1, 0}, {1, 3}},
                                         PlaceCase{{0, 0}, 180, {0.5f, 0.5f}, {2, 2}, {-1, -1}},
                                         PlaceCase{{-4, 1}, -90, {1, -1}, {0, 2}, {-6, 1}}),
                         harness::namedBy([](const PlaceCase& c) {
                             // Test names must be unique within the suite and these use just the
                             // parent's values, so two rows may not share the same parent
                             // placement.
                             return harness::caseName(
                                 "parent at", c.parentPosition.x, c.parentPosition.y, "turned",
                                 c.parentRotation, "scaled", c.parentScale.x, c.parentScale.y);
                         }));

TEST(Transform, RotationsAddAndScalesMultiplyDownTheTree) {
    ProbeWorld t;
    Transform& root = t.create("Root").transform();
    Transform& middle = t.create("Middle", &root).transform();
    Transform& leaf = t.create("Leaf", &middle).transform();
    root.setRotation(30);
    root.setLocalScale({2, 2});
    middle.setLocalRotation(60);
    middle.setLocalPosition({1, 0});
    middle.setLocalScale({1, 3});
    leaf.setLocalPosition({1, 0});

    EXPECT_NEAR(leaf.rotation(), 90, 1e-4);
    expectNear(leaf.lossyScale(), {2, 6});
    // Middle sits 2 units out along 30 degrees; Leaf 2 more along 90 degrees.
    expectNear(leaf.position(), Vec2{2, 0}.rotated(30) + Vec2{0, 2});
}

TEST(Transform, ParentingUnderItsOwnDescendantIsRefused) {
    ProbeWorld t;
    Transform& root = t.create("Root").transform();
    Transform& child = t.create("Child", &root).transform();

    // Either call would close a loop in the parent chain, so setParent throws instead.
    EXPECT_THROW(root.setParent(&child), std::logic_error);
    EXPECT_THROW(root.setParent(&root), std::logic_error);
}

TEST(Transform, ReparentingToNoneMakesALastRoot) {
    ProbeWorld t;
    Transform& root = t.create("Root").transform();
    Transform& child = t.create("Child", &root).transform();
    // A second root makes the position meaningful: Child must land after Other, not merely after
    // its old parent.
    t.create("Other");

    child.setParent(nullptr);

    EXPECT_EQ(root.childCount(), 0u);
    EXPECT_EQ(t.world().roots().back().get(), &child.object());
}

// Siblings Back, Middle, Front under Canvas; each case moves one of them.
struct SiblingCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*move)(Transform& canvas);
    std::vector<std::string> order;
};

class SiblingOrder : public testing::TestWithParam<SiblingCase> {};

TEST_P(SiblingOrder, ChangesTheChildOrderAndSoTheUpdateOrder) {
    const SiblingCase& c = GetParam();
    ProbeWorld t;
    Transform& canvas = t.create("Canvas").transform();
    for (const char* name : {"Back", "Middle", "Front"}) t.probed(name, &canvas);
    // Uses up the first frame, so that Start entries fall before the mark.
    t.stepFrames(1);
    const std::size_t mark = t.journal().size();

    c.move(canvas);
    // A frame of 0.001 s is too short to bring a FixedUpdate, which would list the names a second
    // time. Canvas has no probe, so the journal gains just one Update entry per child.
    t.stepFrames(1, 0.001f);

    std::vector<std::string> updates;
    for (const std::string& e : t.journalSince(mark)) updates.push_back(e.substr(0, e.find(':')));
    EXPECT_EQ(updates, c.order);
}

// The index counts after the moved child is taken out: Back set to 1 gives Middle, Back, Front. An
// index past the end, such as 9 among three children, means last.
INSTANTIATE_TEST_SUITE_P(
    Table, SiblingOrder,
    testing::Values(SiblingCase{"BringToFront",
                                [](Transform& c) { c.child(0).setAsLastSibling(); },
                                {"Middle", "Front", "Back"}},
                    SiblingCase{"SendToBack",
                                [](Transform& c) { c.child(2).setAsFirstSibling(); },
                                {"Front", "Back", "Middle"}},
                    SiblingCase{"ToAnIndex",
                                [](Transform& c) { c.child(0).setSiblingIndex(1); },
                                {"Middle", "Back", "Front"}},
                    SiblingCase{"PastTheEnd",
                                [](Transform& c) { c.child(1).setSiblingIndex(9); },
                                {"Back", "Front", "Middle"}}),
    [](const testing::TestParamInfo<SiblingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace coretest
