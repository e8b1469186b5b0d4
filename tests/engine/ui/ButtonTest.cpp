/*
 * Follows a button from pointer or automated press to the bindings it fires and the look it draws.
 * The tests feed pointer events, run a frame so the UI handles them, and then read the recorded
 * calls, the pressed state or the items of the draw list. Press and release fire on their own,
 * while a click also needs the release to land on the same button while it is still interactable.
 * The parametrised suites cover pointer paths, looks and the placement of the target graphic.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiDrawList.hpp"
#include "harness/UiFixture.hpp"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;
using UiButtons = UiFixture;

struct ReleaseCase {
    const char* name;
    std::vector<Vec2> path;  // where the pointer moves while held, the last point is the release
    Calls calls;
};

class UiButtonRelease : public UiFixture, public ::testing::WithParamInterface<ReleaseCase> {};

// Button B covers x 400 to 600 and y 450 to 550. A release at (520, 510) is inside and clicks, one
// at (900, 900) is not. Leaving and coming back to (480, 490) clicks as well, because only the
// point of release counts.
TEST_P(UiButtonRelease, ClickOnlyWhenReleasedOverTheSameButton) {
    button("B", *canvas, {500, 500}, {200, 100});
    button("Other", *canvas, {1500, 500}, {200, 100});
    input->pointerDown(0, {500, 500});
    frame();
    for (Vec2 p : GetParam().path) {
        input->pointerMove(0, p);
        frame();
    }
    input->pointerUp(0, GetParam().path.back());
    frame();
    EXPECT_EQ(callsOf("B"), GetParam().calls);
    // The pointer may end on the other button, but a press that began elsewhere must not give it
    // any calls.
    EXPECT_TRUE(callsOf("Other").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiButtonRelease,
    ::testing::Values(ReleaseCase{"Over", {{520, 510}}, {"press", "release", "click"}},
                      ReleaseCase{"OutsideAnything", {{900, 900}}, {"press", "release"}},
                      ReleaseCase{"OverAnotherButton", {{1500, 500}}, {"press", "release"}},
                      ReleaseCase{
                          "OutAndBack", {{900, 900}, {480, 490}}, {"press", "release", "click"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiButtons, PressAndReleaseBindingsFireInTheirFrames) {
    Object& b = button("B", *canvas, {500, 500});
    input->pointerDown(0, {500, 500});
    frame();
    EXPECT_EQ(callsOf("B"), (Calls{"press"}));
    EXPECT_TRUE(b.getComponent<Button>()->isPressed());
    input->pointerUp(0, {500, 500});
    frame();
    EXPECT_EQ(callsOf("B"), (Calls{"press", "release", "click"}));
    EXPECT_FALSE(b.getComponent<Button>()->isPressed());
}

TEST_F(UiButtons, AButtonMadeNonInteractableWhileHeldDoesNotClick) {
    Object& b = button("B", *canvas, {500, 500});
    input->pointerDown(0, {500, 500});
    frame();
    // The change comes between press and release. The release still fires so that whatever the
    // press started can end, but the click is dropped.
    b.getComponent<Button>()->interactable = false;
    input->pointerUp(0, {500, 500});
    frame();
    EXPECT_EQ(callsOf("B"), (Calls{"press", "release"}));
}

TEST_F(UiButtons, ABindingThatHidesItsOwnButtonStillEndsThePress) {
    Object& b = button("B", *canvas, {500, 500});
    auto& hide = b.getComponent<Button>()->onPress;
    Binding binding;
    binding.text = "Canvas/B.setActive(false)";
    binding.object = b.ref();
    binding.setActive = true;
    binding.active = false;
    // Appended behind the bindings the button already has, so its press is on record although this
    // binding then deactivates the button in the middle of handling it.
    hide.push_back(binding);
    input->pointerDown(0, {500, 500});
    frame();
    EXPECT_FALSE(b.activeSelf());
    input->pointerUp(0, {500, 500});
    frame();
    // Hidden, it neither releases nor clicks, and shows unpressed when shown again.
    EXPECT_EQ(callsOf("B"), (Calls{"press"}));
    b.setActive(true);
    EXPECT_FALSE(b.getComponent<Button>()->isPressed());
}

// One state of the button and how it must look. The shift is a distance downwards, so it appears
// as a negative y offset in the draw list.
struct LookCase {
    const char* name;
    bool interactable;
    bool held;
    Color tint;
    float alpha;
    float shift;
};

class UiButtonLooks : public UiFixture, public ::testing::WithParamInterface<LookCase> {};

TEST_P(UiButtonLooks, StateShowsOnTheGraphicAndItsCaption) {
    Object& b = button("B", *canvas, {500, 500}, {400, 120});
    Object& caption = create("Caption", &b.transform());
    element(caption, {500, 500}, {400, 120});
    caption.addComponent<Text>().text = "Play";
    b.getComponent<Button>()->interactable = GetParam().interactable;
    if (GetParam().held) {
        input->pointerDown(0, {500, 500});
        frame();
    }
    // Two items are expected, the button's graphic and then its caption, so the indices below rely
    // on a parent being drawn before its child.
    const auto items = UiDrawList::build(world());
    ASSERT_EQ(items.size(), 2u);
    const UiDrawItem& graphic = items[0];
    const UiDrawItem& label = items[1];
    EXPECT_EQ(graphic.tint, GetParam().tint);
    EXPECT_FLOAT_EQ(graphic.alpha, GetParam().alpha);
    // The caption takes the fade and the shift from the button above it, although it has no button
    // component itself.
    EXPECT_FLOAT_EQ(label.alpha, GetParam().alpha);
    EXPECT_EQ(graphic.offset, (Vec2{0, -GetParam().shift}));
    EXPECT_EQ(label.offset, (Vec2{0, -GetParam().shift}));
    // Hits keep using the unshifted rectangle.
    EXPECT_EQ(graphic.rect.center(), (Vec2{500, 500}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiButtonLooks,
    ::testing::Values(LookCase{"Normal", true, false, {1, 1, 1, 1}, 1.0f, 0.0f},
                      LookCase{"Pressed", true, true, {0.78f, 0.78f, 0.78f, 1}, 1.0f, 4.0f},
                      LookCase{"Disabled", false, false, {1, 1, 1, 1}, 0.4f, 0.0f},
                      LookCase{"DisabledHeld", false, true, {1, 1, 1, 1}, 0.4f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The button's target graphic on a child (a frame image inside a bare button), or elsewhere.
struct TargetCase {
    const char* name;
    bool underTheButton;
};

// The button has no graphic of its own here, so the frame image is the only item drawn in both
// cases.
class UiPressedTarget : public UiFixture, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(UiPressedTarget, TheTargetGraphicShiftsOnceWithThePress) {
    Object& b = create("B", &canvas->transform());
    element(b, {500, 500}, {400, 120});
    auto& button = b.addComponent<Button>();
    Object& frameImage =
        panel("Frame", GetParam().underTheButton ? b : *canvas, {500, 500}, {400, 120});
    // Placed elsewhere, the frame is no raycast target; it only shows the button's state.
    frameImage.getComponent<UiImage>()->raycastTarget = GetParam().underTheButton;
    button.targetGraphic = refTo(frameImage.getComponent<UiImage>());
    ASSERT_EQ(ui->press(b), "");
    frame();
    const auto items = UiDrawList::build(world());
    ASSERT_EQ(items.size(), 1u);
    // As a child of the button the frame could be shifted twice, once as part of the button and
    // once as its target, giving -8. It must be -4 in both placements.
    EXPECT_EQ(items[0].offset, (Vec2{0, -4}));
    EXPECT_EQ(items[0].tint, button.pressedColor);
}

INSTANTIATE_TEST_SUITE_P(Cases, UiPressedTarget,
                         ::testing::Values(TargetCase{"Child", true},
                                           TargetCase{"Elsewhere", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each pointer id holds its own button. Lifting finger 2 clicks Right and leaves Left pressed
// until finger 1 goes up.
TEST_F(UiButtons, TwoFingersHoldTwoButtonsEachWithItsOwnRelease) {
    Object& left = button("Left", *canvas, {300, 300});
    button("Right", *canvas, {1600, 300});
    input->pointerDown(1, {300, 300});
    frame();
    input->pointerDown(2, {1600, 300});
    frame();
    input->pointerUp(2, {1600, 300});
    frame();
    EXPECT_EQ(callsOf("Right"), (Calls{"press", "release", "click"}));
    EXPECT_EQ(callsOf("Left"), (Calls{"press"}));
    EXPECT_TRUE(left.getComponent<Button>()->isPressed());
    input->pointerUp(1, {300, 300});
    frame();
    EXPECT_EQ(callsOf("Left"), (Calls{"press", "release", "click"}));
}

}  // namespace
}  // namespace engine::test
