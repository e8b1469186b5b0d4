/*
 * An empty result can mean a missing section, a missing key, a value of another type or a text
 * that is itself empty.
 */
#include "engine/services/Settings.hpp"

namespace engine {

std::string Settings::text(std::string_view section, std::string_view key) const {
    const auto part = settings_.find(section);
    if (part == settings_.end() || !part->is_object()) return {};
    const auto value = part->find(key);
    if (value == part->end() || !value->is_string()) return {};
    return value->get<std::string>();
}

}  // namespace engine
