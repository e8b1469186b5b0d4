/*
 * Turns holding an on-screen control into a hold on a named axis.
 */
#include "engine/input/TouchAxisControl.hpp"

#include "engine/input/Input.hpp"

namespace engine {

void TouchAxisControl::reflect(ClassBuilder<TouchAxisControl>& c) {
    c.field("axisName", &TouchAxisControl::axisName)
        .field("axisValue", &TouchAxisControl::axisValue);
    reflectControl(c);
}

void TouchAxisControl::becameHeld(Input& input) {
    input.holdAxis(axisName, *this, axisValue);
}

void TouchAxisControl::letGo(Input& input) {
    // Keep axisName unchanged during a hold: it is read again here.
    input.releaseAxis(axisName, *this);
}

}  // namespace engine
