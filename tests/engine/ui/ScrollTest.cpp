/*
 * Exercises the scrollbar alone and then together with a scroll view. The bar and the view drive
 * each other: setting the bar moves the content at once, while content moved by a drag, the wheel
 * or code reaches the bar in the next frame. The view tests therefore call frame() between an
 * input and the check of the bar. Position runs from 0 at the bottom of the content to 1 at its
 * top.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "harness/CaseNames.hpp"
#include "harness/UiFixture.hpp"

namespace engine::test {
namespace {

using UiScrolling = UiFixture;

// One number is tried both as the bar's value and as its size, since the same limits hold for
// both.
struct ClampCase {
    float set;
    float expected;
};

class UiScrollbarClamp : public UiFixture, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(UiScrollbarClamp, ValueAndSizeStayWithinZeroAndOne) {
    Object& o = panel("Bar", *canvas, {960, 540}, {40, 400});
    auto& bar = o.addComponent<Scrollbar>();
    bar.setValue(GetParam().set);
    bar.setSize(GetParam().set);
    EXPECT_FLOAT_EQ(bar.value(), GetParam().expected);
    EXPECT_FLOAT_EQ(bar.size(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UiScrollbarClamp,
                         ::testing::Values(ClampCase{0.3f, 0.3f}, ClampCase{1.7f, 1.0f},
                                           ClampCase{-0.2f, 0.0f}, ClampCase{1.0f, 1.0f}),
                         harness::namedBy([](const ClampCase& c) {
                             return harness::caseName("set", c.set);
                         }));

TEST_F(UiScrolling, ScrollbarReportsOnlyRealChanges) {
    Object& o = panel("Bar", *canvas, {960, 540}, {40, 400});
    auto& bar = o.addComponent<Scrollbar>();
    bar.onValueChanged.push_back(bind(recorderOf("Bar"), "changed"));
    // The sum is about 1.05 and is clamped to 1, so the next call with 1.0 changes nothing. Only
    // 1.0 and 0.5 may reach the listener; a report of the unclamped sum or a second 1.0 would
    // fail.
    bar.setValue(0.95f + 0.1f);
    bar.setValue(1.0f);
    bar.setValue(0.5f);
    EXPECT_EQ(recorderOf("Bar").values, (std::vector<float>{1.0f, 0.5f}));
}

TEST_F(UiScrolling, TheHandleTakesSizeAndValueAlongTheTrack) {
    Object& o = panel("Bar", *canvas, {960, 540}, {40, 400});
    // The handle starts with no size of its own, so the height checked below has to come from the
    // bar.
    Object& handle = panel("Handle", o, {960, 540}, {0, 0});
    auto& bar = o.addComponent<Scrollbar>();
    bar.handleRect = refTo(handle.getComponent<RectTransform>());
    // The track spans y 340 to 740. A quarter of its 400 is a handle 100 tall, whose top meets 740
    // at value 1 and whose bottom meets 340 at value 0.
    bar.setSize(0.25f);
    bar.setValue(1.0f);
    const UiRect shown = bar.handleRect->worldRect();
    EXPECT_FLOAT_EQ(shown.height, 100.0f);
    EXPECT_FLOAT_EQ(shown.max().y, 740.0f);
    bar.setValue(0.0f);
    EXPECT_FLOAT_EQ(bar.handleRect->worldRect().y, 340.0f);
}

// A 400x200 viewport over 400x800 of content, with a vertical bar.
class UiScrollView : public UiFixture {
protected:
    void SetUp() override {
        view = &panel("View", *canvas, {960, 540}, {400, 200});
        Object& c = create("Content", &view->transform());
        content = &element(c, {960, 540}, {400, 800});
        Object& barObject = panel("Bar", *canvas, {1200, 540}, {40, 200});
        Object& handle = panel("Handle", barObject, {1200, 540}, {0, 0});
        bar = &barObject.addComponent<Scrollbar>();
        bar->handleRect = refTo(handle.getComponent<RectTransform>());
        scroll = &view->addComponent<ScrollRect>();
        scroll->content = refTo(content);
        scroll->verticalScrollbar = refTo(bar);
        // The references must be set before this frame, in which the scroll view passes its share
        // and position to the bar. The content is centred, so the bar should read 200 / 800 = 0.25
        // in size and 0.5 in value.
        frame();
    }
    // Plain pointers into the objects made in SetUp; the fixture does not delete them itself.
    Object* view = nullptr;
    RectTransform* content = nullptr;
    Scrollbar* bar = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(UiScrollView, TheBarShowsTheVisibleShareAndPosition) {
    EXPECT_FLOAT_EQ(bar->size(), 0.25f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
}

// The content can travel 800 - 200 = 600, so its top is expected at 640 + (1 - value) * 600. A
// value of 0.9 gives 700.
struct BarCase {
    float value;
    float contentTop;
};

class UiBarMovesContent : public UiScrollView, public ::testing::WithParamInterface<BarCase> {};

TEST_P(UiBarMovesContent, SettingTheBarScrollsTheContent) {
    bar->setValue(GetParam().value);
    EXPECT_FLOAT_EQ(content->worldRect().max().y, GetParam().contentTop);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), GetParam().value);
    // The content's position could be turned back into a value here and written to the bar. The
    // comparison below is exact, so even a rounding error in that round trip would fail.
    frame();
    // The bar keeps the value it was given, ends of the range included.
    EXPECT_EQ(bar->value(), GetParam().value);
}

// The view spans y 440..640; at 1 the content's top is at the view's top.
INSTANTIATE_TEST_SUITE_P(Cases, UiBarMovesContent,
                         ::testing::Values(BarCase{1.0f, 640.0f}, BarCase{0.0f, 1240.0f},
                                           BarCase{0.5f, 940.0f}, BarCase{0.9f, 700.0f}),
                         harness::namedBy([](const BarCase& c) {
                             return harness::caseName("value", c.value);
                         }));

TEST_F(UiScrollView, DraggingTheContentMovesTheBarAndStopsAtTheEnds) {
    input->pointerDown(0, {960, 540});
    frame();
    input->pointerMove(0, {960, 640});
    frame();
    // Dragged up by 100 of the 600 it can move: a sixth nearer the bottom.
    EXPECT_NEAR(bar->value(), 0.5f - 100.0f / 600.0f, 1e-5f);
    // Far more than the travel that is left: the content has to stop with its bottom edge on the
    // view's bottom edge at 440.
    input->pointerMove(0, {960, 2000});
    frame();
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    EXPECT_FLOAT_EQ(content->worldRect().y, 440.0f);
    input->pointerUp(0, {960, 2000});
    frame();
}

TEST_F(UiScrollView, ADragStartedOnAButtonInTheContentScrollsWithoutAClick) {
    // The button sees the press and the release, but the movement in between turns the gesture
    // into a scroll, so no click may follow. Moving up by 60 of 600 takes the bar from 0.5 to 0.4.
    button("Item", content->object(), {960, 540}, {300, 80});
    input->pointerDown(0, {960, 540});
    frame();
    input->pointerMove(0, {960, 600});
    frame();
    input->pointerUp(0, {960, 600});
    frame();
    EXPECT_EQ(callsOf("Item"), (std::vector<std::string>{"press", "release"}));
    EXPECT_NEAR(bar->value(), 0.4f, 1e-5f);
}

TEST_F(UiScrollView, ContentMovedByCodeShowsOnTheBarNextFrame) {
    // Nothing touches the bar directly here; the frame has to carry the new position over to it.
    scroll->setVerticalNormalizedPosition(1.0f);
    frame();
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
}

TEST_F(UiScrollView, TheWheelScrollsTheViewUnderThePointer) {
    input->scroll({960, 540}, {0, 1});
    frame();
    EXPECT_NEAR(bar->value(), 0.5f + 60.0f / 600.0f, 1e-5f);
    // This point lies outside the view, which spans x 760 to 1160, so the bar must stay at 0.6.
    input->scroll({100, 100}, {0, 1});
    frame();
    EXPECT_NEAR(bar->value(), 0.6f, 1e-5f);
}

}  // namespace
}  // namespace engine::test
