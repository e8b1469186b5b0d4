#pragma once

#include <string>

#include "engine/input/OnScreenControl.hpp"

namespace engine {

// An on-screen control that holds a virtual button ("Jump") while held; the button is down in
// the frame the first holder presses it and up in the frame the last one lets go.
class TouchButtonControl : public OnScreenControl {
public:
    std::string buttonName = "Jump";

    static void reflect(ClassBuilder<TouchButtonControl>& c);

protected:
    void becameHeld(Input& input) override;
    void letGo(Input& input) override;
};

}  // namespace engine
