#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/ValidationReport.hpp"

namespace engine {

// Reads a content file as JSON: every file the game reads goes through here. A file that cannot
// be read or parsed is reported under `displayName` with the line and column where reading
// stopped: malformed JSON, a number beyond a double's range, a key given twice in one object, or
// values nested deeper than kMaxDepth (refused while parsing, so no later step can exhaust the
// stack on them).
class JsonFile {
public:
    struct Position {
        int line = 1;
        int column = 1;
    };

    // Far deeper than any content needs (objects nest at most 100 levels through "children").
    static constexpr int kMaxDepth = 512;

    static std::optional<nlohmann::json> read(const std::filesystem::path& file,
                                              const std::string& displayName,
                                              ValidationReport& report);
    static std::optional<nlohmann::json> parse(std::string_view text,
                                               const std::string& displayName,
                                               ValidationReport& report);
    // The same for readers that report by exception: `error` gets the located message.
    static std::optional<nlohmann::json> read(const std::filesystem::path& file,
                                              const std::string& displayName, std::string& error);
    // Line and column (both from 1) of the character at a 1-based byte offset.
    static Position positionOf(std::string_view text, std::size_t byte);
};

}  // namespace engine
