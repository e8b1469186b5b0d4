#pragma once

#include <string>

#include "engine/input/OnScreenControl.hpp"

namespace engine {

// An on-screen control that sets a virtual axis while held: the jump control sets "Vertical"
// to 1, the duck control to -1. Of two held controls on one axis the one pressed last wins;
// when none is held the axis reads 0.
class TouchAxisControl : public OnScreenControl {
public:
    std::string axisName = "Vertical";
    float axisValue = 1.0f;

    static void reflect(ClassBuilder<TouchAxisControl>& c);

protected:
    void becameHeld(Input& input) override;
    void letGo(Input& input) override;
};

}  // namespace engine
