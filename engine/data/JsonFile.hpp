#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/ValidationReport.hpp"

namespace engine {

// Reads a content file as JSON. A file that cannot be read or parsed is reported under
// `displayName`, malformed JSON with the line and column where parsing stopped.
class JsonFile {
public:
    struct Position {
        int line = 1;
        int column = 1;
    };

    static std::optional<nlohmann::json> read(const std::filesystem::path& file,
                                              const std::string& displayName,
                                              ValidationReport& report);
    static std::optional<nlohmann::json> parse(std::string_view text,
                                               const std::string& displayName,
                                               ValidationReport& report);
    // Line and column (both from 1) of the character at a 1-based byte offset.
    static Position positionOf(std::string_view text, std::size_t byte);
};

}  // namespace engine
