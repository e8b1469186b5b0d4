/*
 * Feeds the Input system simulated keys, controller input and SDL events, and reads its state
 * after stepped frames. Input takes effect when the next frame runs, so the tests act, step and
 * then ask. Two sets of controls are kept apart: the platform ones, driven by keys and controllers
 * through the settings' map, and the virtual ones behind getButton and getAxis, which keys must
 * not move. Mouse and touch input comes out as pointer events taken from a queue.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/input/InputSettings.hpp"
#include "harness/TestWorld.hpp"

namespace engine::test {
namespace {

InputSettings shippedSettings() {
    return InputSettings::load(std::filesystem::path(VORPELLO_CONTENT_DIR) / "settings.json");
}

// Input alone, with the shipped settings unless a test gives others.
class InputSystem : public ::testing::Test, public harness::TestWorld {
protected:
    // The world owns the Input; the member is only a reference to it. TestWorld is a base class
    // and so is constructed before the initialiser that calls world().
    explicit InputSystem(InputSettings settings = shippedSettings())
        : input(world().addSystem(std::make_unique<Input>(world(), std::move(settings)))) {}
    void frame() { stepFrames(1); }
    Input& input;
};

TEST_F(InputSystem, KeysAreDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    input.pressKey("Escape");
    EXPECT_FALSE(input.getKeyDown("Escape"));
    frame();
    EXPECT_TRUE(input.getKeyDown("Escape"));
    EXPECT_TRUE(input.getKey("Escape"));
    frame();
    EXPECT_FALSE(input.getKeyDown("Escape"));
    EXPECT_TRUE(input.getKey(SDLK_ESCAPE));
    input.releaseKey("Escape");
    frame();
    EXPECT_TRUE(input.getKeyUp("Escape"));
    EXPECT_FALSE(input.getKey("Escape"));
    frame();
    EXPECT_FALSE(input.getKeyUp("Escape"));
}

TEST_F(InputSystem, TheAndroidBackKeyIsEscape) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_AC_BACK;
    input.handleEvent(event);
    frame();
    EXPECT_TRUE(input.getKeyDown("Escape"));
}

TEST_F(InputSystem, KeyRepeatsAreNotPresses) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_SPACE;
    input.handleEvent(event);
    frame();
    event.key.repeat = 1;
    input.handleEvent(event);
    frame();
    // Had the repeat counted as a press, the key would read as newly down in this frame.
    EXPECT_FALSE(input.getKeyDown("Space"));
    EXPECT_TRUE(input.getKey("Space"));
}

// A misspelt or unmapped name throws instead of reading as not pressed, so a typo shows at once.
TEST_F(InputSystem, UnknownNamesAreErrors) {
    EXPECT_THROW(input.pressKey("Spcae"), std::invalid_argument);
    EXPECT_THROW((void)input.getKeyDown("Spcae"), std::invalid_argument);
    EXPECT_THROW((void)input.getPlatformButtonDown("Fire1"), std::invalid_argument);
    EXPECT_THROW((void)input.getPlatformAxis("Mouse X"), std::invalid_argument);
}

TEST_F(InputSystem, TheShippedMapBindsNoKeyToThePlatformJump) {
    for (const char* key : {"Space", "Up", "W", "J", "Return"}) {
        // Keys stay held from round to round, but each is checked in the frame in which it goes
        // down, when a binding would show in both platform queries.
        input.pressKey(key);
        frame();
        EXPECT_FALSE(input.getPlatformButtonDown("Jump")) << key;
        EXPECT_FALSE(input.getPlatformButton("Jump")) << key;
        // Nor do keys feed the virtual axes by themselves: only on-screen controls do.
        EXPECT_EQ(input.getAxis("Vertical"), 0.0f) << key;
        EXPECT_FALSE(input.getButton("Jump")) << key;
    }
}

class InputMappedJump : public InputSystem {
protected:
    // jumpOnJ is static because it supplies the base class's argument, before any part of this
    // object has been constructed.
    InputMappedJump() : InputSystem(jumpOnJ()) {}
    static InputSettings jumpOnJ() {
        return InputSettings::fromJson(
            nlohmann::json::parse(
                R"({"input": {"buttons": {"Jump": {"keys": ["J"], "gamepad": ["Y"]}}}})"),
            "test");
    }
};

TEST_F(InputMappedJump, AMappedKeyRaisesThePlatformButtonOnly) {
    input.pressKey("J");
    frame();
    EXPECT_TRUE(input.getPlatformButtonDown("Jump"));
    EXPECT_FALSE(input.getButtonDown("Jump"));
    frame();
    EXPECT_FALSE(input.getPlatformButtonDown("Jump"));
    EXPECT_TRUE(input.getPlatformButton("Jump"));
    input.releaseKey("J");
    input.pressGamepadButton("Y");
    frame();
    // The key was released and the controller button pressed within one frame. Both edges show, so
    // the two sources are not first merged into one held state.
    EXPECT_TRUE(input.getPlatformButtonUp("Jump"));
    EXPECT_TRUE(input.getPlatformButtonDown("Jump"));
}

struct AxisCase {
    const char* name;
    std::vector<const char*> held;
    int frames;
    float expected;
};

// InputSystem already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class InputPlatformAxis : public InputSystem, public ::testing::WithParamInterface<AxisCase> {};

// Sensitivity and gravity 3: a key moves the axis 0.05 per 1/60 s frame.
TEST_P(InputPlatformAxis, KeysMoveTheAxisAtItsSensitivity) {
    for (const char* key : GetParam().held) input.pressKey(key);
    stepFrames(GetParam().frames, 1.0f / 60.0f);
    EXPECT_NEAR(input.getPlatformAxis("Horizontal"), GetParam().expected, 1e-4f);
}

// At 0.05 a frame, 10 frames give 0.5, while 40 would give 2.0 but stop at 1. Opposite keys held
// together leave the axis at 0.
INSTANTIATE_TEST_SUITE_P(Cases, InputPlatformAxis,
                         ::testing::Values(AxisCase{"OneFrame", {"Right"}, 1, 0.05f},
                                           AxisCase{"TenFrames", {"D"}, 10, 0.5f},
                                           AxisCase{"Saturates", {"Right"}, 40, 1.0f},
                                           AxisCase{"Negative", {"Left"}, 4, -0.2f},
                                           AxisCase{"BothCancel", {"Left", "Right"}, 10, 0.0f},
                                           AxisCase{"Nothing", {}, 10, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ten frames raise the axis to 0.5, and four without a key lower it by 0.2 to 0.3. On reversal it
// drops to 0 before moving, which gives -0.05; without the snap it would read 0.25. The raw axis
// skips the ramp and is at -1 at once.
TEST_F(InputSystem, ThePlatformAxisFallsBackAndSnapsOnReversal) {
    input.pressKey("Right");
    stepFrames(10, 1.0f / 60.0f);
    input.releaseKey("Right");
    stepFrames(4, 1.0f / 60.0f);
    EXPECT_NEAR(input.getPlatformAxis("Horizontal"), 0.3f, 1e-4f);
    input.pressKey("Left");
    stepFrames(1, 1.0f / 60.0f);
    EXPECT_NEAR(input.getPlatformAxis("Horizontal"), -0.05f, 1e-4f);
    EXPECT_FLOAT_EQ(input.getPlatformAxisRaw("Horizontal"), -1.0f);
}

TEST_F(InputSystem, TheStickFeedsThePlatformAxisPastItsDeadZone) {
    // 0.1 lies inside the dead zone and reads as 0. A full push reads as 1 after one frame,
    // without the ramp that keys have.
    input.setGamepadAxis("leftx", 0.1f);
    frame();
    EXPECT_FLOAT_EQ(input.getPlatformAxis("Horizontal"), 0.0f);
    input.setGamepadAxis("leftx", 1.0f);
    frame();
    EXPECT_FLOAT_EQ(input.getPlatformAxis("Horizontal"), 1.0f);
    // SDL's sticks read positive downwards; the shipped Vertical is positive upwards.
    input.setGamepadAxis("lefty", -1.0f);
    frame();
    EXPECT_FLOAT_EQ(input.getPlatformAxis("Vertical"), 1.0f);
}

// --- pointer events from SDL ---------------------------------------------------------------

TEST_F(InputSystem, MouseAndFingersBecomePointersInCanvasUnits) {
    // A 1600x1000 window: the canvas is 1600x900 with bars of 50 above and below.
    input.setViewport(Viewport(1600, 1000));
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 800;
    press.button.y = 950;
    input.handleEvent(press);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 7;
    finger.tfinger.fingerId = 0;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.05f;
    input.handleEvent(finger);
    finger.tfinger.fingerId = 5;
    input.handleEvent(finger);
    frame();
    const auto events = input.takePointerEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].pointerId, 0);
    // The canvas measures 1920 by 1080 units with y upwards, so one window pixel is 1.2 units. The
    // mouse at (800, 950) is on the picture's lower edge: x 960, y 0. SDL gives fingers as
    // fractions of the window: 0.25 * 1600 is 400 pixels, or 480 units, and 0.05 * 1000 is 50, the
    // upper edge, y 1080.
    EXPECT_NEAR(events[0].position.x, 960.0f, 1e-3f);
    EXPECT_NEAR(events[0].position.y, 0.0f, 1e-3f);
    // Pointer 0 is the mouse. Fingers are numbered from 1 in order of arrival, whatever their SDL
    // ids, here 0 and 5.
    EXPECT_EQ(events[1].pointerId, 1);
    EXPECT_NEAR(events[1].position.x, 480.0f, 1e-3f);
    EXPECT_NEAR(events[1].position.y, 1080.0f, 1e-3f);
    EXPECT_EQ(events[2].pointerId, 2);
    EXPECT_TRUE(input.takePointerEvents().empty());
}

// SDL can mirror touches as mouse events and the mouse as touches, marked by these two ids.
// Accepting the copies would turn one tap into two pointers.
TEST_F(InputSystem, SdlsMouseCopiesOfTouchesAreIgnored) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.which = SDL_TOUCH_MOUSEID;
    input.handleEvent(press);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = SDL_MOUSE_TOUCHID;
    input.handleEvent(finger);
    frame();
    EXPECT_TRUE(input.takePointerEvents().empty());
}

TEST_F(InputSystem, MouseMovesArePointerMovesOnlyWhileTheButtonIsDown) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 10;
    input.handleEvent(motion);
    // Presses the mouse's pointer. The first motion came with no button down, so only this press
    // and the second motion are delivered.
    input.pointerDown(0, {1, 1});
    input.handleEvent(motion);
    frame();
    const auto events = input.takePointerEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, PointerEvent::Type::Move);
}

TEST_F(InputSystem, PointerEventsNobodyTookAreDroppedAfterAFrame) {
    input.pointerDown(4, {100, 100});
    // The first frame makes the event available; the second discards it untaken, so an old press
    // cannot reach a later reader.
    frame();
    frame();
    EXPECT_TRUE(input.takePointerEvents().empty());
}

}  // namespace
}  // namespace engine::test
