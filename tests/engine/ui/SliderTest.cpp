/*
 * Tests a slider built from a track, a fill and a handle, driven both by code and by the pointer.
 * makeSlider starts it at its minimum and only then attaches a recorder, so the recorded values
 * are the changes a test makes itself. The tests compare the slider's value with that record and
 * with the rectangles of its fill and handle.
 */
#include <gtest/gtest.h>

#include "engine/ui/Slider.hpp"
#include "harness/CaseNames.hpp"
#include "harness/UiFixture.hpp"

namespace engine::test {
namespace {

class UiSliders : public UiFixture {
protected:
    // A 600-wide slider centred on the canvas: its track runs from x 660 to 1260.
    Slider& makeSlider(float min, float max, bool whole) {
        Object& o = panel("Slider", *canvas, {960, 540}, {600, 40});
        Object& fill = panel("Fill", o, {960, 540}, {0, 0});
        Object& area = create("HandleArea", &o.transform());
        // Once the anchors are stretched, a size delta of zero makes the area exactly as large as
        // the track, and the handle moves within it.
        auto& areaRect = element(area, {960, 540}, {0, 0});
        areaRect.setAnchors({0, 0}, {1, 1});
        Object& handle = panel("Handle", area, {960, 540}, {40, 60});
        auto& slider = o.addComponent<Slider>();
        slider.setMinValue(min);
        slider.setMaxValue(max);
        slider.setWholeNumbers(whole);
        slider.fillRect = refTo(fill.getComponent<RectTransform>());
        slider.handleRect = refTo(handle.getComponent<RectTransform>());
        // The starting value is set silently and before the listener is added, so changes() is
        // empty when a test begins.
        slider.setValueWithoutNotify(min);
        slider.onValueChanged.push_back(bind(recorderOf("Slider"), "changed"));
        return slider;
    }
    UiCallRecorder& changes() { return recorderOf("Slider"); }
};

// The value is kept within min and max, and rounded when whole is true: 3.6 becomes 4, and 7 in
// the range -5 to 5 becomes 5.
struct SetCase {
    float min, max;
    bool whole;
    float set;
    float expected;
};

class UiSliderSet : public UiSliders, public ::testing::WithParamInterface<SetCase> {};

TEST_P(UiSliderSet, ValueIsClampedAndRoundedAndReportedOnce) {
    const SetCase c = GetParam();
    Slider& slider = makeSlider(c.min, c.max, c.whole);
    slider.setValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.expected);
    // The slider starts at min, so a result equal to min is no change. Setting 0.4 on a
    // whole-number slider from 0 rounds to 0 and must report nothing.
    const bool changed = c.expected != c.min;
    EXPECT_EQ(changes().values, changed ? std::vector<float>{c.expected} : std::vector<float>{});
    // The same value again is no change.
    slider.setValue(c.set);
    EXPECT_EQ(changes().values.size(), changed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiSliderSet,
    ::testing::Values(SetCase{0, 1, false, 0.25f, 0.25f}, SetCase{0, 1, false, 1.5f, 1.0f},
                      SetCase{0, 1, false, -0.5f, 0.0f}, SetCase{0, 10, true, 3.4f, 3.0f},
                      SetCase{0, 10, true, 3.6f, 4.0f}, SetCase{0, 10, true, 0.4f, 0.0f},
                      SetCase{-5, 5, false, 7.0f, 5.0f}),
    harness::namedBy([](const SetCase& c) {
        return harness::caseName(c.min, "to", c.max, c.whole ? "whole" : "any", "set", c.set);
    }));

TEST_F(UiSliders, FillAndHandleFollowTheValue) {
    Slider& slider = makeSlider(0, 1, false);
    // A quarter of the 600-wide track is 150, so the fill runs from 660 to 810 and the handle is
    // centred on 810.
    slider.setValue(0.25f);
    const UiRect fill = slider.fillRect->worldRect();
    EXPECT_FLOAT_EQ(fill.x, 660.0f);
    EXPECT_FLOAT_EQ(fill.width, 150.0f);
    EXPECT_FLOAT_EQ(slider.handleRect->worldRect().center().x, 810.0f);
}

// The value is (x - 660) / 600 * 100, clamped and rounded: 1110 gives 75, and 662 gives 0.33,
// which becomes 0.
struct DragCase {
    float x;
    float expected;
};

class UiSliderDrag : public UiSliders, public ::testing::WithParamInterface<DragCase> {};

TEST_P(UiSliderDrag, PressingAndDraggingSetsTheValueFromThePointer) {
    Slider& slider = makeSlider(0, 100, true);
    // The handle is still at the left end, so this press lands on the bare track. It has to set
    // the value straight away, without any movement: halfway along is 50.
    input->pointerDown(0, {960, 540});
    frame();
    EXPECT_FLOAT_EQ(slider.value(), 50.0f);
    // The drag goes on when the pointer leaves the track, as x 1500 and x 100 do; they give the
    // two ends of the range.
    input->pointerMove(0, {GetParam().x, 560});
    frame();
    EXPECT_FLOAT_EQ(slider.value(), GetParam().expected);
    input->pointerUp(0, {GetParam().x, 560});
    frame();
    EXPECT_EQ(changes().values.back(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiSliderDrag,
    ::testing::Values(DragCase{1110, 75}, DragCase{1500, 100}, DragCase{100, 0}, DragCase{662, 0}),
    harness::namedBy([](const DragCase& c) { return harness::caseName("at", c.x); }));

TEST_F(UiSliders, ANonInteractableSliderIgnoresThePointer) {
    Slider& slider = makeSlider(0, 1, false);
    slider.interactable = false;
    // On an interactable slider this point would give (1200 - 660) / 600 = 0.9.
    input->pointerDown(0, {1200, 540});
    frame();
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    EXPECT_TRUE(changes().calls.empty());
}

}  // namespace
}  // namespace engine::test
