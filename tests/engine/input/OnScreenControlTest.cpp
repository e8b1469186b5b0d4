/*
 * Plays keys, controller buttons and pointers against on-screen controls, then checks the Vertical
 * axis, the Jump button and the calls the UI buttons recorded. The shared fixture puts a jump
 * object worth +1 and a duck object worth -1 on the same axis, so holding both shows which one
 * wins. Tests change the input, run a frame and then read the result, while blocking the input is
 * read back with no frame in between. One further test covers the log entry for a key name the
 * control does not know.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchAxisControl.hpp"
#include "engine/input/TouchButtonControl.hpp"
#include "harness/CaseNames.hpp"
#include "harness/UiFixture.hpp"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;

// The play scene's two touch controls: jump (with the Jump button on the same object, both on
// Space) and duck.
class TouchControls : public UiFixture {
protected:
    void SetUp() override {
        jump = &button("JumpButton", *canvas, {1700, 200}, {160, 160});
        // The axis name is left at its default, and the tests read that axis as "Vertical".
        auto& up = jump->addComponent<TouchAxisControl>();
        up.axisValue = 1.0f;
        up.keys = {"Up", "W", "Space"};
        up.gamepadButtons = {"A"};
        // Shares both the object and Space with the axis control above, so one press has to raise
        // the axis and the Jump button together. Up and W are listed by the axis control alone.
        auto& held = jump->addComponent<TouchButtonControl>();
        held.buttonName = "Jump";
        held.keys = {"Space"};
        duck = &button("DuckButton", *canvas, {220, 200}, {160, 160});
        auto& down = duck->addComponent<TouchAxisControl>();
        down.axisValue = -1.0f;
        down.keys = {"Down", "S"};
        down.gamepadButtons = {"B"};
        // Carries no touch control, so a tap here must leave the axis as it was.
        button("Pause", *canvas, {1800, 980}, {140, 140});
    }
    float vertical() const { return input->getAxis("Vertical"); }

    Object* jump = nullptr;
    Object* duck = nullptr;
};

TEST_F(TouchControls, AKeyPressesTheControlAsATouchWould) {
    input->pressKey("Space");
    frame();
    EXPECT_FLOAT_EQ(vertical(), 1.0f);
    EXPECT_TRUE(input->getButton("Jump"));
    EXPECT_TRUE(input->getButtonDown("Jump"));
    EXPECT_TRUE(jump->getComponent<Button>()->isPressed());
    // Two controls on this object answer to Space, yet the button records a single press.
    EXPECT_EQ(callsOf("JumpButton"), (Calls{"press"}));
    // With the key still held, the next frame drops the "down" edge but keeps the held state.
    frame();
    EXPECT_FALSE(input->getButtonDown("Jump"));
    EXPECT_TRUE(input->getButton("Jump"));

    input->releaseKey("Space");
    frame();
    EXPECT_FLOAT_EQ(vertical(), 0.0f);
    EXPECT_FALSE(input->getButton("Jump"));
    EXPECT_TRUE(input->getButtonUp("Jump"));
    EXPECT_FALSE(jump->getComponent<Button>()->isPressed());
    // Letting go of the key completes a tap, so a click follows the release just as it does for a
    // finger.
    EXPECT_EQ(callsOf("JumpButton"), (Calls{"press", "release", "click"}));
}

TEST_F(TouchControls, AKeyOnlyOnTheAxisControlLeavesTheJumpButtonUp) {
    input->pressKey("W");
    frame();
    EXPECT_FLOAT_EQ(vertical(), 1.0f);
    EXPECT_FALSE(input->getButton("Jump"));
}

TEST_F(TouchControls, AControllerButtonPressesItsControl) {
    input->pressGamepadButton("B");
    frame();
    EXPECT_FLOAT_EQ(vertical(), -1.0f);
    input->releaseGamepadButton("B");
    frame();
    EXPECT_FLOAT_EQ(vertical(), 0.0f);
}

// One key event, and the axis value expected after the frame that follows it.
struct Step {
    const char* key;
    bool down;
    float vertical;
};

class TouchLastPressedWins : public TouchControls,
                             public ::testing::WithParamInterface<std::vector<Step>> {};

// Runs a frame after each event, so no two presses share a frame and their order is clear. In the
// first sequence Down gives -1, Up overrides it with 1, letting go of Up falls back to the held
// Down at -1, and letting go of Down gives 0.
TEST_P(TouchLastPressedWins, TheAxisReadsTheControlPressedLastAmongThoseHeld) {
    int index = 0;
    for (const Step& step : GetParam()) {
        if (step.down) {
            input->pressKey(step.key);
        } else {
            input->releaseKey(step.key);
        }
        frame();
        EXPECT_FLOAT_EQ(vertical(), step.vertical) << "after step " << index;
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, TouchLastPressedWins,
    ::testing::Values(
        std::vector<Step>{
            {"Down", true, -1}, {"Up", true, 1}, {"Up", false, -1}, {"Down", false, 0}},
        std::vector<Step>{
            {"Up", true, 1}, {"Down", true, -1}, {"Up", false, -1}, {"Down", false, 0}},
        std::vector<Step>{
            {"Up", true, 1}, {"Down", true, -1}, {"Down", false, 1}, {"Up", false, 0}},
        // Two keys on one control: it stays held until both are up.
        std::vector<Step>{{"W", true, 1}, {"Up", true, 1}, {"W", false, 1}, {"Up", false, 0}},
        // Pressing an already held control again makes it the last pressed.
        std::vector<Step>{{"W", true, 1},
                          {"S", true, -1},
                          {"Up", true, 1},
                          {"Up", false, 1},
                          {"W", false, -1},
                          {"S", false, 0}}),
    harness::namedBy([](const std::vector<Step>& steps) {
        // Builds the name from the whole sequence, because gtest needs names that are unique
        // within the suite.
        std::string name;
        for (const Step& s : steps) name += std::string(s.down ? " press " : " let go ") + s.key;
        return harness::caseName(name);
    }));

// The pointer positions are those SetUp gave the buttons, and the ids keep the fingers apart:
// lifting finger 2 or 3 must not release the duck held by finger 1.
TEST_F(TouchControls, HoldingDuckWhileTappingPauseWithAnotherFinger) {
    input->pointerDown(1, {220, 200});
    frame();
    EXPECT_FLOAT_EQ(vertical(), -1.0f);
    input->pointerDown(2, {1800, 980});
    frame();
    input->pointerUp(2, {1800, 980});
    frame();
    EXPECT_EQ(callsOf("Pause"), (Calls{"press", "release", "click"}));
    EXPECT_FLOAT_EQ(vertical(), -1.0f);
    // A second finger on jump wins while both are down, and duck comes back when it lifts.
    input->pointerDown(3, {1700, 200});
    frame();
    EXPECT_FLOAT_EQ(vertical(), 1.0f);
    input->pointerUp(3, {1700, 200});
    frame();
    EXPECT_FLOAT_EQ(vertical(), -1.0f);
    input->pointerUp(1, {220, 200});
    frame();
    EXPECT_FLOAT_EQ(vertical(), 0.0f);
}

TEST_F(TouchControls, ATouchAndAKeyOnTheSameControlBothHaveToLetGo) {
    input->pointerDown(1, {220, 200});
    input->pressKey("S");
    frame();
    // The finger is gone but S still holds the control, so the axis has to stay at -1.
    input->pointerUp(1, {220, 200});
    frame();
    EXPECT_FLOAT_EQ(vertical(), -1.0f);
    input->releaseKey("S");
    frame();
    EXPECT_FLOAT_EQ(vertical(), 0.0f);
}

TEST_F(TouchControls, AControlHiddenWhileHeldStopsFeedingItsAxis) {
    input->pressKey("Space");
    frame();
    // Space is still down here, so the axis and Jump can only fall because the object was hidden.
    jump->setActive(false);
    frame();
    EXPECT_FLOAT_EQ(vertical(), 0.0f);
    EXPECT_FALSE(input->getButton("Jump"));
    EXPECT_TRUE(input->getButtonUp("Jump"));
    // Keys press only the controls that are showing.
    input->releaseKey("Space");
    // Up belongs to the hidden jump control alone, so nothing on screen can take the press.
    input->pressKey("Up");
    frame();
    EXPECT_FLOAT_EQ(vertical(), 0.0f);
}

TEST_F(TouchControls, BlockedInputLetsGoAndIgnoresKeys) {
    input->pressKey("Down");
    frame();
    // Takes effect without waiting for a frame. The held button gets a release but no click, so
    // blocking the input does not set off the button's action.
    ui->blockInput(true);
    EXPECT_FLOAT_EQ(vertical(), 0.0f);
    EXPECT_EQ(callsOf("DuckButton"), (Calls{"press", "release"}));
    input->pressKey("Up");
    frame();
    EXPECT_FLOAT_EQ(vertical(), 0.0f);
    EXPECT_FALSE(input->getKey("Up"));
}

TEST_F(TouchControls, AnUnknownKeyNameOnAControlIsReportedWithItsPath) {
    Object& o = create("Odd", &canvas->transform());
    // Keeps the control asleep until its keys are filled in, so the names are checked when the
    // object is switched on.
    o.setActive(false);
    o.addComponent<TouchAxisControl>().keys = {"Up", "Spcae"};
    o.setActive(true);
    EXPECT_TRUE(log().contains("Canvas/Odd#TouchAxisControl: unknown key \"Spcae\" in keys"));
}

}  // namespace
}  // namespace engine::test
