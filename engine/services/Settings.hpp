#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/System.hpp"

namespace engine {

// The content's settings (content/settings.json) as the game may read them: texts by section and
// key, such as an address the game must not have written into its code.
class Settings : public System {
public:
    explicit Settings(nlohmann::json settings) : settings_(std::move(settings)) {}

    // The text under settings[section][key]; empty when either is missing or not a text.
    std::string text(std::string_view section, std::string_view key) const;

private:
    nlohmann::json settings_;
};

}  // namespace engine
