#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A platform button: the keys and controller buttons that press it.
struct PlatformButton {
    std::vector<SDL_Keycode> keys;
    std::vector<SDL_GameControllerButton> gamepadButtons;
};

// A platform axis from -1 to 1: keys and controller buttons for each direction, smoothed like a
// joystick (rising at `sensitivity` per second, falling back at `gravity`), and optionally a
// controller stick read as it is.
struct PlatformAxis {
    std::vector<SDL_Keycode> negativeKeys;
    std::vector<SDL_Keycode> positiveKeys;
    std::vector<SDL_GameControllerButton> negativeGamepadButtons;
    std::vector<SDL_GameControllerButton> positiveGamepadButtons;
    std::optional<SDL_GameControllerAxis> gamepadAxis;
    // SDL's sticks read positive downwards; an upwards axis inverts them.
    bool invertGamepadAxis = false;
    float sensitivity = 3.0f;
    float gravity = 3.0f;
    // Stick values below this read 0; the rest is stretched back to 0..1.
    float deadZone = 0.19f;
    // Pressing the other direction starts from 0 rather than sliding through it.
    bool snap = true;
};

// The platform's own input map, the "input" object of content/settings.json:
//   {"buttons": {"Jump": []  or  {"keys": [...], "gamepad": [...]}},
//    "axes": {"Horizontal": {"negative": ["Left", "A"], "positive": ["Right", "D"],
//                            "gamepadNegative": [], "gamepadPositive": [],
//                            "gamepadAxis": "leftx", "invertGamepadAxis": false,
//                            "sensitivity": 3, "gravity": 3, "deadZone": 0.19, "snap": true}}}
class InputSettings {
public:
    // Reads the "input" object of a whole settings document; `source` names it in errors.
    // Throws InputSettingsError naming the field ("settings.json: input.axes.Vertical.gravity:
    // expected a number >= 0").
    static InputSettings fromJson(const nlohmann::json& settings, const std::string& source);
    static InputSettings load(const std::filesystem::path& file);

    std::map<std::string, PlatformButton, std::less<>> buttons;
    std::map<std::string, PlatformAxis, std::less<>> axes;
};

}  // namespace engine
