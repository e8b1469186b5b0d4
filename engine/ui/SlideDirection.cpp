/*
 * Converts slide directions to and from their scene-data names, with one table serving both ways.
 */
#include "engine/ui/SlideDirection.hpp"

#include <array>
#include <stdexcept>

namespace engine {

namespace {
// Indexed by the enum's numeric value, so the order must match SlideDirection.
constexpr std::array<std::string_view, 4> kNames{"LeftToRight", "RightToLeft", "BottomToTop",
                                                 "TopToBottom"};
}

std::optional<SlideDirection> slideDirectionFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return SlideDirection(i);
    }
    return std::nullopt;
}

std::string slideDirectionName(SlideDirection direction) {
    return std::string(kNames[std::size_t(direction)]);
}

// A JSON value that is not a string already throws in get(); an unknown name throws here with the
// accepted ones listed.
SlideDirection FieldTraits<SlideDirection>::fromJson(const nlohmann::json& v, ValueResolver&) {
    const std::string name = v.get<std::string>();
    if (auto direction = slideDirectionFromName(name)) return *direction;
    throw std::invalid_argument("unknown direction \"" + name +
                                "\" (expected LeftToRight, RightToLeft, BottomToTop or "
                                "TopToBottom)");
}

}  // namespace engine
