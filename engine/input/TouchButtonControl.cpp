/*
 * Turns holding an on-screen control into a hold on a named button.
 */
#include "engine/input/TouchButtonControl.hpp"

#include "engine/input/Input.hpp"

namespace engine {

void TouchButtonControl::reflect(ClassBuilder<TouchButtonControl>& c) {
    c.field("buttonName", &TouchButtonControl::buttonName);
    reflectControl(c);
}

void TouchButtonControl::becameHeld(Input& input) {
    input.holdButton(buttonName, *this);
}

void TouchButtonControl::letGo(Input& input) {
    // The name must match the one passed in becameHeld().
    input.releaseButton(buttonName, *this);
}

}  // namespace engine
