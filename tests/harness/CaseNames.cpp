/*
 * Turns the parts of a test case into a name made of letters, digits and single underscores. Each
 * part first becomes text through a casePart overload, the header joins these with spaces, and
 * caseNameOf cleans the result.
 */
#include "harness/CaseNames.hpp"

#include <array>
#include <cctype>
#include <charconv>

namespace harness {

namespace {

template <class Number>
std::string shortest(Number number) {
    // The longest shortest-form double takes 24 characters and the widest integer 20, so the
    // conversion always fits and its error code is not read.
    std::array<char, 48> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr;
    std::string text(buffer.data(), end);
    // caseNameOf would drop a bare sign and give -1 and 1 the same name; -2.5 ends as minus2_5.
    if (text.front() == '-') text.replace(0, 1, "minus");
    return text;
}

}  // namespace

std::string caseNameOf(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            gap = true;
            continue;
        }
        // The underscore waits for the next kept character, so none appears at either end: " a--b
        // " gives a_b.
        if (gap && !name.empty()) name += '_';
        name += c;
        gap = false;
    }
    // GoogleTest does not accept an empty case name.
    return name.empty() ? "Nothing" : name;
}

std::string_view upTo(std::string_view text, std::string_view stops) {
    // When no stop occurs, find_first_of returns npos and substr keeps everything. The result
    // views the caller's text and must not outlive it.
    return text.substr(0, text.find_first_of(stops));
}

std::string casePart(std::string_view text) {
    return std::string(text);
}
std::string casePart(const char* text) {
    return text;
}
std::string casePart(float number) {
    return shortest(number);
}
std::string casePart(double number) {
    return shortest(number);
}
std::string casePart(int number) {
    return shortest(number);
}
std::string casePart(long number) {
    return shortest(number);
}
std::string casePart(long long number) {
    return shortest(number);
}
std::string casePart(unsigned number) {
    return shortest(number);
}
std::string casePart(unsigned long number) {
    return shortest(number);
}
std::string casePart(unsigned long long number) {
    return shortest(number);
}

}  // namespace harness
