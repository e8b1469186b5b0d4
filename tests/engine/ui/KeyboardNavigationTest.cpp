/*
 * Checks how keys move a focus over the buttons of the front panel and press the focused one. The
 * focus starts hidden: the first navigation key only shows it, later ones move it or press. Each
 * test runs a frame first, then sends keys through the input object and reads the focus and the
 * recorded calls. A pointer press hides the focus again, and keys that belong to an active touch
 * control or to Alt+Enter are kept out of navigation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchButtonControl.hpp"
#include "harness/CaseNames.hpp"
#include "harness/UiFixture.hpp"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;
const Calls kTap{"press", "release", "click"};

// A menu of two rows of two buttons (reading order A B / C D) over a full-screen HUD button.
class KeyboardNavigationTest : public UiFixture {
protected:
    // The menu sits on a canvas with a higher order and covers the full 1920x1080, which puts the
    // HUD button behind it. Y grows upwards, so the row at 700 is above the row at 400.
    void SetUp() override {
        button("Hud", *canvas, {1700, 100});
        Object& menus = makeCanvas("Menus", 10);
        menu = &panel("Menu", menus, {960, 540}, {1920, 1080});
        button("A", *menu, {700, 700});
        button("B", *menu, {1200, 700});
        button("C", *menu, {700, 400});
        button("D", *menu, {1200, 400});
    }

    // Runs a frame after each half, so the UI sees the key go down and come up as two separate
    // changes.
    void key(const char* name) {
        input->pressKey(name);
        frame();
        input->releaseKey(name);
        frame();
    }

    // Gives an empty string while no focus is shown, so tests can compare names without a null
    // check.
    std::string focused() const {
        const Object* o = ui->navigation().focused();
        return o != nullptr ? o->name() : "";
    }

    Object* menu = nullptr;
};

TEST_F(KeyboardNavigationTest, OnlyTheButtonsOfTheFrontPanelAreReachableInReadingOrder) {
    frame();
    std::vector<std::string> names;
    for (const Button* b : KeyboardNavigation::reachable(world()))
        names.push_back(b->object().name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D"}));

    // With the menu gone nothing covers the HUD, and its button becomes the only one within reach.
    menu->setActive(false);
    names.clear();
    for (const Button* b : KeyboardNavigation::reachable(world()))
        names.push_back(b->object().name());
    EXPECT_EQ(names, (std::vector<std::string>{"Hud"}));
}

TEST_F(KeyboardNavigationTest, TheFirstKeyShowsTheFocusWithoutMovingOrPressing) {
    frame();
    EXPECT_EQ(focused(), "");
    // Return would normally press, but with no focus shown yet it only reveals it on the first
    // button.
    key("Return");
    EXPECT_EQ(focused(), "A");
    EXPECT_TRUE(callsOf("A").empty());
    EXPECT_TRUE(find("A")->getComponent<Button>()->look().focused);
}

// The keys sent after the focus has appeared on A, and the name of the button it must end on.
struct MoveCase {
    std::vector<const char*> keys;
    const char* lands;
};

class KeyboardMoves : public KeyboardNavigationTest,
                      public ::testing::WithParamInterface<MoveCase> {};

TEST_P(KeyboardMoves, ArrowsGoToTheNearestButtonThatWayAndTabWraps) {
    frame();
    key("Tab");  // shows the focus on A
    for (const char* k : GetParam().keys) key(k);
    EXPECT_EQ(focused(), GetParam().lands);
}

// Tab follows reading order: three from A pass B and C and reach D, and a fourth wraps back to A.
// Arrows do not wrap, so Left and Up stay on A.
INSTANTIATE_TEST_SUITE_P(Cases, KeyboardMoves,
                         ::testing::Values(MoveCase{{"Right"}, "B"}, MoveCase{{"Down"}, "C"},
                                           MoveCase{{"Right", "Down"}, "D"},
                                           MoveCase{{"Left"}, "A"},  // nothing that way
                                           MoveCase{{"Up"}, "A"},
                                           MoveCase{{"Tab", "Tab", "Tab"}, "D"},
                                           MoveCase{{"Tab", "Tab", "Tab", "Tab"}, "A"}));

TEST_F(KeyboardNavigationTest, ShiftTabGoesBackwards) {
    frame();
    key("Tab");
    // Shift is held across the whole Tab press. Going back from A, the first button, wraps to D,
    // the last.
    input->pressKey("Left Shift");
    key("Tab");
    input->releaseKey("Left Shift");
    frame();
    EXPECT_EQ(focused(), "D");
}

TEST_F(KeyboardNavigationTest, EnterPressesTheFocusedButtonAndClicksWhenItComesUp) {
    frame();
    key("Tab");
    key("Right");
    input->pressKey("Return");
    frame();
    // The key acts like a held pointer: the press fires when it goes down, the release and click
    // when it comes up.
    EXPECT_EQ(callsOf("B"), Calls{"press"});
    EXPECT_TRUE(find("B")->getComponent<Button>()->isPressed());
    input->releaseKey("Return");
    frame();
    EXPECT_EQ(callsOf("B"), kTap);
    EXPECT_TRUE(callsOf("A").empty());
}

TEST_F(KeyboardNavigationTest, AClosedPanelHandsTheFocusToWhatIsInFrontNow) {
    frame();
    key("Tab");
    menu->setActive(false);
    frame();
    // No key was sent since the panel closed; the shown focus moves to the new front button by
    // itself within a frame.
    EXPECT_EQ(focused(), "Hud");
    menu->setActive(true);
    // A selected button wins over reading order when a panel appears, otherwise the focus would
    // start on A.
    find("C")->getComponent<Button>()->selected = true;
    frame();
    EXPECT_EQ(focused(), "C") << "a panel that shows a marked choice starts on it";
}

TEST_F(KeyboardNavigationTest, APointerPressHidesTheFocus) {
    frame();
    key("Tab");
    // The point lies on the panel. The focus stays hidden after the pointer has gone up again.
    input->pointerDown(0, {100, 1000});
    frame();
    input->pointerUp(0, {100, 1000});
    frame();
    EXPECT_EQ(focused(), "");
    EXPECT_FALSE(find("A")->getComponent<Button>()->look().focused);
}

TEST_F(KeyboardNavigationTest, KeysOfAnActiveTouchControlStayThatControls) {
    menu->setActive(false);
    // The jump control: a button with nothing bound, held by its keys.
    Object& jump = panel("Jump", *canvas, {200, 100}, {150, 150});
    jump.addComponent<Button>();
    jump.addComponent<TouchButtonControl>().keys = {"Space", "Up"};
    // A menu button with a key of its own stays a focus target.
    button("Store", *canvas, {900, 100}).addComponent<TouchButtonControl>().keys = {"S"};
    frame();
    // Up is bound to the active jump control, so it raises the Jump input instead of showing the
    // focus.
    input->pressKey("Up");
    frame();
    EXPECT_TRUE(input->getButton("Jump"));
    input->releaseKey("Up");
    frame();
    key("Space");
    EXPECT_EQ(focused(), "") << "Up and Space jumped; they are no navigation keys here";
    // Tab belongs to no control and shows the focus on Store, the leftmost target at x = 900; the
    // next Tab goes on to Hud at x = 1700. The jump control at x = 200 is passed over.
    key("Tab");
    EXPECT_EQ(focused(), "Store") << "the jump control is no focus target";
    key("Tab");
    EXPECT_EQ(focused(), "Hud");
}

TEST_F(KeyboardNavigationTest, AltEnterIsLeftToTheFullscreenSwitch) {
    frame();
    key("Tab");
    input->pressKey("Left Alt");
    // The focus is already on A, so without the Alt check this Return would press and click it.
    key("Return");
    input->releaseKey("Left Alt");
    frame();
    EXPECT_TRUE(callsOf("A").empty());
}

}  // namespace
}  // namespace engine::test
