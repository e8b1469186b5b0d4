/*
 * Checks which control receives a press when graphics overlap, are nested, are switched off or are
 * clipped. The tests place buttons at canvas points, touch one point, and read what each button's
 * recorder was told. What decides is the order in front first, and then the way up from the
 * graphic that was hit to a control above it. A full tap is recorded as press, release and click,
 * so an exact match also rules out extra calls.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.hpp"
#include "harness/CaseNames.hpp"
#include "harness/UiFixture.hpp"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;
const Calls kTap{"press", "release", "click"};

class UiRouting : public UiFixture {
protected:
    // A pointer pressed and released at a point, one frame apart.
    void touch(Vec2 at, int pointer = 0) {
        // The frame after each event lets the press be handled before the release arrives.
        input->pointerDown(pointer, at);
        frame();
        input->pointerUp(pointer, at);
        frame();
    }
};

TEST_F(UiRouting, ThePressGoesToTheFrontmostOfOverlappingButtons) {
    button("Back", *canvas, {900, 500});
    button("Front", *canvas, {1000, 500});
    // The point lies halfway between the two centres, where both buttons are hit. The one created
    // later is the later sibling and so is in front.
    touch({950, 500});
    EXPECT_EQ(callsOf("Front"), kTap);
    EXPECT_TRUE(callsOf("Back").empty());
}

TEST_F(UiRouting, BringingToFrontAmongSiblingsChangesWhoIsHit) {
    Object& back = button("Back", *canvas, {900, 500});
    button("Front", *canvas, {1000, 500});
    // The last sibling is in front, so this reverses the order in which the two were created.
    back.transform().setAsLastSibling();
    touch({950, 500});
    EXPECT_EQ(callsOf("Back"), kTap);
    EXPECT_TRUE(callsOf("Front").empty());
}

TEST_F(UiRouting, APanelInFrontCoversTheSiblingsOfItsParentsBelow) {
    // Page one's button sits under page two, which was brought to the front.
    Object& pageOne = panel("PageOne", *canvas, {960, 540}, {800, 600});
    button("OnPageOne", pageOne, {960, 540});
    Object& pageTwo = panel("PageTwo", *canvas, {960, 540}, {800, 600});
    // Page two has no button, but its panel still stops the press; being covered is enough to keep
    // the button below from hearing of it.
    touch({960, 540});
    EXPECT_TRUE(callsOf("OnPageOne").empty());

    // Moving the page takes its button along, although the button's place among its own siblings
    // is unchanged.
    pageOne.transform().setAsLastSibling();
    touch({960, 540});
    EXPECT_EQ(callsOf("OnPageOne"), kTap);
    (void)pageTwo;
}

// The higher order wins whichever canvas was made first: 5 beats 0 for the first one. With equal
// orders, as in 0 and 0, the canvas made later is in front.
struct CanvasOrderCase {
    int firstOrder;
    int secondOrder;
    const char* winner;
};

class UiCanvasOrder : public UiRouting, public ::testing::WithParamInterface<CanvasOrderCase> {};

TEST_P(UiCanvasOrder, HigherSortingOrderIsInFrontThenSceneOrder) {
    Object& first = makeCanvas("First", GetParam().firstOrder);
    Object& second = makeCanvas("Second", GetParam().secondOrder);
    button("OnFirst", first, {960, 540});
    button("OnSecond", second, {960, 540});
    touch({960, 540});
    const std::string winner = GetParam().winner;
    const std::string loser = winner == "OnFirst" ? "OnSecond" : "OnFirst";
    EXPECT_EQ(callsOf(winner), kTap);
    EXPECT_TRUE(callsOf(loser).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, UiCanvasOrder,
                         ::testing::Values(CanvasOrderCase{0, 0, "OnSecond"},
                                           CanvasOrderCase{5, 0, "OnFirst"},
                                           CanvasOrderCase{-1, 3, "OnSecond"}),
                         harness::namedBy([](const CanvasOrderCase& c) {
                             return harness::caseName("orders", c.firstOrder, "and", c.secondOrder);
                         }));

TEST_F(UiRouting, ANonInteractableButtonSwallowsThePress) {
    button("Below", *canvas, {960, 540});
    Object& above = button("Above", *canvas, {960, 540});
    // The button can still be hit, so it takes the press, reports nothing and keeps it from the
    // button below. Compare the covers in UiUncovered that let the press through.
    above.getComponent<Button>()->interactable = false;
    touch({960, 540});
    EXPECT_TRUE(callsOf("Above").empty());
    EXPECT_TRUE(callsOf("Below").empty());
}

TEST_F(UiRouting, APressOnAChildGraphicGoesToTheButtonAboveIt) {
    Object& b = button("Parent", *canvas, {960, 540}, {400, 200});
    // The icon lies within its parent and has a graphic but no button of its own, so the press has
    // to be handed up to the parent.
    Object& icon = panel("Icon", b, {1100, 540}, {60, 60});
    (void)icon;
    touch({1100, 540});
    EXPECT_EQ(callsOf("Parent"), kTap);
}

// The first three take the cover out of hit testing altogether. With ButtonDisabled its image is
// still in the way.
enum class Cover { Inactive, ImageDisabled, NotRaycastTarget, ButtonDisabled };

class UiUncovered : public UiRouting, public ::testing::WithParamInterface<Cover> {};

TEST_P(UiUncovered, ThePressPassesThroughToTheButtonBelow) {
    button("Below", *canvas, {960, 540});
    Object& cover = button("Cover", *canvas, {960, 540}, {600, 400});
    switch (GetParam()) {
        case Cover::Inactive:
            cover.setActive(false);
            break;
        case Cover::ImageDisabled:
            cover.getComponent<UiImage>()->setEnabled(false);
            break;
        case Cover::NotRaycastTarget:
            cover.getComponent<UiImage>()->raycastTarget = false;
            break;
        case Cover::ButtonDisabled:
            // Hit, but without an active control the press goes nowhere.
            cover.getComponent<Button>()->setEnabled(false);
            break;
    }
    touch({960, 540});
    EXPECT_TRUE(callsOf("Cover").empty());
    // Compares two truth values: the button below must stay silent exactly when the cover is
    // ButtonDisabled, and must be called in the other three cases.
    EXPECT_EQ(callsOf("Below").empty(), GetParam() == Cover::ButtonDisabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, UiUncovered,
                         ::testing::Values(Cover::Inactive, Cover::ImageDisabled,
                                           Cover::NotRaycastTarget, Cover::ButtonDisabled),
                         harness::namedBy([](Cover cover) {
                             // Indexed by the enum's value, so the names must stay in the same
                             // order as Cover.
                             constexpr const char* kCovers[] = {
                                 "Inactive", "ImageDisabled", "NotRaycastTarget", "ButtonDisabled"};
                             return harness::caseName(kCovers[int(cover)]);
                         }));

TEST_F(UiRouting, AButtonScrolledOutOfItsViewportIsNotHit) {
    Object& view = panel("View", *canvas, {960, 540}, {400, 200});
    Object& content = create("Content", &view.transform());
    element(content, {960, 540}, {400, 800});
    auto& scroll = view.addComponent<ScrollRect>();
    scroll.content = refTo(content.getComponent<RectTransform>());
    // Its centre lies 300 above the view's, outside the 200-high viewport.
    button("Hidden", content, {960, 840}, {200, 80});
    // The content spans y 140 to 940, so the point is inside both the content and the button. Only
    // the view's limit of 440 to 640 can keep the press away.
    touch({960, 840});
    EXPECT_TRUE(callsOf("Hidden").empty());
}

TEST_F(UiRouting, OnlyPointsInsideTheRectangleHit) {
    button("B", *canvas, {960, 540}, {200, 100});
    // The rectangle spans x 860 to 1060 and y 490 to 590. The first two touches miss it by one
    // unit, to the right and above, and the last is one unit inside both edges.
    touch({1061, 540});
    touch({960, 591});
    EXPECT_TRUE(callsOf("B").empty());
    touch({1059, 589});
    EXPECT_EQ(callsOf("B"), kTap);
}

}  // namespace
}  // namespace engine::test
