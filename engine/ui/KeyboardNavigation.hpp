#pragma once

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/input/PressedControl.hpp"

namespace engine {

class Button;
class Input;
class Object;
class World;

// Menus without a pointer: the arrow keys (or a controller's d-pad) move a focus among the
// buttons a pointer could press now (those with something bound to them), Tab and Shift+Tab go
// through them in reading order, and Enter or Space (a controller's A) presses the focused one,
// which clicks when the key comes up. The focused button shows the focus ring. Keys that an active
// on-screen control answers to (Space and Up jump in a run) stay that control's.
//
// A button is reachable when a press at its centre would go to it: on every canvas this leaves
// out whatever a frontmost panel covers, so only the buttons of the panel in front take part.
// The focus appears with the first navigation key and goes with the first pointer press; while
// it shows, a focus left on a hidden or covered button moves to the new panel's marked button
// (a stored choice), or else its first in reading order.
class KeyboardNavigation {
public:
    explicit KeyboardNavigation(int pointerId) : pointerId_(pointerId) {}

    // Once a frame, after the frame's pointer events went out.
    void step(World& world, const Input& input, bool pointerPressed);
    // The scene is going: its buttons with it.
    void forget();

    Object* focused() const { return focused_.get(); }
    bool showing() const { return showing_; }

    // Every button a press could reach now, in reading order (rows from the top, each from the
    // left).
    static std::vector<Button*> reachable(const World& world);

private:
    enum class Move { None, Up, Down, Left, Right, Next, Previous };

    Move requestedMove(const World& world, const Input& input) const;
    void setFocus(Button* button);
    void moveFocus(Move move, const std::vector<Button*>& candidates);
    bool pressRequested(const World& world, const Input& input) const;
    // A press key down presses the focused button; the last one up lets go (a click, if the
    // button still has the focus).
    void pressOrRelease(const Input& input, bool pressWanted);

    int pointerId_;
    bool showing_ = false;
    Ref<Object> focused_;
    PressedControl pressed_;
};

}  // namespace engine
