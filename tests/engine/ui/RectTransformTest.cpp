/*
 * Checks how UI rectangles are placed from anchors, pivot, size delta and anchored position, and
 * how that placement stays in step with the transform. After a look at the canvas itself, the
 * tests build a small tree under it, change the rectangle or the transform, and read the result
 * back through the other. Coordinates are canvas units with y pointing up. The last two tests
 * cover copies, which are placed by their anchors or by a given position.
 */
#include <gtest/gtest.h>

#include "harness/UiFixture.hpp"

namespace engine::test {
namespace {

using UiLayout = UiFixture;

TEST_F(UiLayout, TheCanvasSpansTheReferenceResolutionAroundItsCentre) {
    EXPECT_EQ(canvas->transform().position(), (Vec2{960, 540}));
    EXPECT_EQ(RectTransform::worldRectOf(*canvas), (UiRect{0, 0, 1920, 1080}));
}

// Anchors are fractions of the parent's size. The rectangle's size is the anchor span plus
// sizeDelta, and anchoredPosition is the pivot's offset from the anchors. For TopRightPivot the
// anchor is at (500, 250), the pivot lands on (492, 242), and taking off 50x20 gives the corner
// (442, 222).
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    UiRect expected;
};

class UiAnchors : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

// The parent is 400x200 with its corner at (100, 50), pivot at its centre.
TEST_P(UiAnchors, PlaceTheRectangleInsideItsParent) {
    const AnchorCase c = GetParam();
    Object& parent = create("Parent", &canvas->transform());
    element(parent, {300, 150}, {400, 200});
    Object& child = create("Child", &parent.transform());
    auto& rect = child.addComponent<RectTransform>();
    rect.setAnchors(c.anchorMin, c.anchorMax);
    rect.setPivot(c.pivot);
    rect.setSizeDelta(c.sizeDelta);
    rect.setAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(rect.worldRect(), c.expected);
    // Placing the rectangle may not alter the anchored position it was given.
    EXPECT_EQ(rect.anchoredPosition(), c.anchoredPosition);
    // The transform's world position is the pivot's canvas position.
    const Vec2 pivotAt = c.expected.min() + c.pivot.scaled(c.expected.size());
    EXPECT_EQ(child.transform().position(), pivotAt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiAnchors,
    ::testing::Values(
        AnchorCase{"Centre",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {100, 40},
                   {0, 0},
                   {250, 130, 100, 40}},
        AnchorCase{
            "BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {50, 20}, {10, 5}, {110, 55, 50, 20}},
        AnchorCase{"TopRightPivot", {1, 1}, {1, 1}, {1, 1}, {50, 20}, {-8, -8}, {442, 222, 50, 20}},
        AnchorCase{"StretchWithMargins",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {-20, -10},
                   {0, 0},
                   {110, 55, 380, 190}},
        AnchorCase{
            "StretchAcross", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}, {100, 190, 400, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiLayout, StretchedChildrenFollowTheirParentsSize) {
    Object& parent = create("Parent", &canvas->transform());
    auto& parentRect = element(parent, {960, 540}, {400, 200});
    Object& child = create("Child", &parent.transform());
    auto& rect = child.addComponent<RectTransform>();
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({-40, -40});
    // The child was set up first, so its rectangle has to come from the parent's new size. The
    // parent's corner is now (560, 340), and 800x400 less 40 each way is 760x360, inset by 20 on
    // every side.
    parentRect.setSizeDelta({800, 400});
    EXPECT_EQ(rect.worldRect(), (UiRect{580, 360, 760, 360}));
}

TEST_F(UiLayout, AfterLayoutTheTransformIsWhereTheElementIs) {
    Object& label = create("Label", &canvas->transform());
    auto& rect = element(label, {960, 540}, {200, 50});
    // The move goes through the transform and the anchored position has to follow: 1000 - 540 =
    // 460 above the canvas centre.
    label.transform().setPosition({960, 1000});
    EXPECT_EQ(rect.worldRect().center(), (Vec2{960, 1000}));
    EXPECT_EQ(rect.anchoredPosition(), (Vec2{0, 460}));
    // Resizing the parent keeps the moved child's offset from its anchors.
    Object& caption = create("Caption", &label.transform());
    auto& captionRect = element(caption, {960, 1000}, {100, 20});
    caption.transform().setLocalPosition({5, -10});
    rect.setSizeDelta({300, 60});
    EXPECT_EQ(caption.transform().localPosition(), (Vec2{5, -10}));
    EXPECT_EQ(captionRect.worldRect().center(), (Vec2{965, 990}));
}

TEST_F(UiLayout, ACopyIsPlacedByItsAnchorsUnderItsNewParent) {
    Object& slot = create("Slot", &canvas->transform());
    element(slot, {400, 300}, {200, 200});
    Object& original = create("Label", &canvas->transform());
    auto& rect = element(original, {960, 540}, {100, 40});
    rect.setAnchoredPosition({0, 30});
    // The offset of (0, 30) is what carries over, not the original's place at (960, 570), so the
    // copy lands 30 above the slot's centre.
    Object& copy = world().instantiate(original, slot.transform());
    EXPECT_EQ(copy.getComponent<RectTransform>()->worldRect().center(), (Vec2{400, 330}));
}

TEST_F(UiLayout, ACopyPutAtAPositionKeepsItWhileItsChildrenFollowTheirAnchors) {
    auto& label = world().createTemplate("Label");
    label.addComponent<RectTransform>().setSizeDelta({200, 60});
    // Nothing is set on the caption's RectTransform, and with those defaults it is expected
    // exactly on its parent's position.
    world().createObject("Caption", &label.transform()).addComponent<RectTransform>();

    auto& copy = world().instantiate(label, {700, 300}, 0.0f, &canvas->transform());
    EXPECT_EQ(copy.transform().position(), (Vec2{700, 300}));
    EXPECT_EQ(copy.transform().child(0).position(), (Vec2{700, 300}));
}

}  // namespace
}  // namespace engine::test
