#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Key and game-controller names as content and the automation write them: SDL's key names
// ("Escape", "Space", "W", "Up", "Left Shift"), a few aliases ("Enter", "Esc", "Back",
// "LeftShift"), and SDL's controller names in any case ("A", "dpup", "LeftShoulder") with
// "DPadUp"-style aliases. Letters are case-insensitive.
std::optional<SDL_Keycode> keyFromName(std::string_view name);
std::optional<SDL_GameControllerButton> gamepadButtonFromName(std::string_view name);
std::optional<SDL_GameControllerAxis> gamepadAxisFromName(std::string_view name);
std::string keyName(SDL_Keycode key);

}  // namespace engine
