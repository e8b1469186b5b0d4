#pragma once

#include <cstddef>
#include <filesystem>
#include <iterator>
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
    // The file's text; nullopt, reported, when it is missing or cannot be read.
    static std::optional<std::string> readText(const std::filesystem::path& file,
                                               const std::string& displayName,
                                               ValidationReport& report);

    // The same rules for readers of parse events of their own (see NodeReader).
    struct Stop {
        std::size_t byte = 0;  // 1-based, for positionOf
        std::string message;
    };
    // Where and why nlohmann's parser stopped, as it tells a parse event reader.
    static Stop stopOf(std::size_t position, const std::string& token,
                       const nlohmann::detail::exception& e);
    static std::string tooDeep();
    static std::string givenTwice(const std::string& key);

    // Walks the text like a plain pointer and leaves the end of what the parser has consumed in
    // `reached`, so that parse events know where in the file they are.
    class TrackedChars {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = const char&;

        TrackedChars(const char* at, const char** reached) : at_(at), reached_(reached) {}
        reference operator*() const { return *at_; }
        TrackedChars& operator++() {
            *reached_ = ++at_;
            return *this;
        }
        TrackedChars operator++(int) {
            TrackedChars before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const TrackedChars& a, const TrackedChars& b) {
            return a.at_ == b.at_;
        }

    private:
        const char* at_;
        const char** reached_;
    };
    // The same for readers that report by exception: `error` gets the located message.
    static std::optional<nlohmann::json> read(const std::filesystem::path& file,
                                              const std::string& displayName, std::string& error);
    // Line and column (both from 1) of the character at a 1-based byte offset.
    static Position positionOf(std::string_view text, std::size_t byte);
};

}  // namespace engine
