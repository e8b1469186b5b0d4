#pragma once

#include <SDL.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/input/PointerHandler.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

class Input;

// What the on-screen touch controls share: the keys and controller buttons that press them as a
// finger would, and the set of pointers holding them. A control is held while any of them is.
class OnScreenControl : public Component, public PointerHandler {
public:
    // Key names ("Up", "W", "Space") and controller button names ("A", "B").
    std::vector<std::string> keys;
    std::vector<std::string> gamepadButtons;

    // Checks the names, so a typo in the scene is reported with the control's path.
    void Awake() override;
    void OnDestroy() override;

    bool respondsToKey(SDL_Keycode key) const;
    bool respondsToGamepadButton(int button) const;
    bool held() const { return !pointers_.empty(); }

    void pointerDown(const PointerPress& press) override;
    void pointerUp(const PointerPress& press) override;

protected:
    template <class T>
    static void reflectControl(ClassBuilder<T>& c) {
        using Names = std::vector<std::string> T::*;
        c.field("keys", static_cast<Names>(&OnScreenControl::keys))
            .field("gamepadButtons", static_cast<Names>(&OnScreenControl::gamepadButtons));
    }

    Input* input() const;
    // The first pointer went down / the last one came up.
    virtual void becameHeld(Input& input) = 0;
    virtual void letGo(Input& input) = 0;

private:
    std::set<int> pointers_;
};

}  // namespace engine
