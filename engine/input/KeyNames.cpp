/*
 * Translates key and controller names from text to SDL codes, and key codes back to text. Keys and
 * buttons try a small alias table first and then SDL's own lookup; axes go straight to SDL. Empty
 * and unknown names give nullopt, which leaves the error to the caller.
 */
#include "engine/input/KeyNames.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// A linear search that lowers both sides, so "ESC" and "esc" both match the entry "Esc".
template <class Code, std::size_t N>
std::optional<Code> alias(const std::array<std::pair<std::string_view, Code>, N>& table,
                          std::string_view name) {
    const std::string wanted = lowered(name);
    for (const auto& [aliasName, code] : table) {
        if (lowered(aliasName) == wanted) return code;
    }
    return std::nullopt;
}

constexpr std::array<std::pair<std::string_view, SDL_Keycode>, 12> kKeyAliases{{
    {"Enter", SDLK_RETURN},
    {"Esc", SDLK_ESCAPE},
    {"Back", SDLK_AC_BACK},
    {"AndroidBack", SDLK_AC_BACK},
    {"LeftShift", SDLK_LSHIFT},
    {"RightShift", SDLK_RSHIFT},
    {"LeftControl", SDLK_LCTRL},
    {"RightControl", SDLK_RCTRL},
    {"LeftAlt", SDLK_LALT},
    {"RightAlt", SDLK_RALT},
    {"UpArrow", SDLK_UP},
    {"DownArrow", SDLK_DOWN},
}};

constexpr std::array<std::pair<std::string_view, SDL_GameControllerButton>, 8> kButtonAliases{{
    {"DPadUp", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"DPadDown", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"DPadLeft", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"DPadRight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {"LB", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"RB", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"Select", SDL_CONTROLLER_BUTTON_BACK},
    {"Menu", SDL_CONTROLLER_BUTTON_START},
}};

}  // namespace

std::optional<SDL_Keycode> keyFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (auto aliased = alias(kKeyAliases, name)) return aliased;
    // A string_view need not end in a null character, which SDL's lookup relies on, hence the
    // copy.
    const std::string text(name);
    const SDL_Keycode key = SDL_GetKeyFromName(text.c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    return key;
}

std::optional<SDL_GameControllerButton> gamepadButtonFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (auto aliased = alias(kButtonAliases, name)) return aliased;
    const SDL_GameControllerButton button =
        SDL_GameControllerGetButtonFromString(lowered(name).c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
    return button;
}

std::optional<SDL_GameControllerAxis> gamepadAxisFromName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(lowered(name).c_str());
    if (axis == SDL_CONTROLLER_AXIS_INVALID) return std::nullopt;
    return axis;
}

// Gives SDL's name, not the alias that was read: "Enter" comes back as "Return". The copy matters
// because SDL may reuse its buffer on a later call.
std::string keyName(SDL_Keycode key) {
    return SDL_GetKeyName(key);
}

}  // namespace engine
