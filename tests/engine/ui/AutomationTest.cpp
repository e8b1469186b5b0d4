/*
 * Drives the UI through tap, press, release and tapAt, which return an empty string on success and
 * a readable message when they refuse. The accepted calls take effect as later frames run, so the
 * tests step frames by hand and then compare the recorded binding calls or the input axis. Calls
 * that name an object find its control directly, while tapAt takes a canvas point and goes to what
 * is in front there. Blocking input ends presses in progress and refuses new ones.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchAxisControl.hpp"
#include "engine/ui/Slider.hpp"
#include "harness/CaseNames.hpp"
#include "harness/UiFixture.hpp"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;
using UiAutomation = UiFixture;

// A tap is only queued by the call. The first frame sends the press and the second the release and
// click, so a test that wants the click has to run two frames.
TEST_F(UiAutomation, TapPressesInTheNextFrameAndReleasesInTheOneAfter) {
    Object& b = button("Play", *canvas, {960, 540});
    EXPECT_EQ(ui->tap(b), "");
    EXPECT_TRUE(callsOf("Play").empty());
    frame();
    EXPECT_EQ(callsOf("Play"), (Calls{"press"}));
    EXPECT_TRUE(b.getComponent<Button>()->isPressed());
    frame();
    EXPECT_EQ(callsOf("Play"), (Calls{"press", "release", "click"}));
}

TEST_F(UiAutomation, TapReachesAControlEvenUnderAnotherGraphic) {
    Object& b = button("Play", *canvas, {960, 540});
    // The overlay covers the whole canvas and accepts raycasts, so a real pointer at this point
    // would be caught by it. The tap names its object and is not stopped.
    panel("Overlay", *canvas, {960, 540}, {1920, 1080}).getComponent<UiImage>()->raycastTarget =
        true;
    ASSERT_EQ(ui->tap(b), "");
    frame();
    frame();
    EXPECT_EQ(callsOf("Play"), (Calls{"press", "release", "click"}));
}

// The caption has no control of its own; the search goes up through its parents and finds the
// button.
TEST_F(UiAutomation, TapOnAChildOfAButtonPressesTheButton) {
    Object& b = button("Play", *canvas, {960, 540});
    Object& caption = create("Caption", &b.transform());
    element(caption, {960, 540}, {100, 40});
    ASSERT_EQ(ui->tap(caption), "");
    frame();
    frame();
    EXPECT_EQ(callsOf("Play"), (Calls{"press", "release", "click"}));
}

// The ways a target can be unfit to press. The order matters, because the case names are looked up
// by the enumerator's value.
enum class Broken { Inactive, ParentInactive, NotInteractable, SliderNotInteractable, NotAControl };

struct ErrorCase {
    Broken broken;
    const char* message;
};

class UiTapErrors : public UiFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(UiTapErrors, TappingWhatCannotBePressedIsAnError) {
    Object& menu = panel("Menu", *canvas, {960, 540}, {800, 600});
    Object& b = button("Play", menu, {960, 540});
    switch (GetParam().broken) {
        case Broken::Inactive:
            b.setActive(false);
            break;
        case Broken::ParentInactive:
            menu.setActive(false);
            break;
        case Broken::NotInteractable:
            b.getComponent<Button>()->interactable = false;
            break;
        case Broken::SliderNotInteractable:
            // With the button disabled, the slider is the only active control left, so the refusal
            // must come from the slider's own interactable flag.
            b.getComponent<Button>()->setEnabled(false);
            b.addComponent<Slider>().interactable = false;
            break;
        case Broken::NotAControl:
            // The object stays active but has no working control on it or above it, which gives a
            // different message from an inactive object.
            b.getComponent<Button>()->setEnabled(false);
            break;
    }
    EXPECT_EQ(ui->tap(b), "Canvas/Menu/Play " + std::string(GetParam().message));
    // Both entry points run the same checks, and the first refusal must not leave a hold behind
    // that would change the second message.
    EXPECT_EQ(ui->press(b), "Canvas/Menu/Play " + std::string(GetParam().message));
    // Two frames are enough for a whole tap, so a refused one that was queued anyway would show up
    // in the calls.
    frame();
    frame();
    EXPECT_TRUE(callsOf("Play").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiTapErrors,
    ::testing::Values(ErrorCase{Broken::Inactive, "is inactive"},
                      ErrorCase{Broken::ParentInactive, "is inactive"},
                      ErrorCase{Broken::NotInteractable, "is not interactable"},
                      ErrorCase{Broken::SliderNotInteractable, "is not interactable"},
                      ErrorCase{Broken::NotAControl,
                                "is not a control (no active button, slider, scroll bar or touch "
                                "control on it or above it)"}),
    harness::namedBy([](const ErrorCase& c) {
        // Indexed by the enum value, so a new enumerator needs its name at the same position here.
        constexpr const char* kBroken[] = {"Inactive", "ParentInactive", "NotInteractable",
                                           "SliderNotInteractable", "NotAControl"};
        return harness::caseName(kBroken[int(c.broken)]);
    }));

TEST_F(UiAutomation, HoldAndReleaseDriveATouchControl) {
    Object& jump = panel("Jump", *canvas, {1700, 200}, {160, 160});
    jump.addComponent<TouchAxisControl>().axisValue = 1.0f;
    ASSERT_EQ(ui->press(jump), "");
    // A second press is refused and leaves the first hold running, as the axis still reads 1 two
    // frames later.
    EXPECT_EQ(ui->press(jump), "Canvas/Jump is already held");
    frame();
    frame();
    EXPECT_FLOAT_EQ(input->getAxis("Vertical"), 1.0f);
    ASSERT_EQ(ui->release(jump), "");
    EXPECT_EQ(ui->release(jump), "Canvas/Jump is not held");
    frame();
    EXPECT_FLOAT_EQ(input->getAxis("Vertical"), 0.0f);
}

TEST_F(UiAutomation, TapAtHitsWhateverIsFrontmostThere) {
    // Both buttons have the same place and parent; the later sibling lies in front and takes the
    // tap.
    button("Back", *canvas, {960, 540});
    button("Front", *canvas, {960, 540});
    ASSERT_EQ(ui->tapAt({960, 540}), "");
    frame();
    frame();
    EXPECT_EQ(callsOf("Front"), (Calls{"press", "release", "click"}));
    EXPECT_TRUE(callsOf("Back").empty());
    // On a canvas 1920 wide the right edge itself is already outside, so x = 1920 is refused.
    EXPECT_EQ(ui->tapAt({1920, 10}),
              "point (1920.000000, 10.000000) is outside the 1920x1080 canvas");
}

TEST_F(UiAutomation, BlockedInputRefusesTapsAndLetsGoOfHeldControls) {
    Object& b = button("Play", *canvas, {960, 540});
    input->pointerDown(0, {960, 540});
    frame();
    ui->blockInput(true);
    // No frame runs between the block and this check: the held button is let go at once, with a
    // release but no click.
    EXPECT_EQ(callsOf("Play"), (Calls{"press", "release"}));
    EXPECT_EQ(ui->tap(b), "input is blocked while a full-screen ad shows");
    // A pointer that goes up and down again during the block adds no calls.
    input->pointerUp(0, {960, 540});
    input->pointerDown(0, {960, 540});
    frame();
    EXPECT_EQ(callsOf("Play"), (Calls{"press", "release"}));
    ui->blockInput(false);
    // Pointer 0 is still down from the blocked time, yet the calls added after this line are those
    // of the new tap alone.
    EXPECT_EQ(ui->tap(b), "");
    frame();
    frame();
    EXPECT_EQ(callsOf("Play"), (Calls{"press", "release", "press", "release", "click"}));
}

}  // namespace
}  // namespace engine::test
