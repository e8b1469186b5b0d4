#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A reference as written in content: "Canvas/Menu", "Dino#AudioSource", "Dino#AudioSource[1]",
// "@Owl/Wing".
struct ReferenceText {
    std::string path;
    std::string className;  // empty when no "#Class" is given
    std::size_t index = 0;

    bool hasComponent() const { return !className.empty(); }
    static std::optional<ReferenceText> parse(std::string_view text, std::string* why = nullptr);
};

}  // namespace engine
