/*
 * Tracks which pointers hold an on-screen control and tells the derived class when to report to
 * the world's Input. Each press calls becameHeld, even if the control is already held, while letGo
 * waits until the last pointer is gone. Without an Input system the set is still kept up to date.
 */
#include "engine/input/OnScreenControl.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/KeyNames.hpp"

namespace engine {

void OnScreenControl::Awake() {
    for (const std::string& name : keys) {
        if (!keyFromName(name)) throw std::invalid_argument("unknown key \"" + name + "\" in keys");
    }
    for (const std::string& name : gamepadButtons) {
        if (!gamepadButtonFromName(name)) {
            throw std::invalid_argument("unknown controller button \"" + name +
                                        "\" in gamepadButtons");
        }
    }
}

// The set is cleared before letGo, so held() is already false there and a late pointerUp finds
// nothing to release.
void OnScreenControl::OnDestroy() {
    if (pointers_.empty()) return;
    pointers_.clear();
    if (Input* in = input()) letGo(*in);
}

bool OnScreenControl::respondsToKey(SDL_Keycode key) const {
    return std::any_of(keys.begin(), keys.end(), [key](const std::string& name) {
        const auto parsed = keyFromName(name);
        return parsed && *parsed == key;
    });
}

bool OnScreenControl::respondsToGamepadButton(int button) const {
    return std::any_of(gamepadButtons.begin(), gamepadButtons.end(),
                       [button](const std::string& name) {
                           const auto parsed = gamepadButtonFromName(name);
                           return parsed && int(*parsed) == button;
                       });
}

Input* OnScreenControl::input() const {
    return world().system<Input>();
}

void OnScreenControl::pointerDown(const PointerPress& press) {
    pointers_.insert(press.pointerId);
    // Pressed again by another finger or key, it becomes the last pressed.
    if (Input* in = input()) becameHeld(*in);
}

void OnScreenControl::pointerUp(const PointerPress& press) {
    // An id that is not in the set is ignored, so letGo cannot run twice for one hold. With
    // pointers 1 and 2 down, lifting 1 returns here and lifting 2 goes on to letGo.
    if (pointers_.erase(press.pointerId) == 0 || held()) return;
    if (Input* in = input()) letGo(*in);
}

}  // namespace engine
