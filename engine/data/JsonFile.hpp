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
    // The file's text; nullopt, reported, when it cannot be read.
    static std::optional<std::string> readText(const std::filesystem::path& file,
                                               const std::string& displayName,
                                               ValidationReport& report);
    // Reports where and why parsing `text` stopped: `byte` is nlohmann's count of characters read.
    static void reportParseError(std::string_view text, std::size_t byte, const std::string& what,
                                 const std::string& displayName, ValidationReport& report);
    static std::optional<nlohmann::json> parse(std::string_view text,
                                               const std::string& displayName,
                                               ValidationReport& report);
    // Line and column (both from 1) of the character at a 1-based byte offset.
    static Position positionOf(std::string_view text, std::size_t byte);
};

}  // namespace engine
