#pragma once

#include <string>
#include <string_view>

namespace harness {

// Readable names for the cases of parameterised test suites, as the last argument of
// INSTANTIATE_TEST_SUITE_P; without one a case is named by its index, and CTest by the raw bytes
// of its parameter.
//
//   caseName("Carrot", "a held jump", 2.5f)  ->  "Carrot_a_held_jump_2_5"
//
// Letters and digits are kept and every other run of characters becomes one underscore; a
// number is written in its shortest form, with "minus" for its sign.
template <class... Parts>
std::string caseName(const Parts&... parts);

// The name made of one text, as caseName does it.
std::string caseNameOf(std::string_view text);

std::string casePart(std::string_view text);
std::string casePart(const char* text);
std::string casePart(float number);
std::string casePart(double number);
std::string casePart(int number);
std::string casePart(long number);
std::string casePart(long long number);
std::string casePart(unsigned number);
std::string casePart(unsigned long number);
std::string casePart(unsigned long long number);
// Flags are named in words by the caller.
std::string casePart(bool) = delete;

template <class... Parts>
std::string caseName(const Parts&... parts) {
    std::string joined;
    ((joined += ' ', joined += casePart(parts)), ...);
    return caseNameOf(joined);
}

// The text up to the first of the characters in `stops` (all of it when none occurs): the gist
// of a long message.
std::string_view upTo(std::string_view text, std::string_view stops);

// A name generator from a function of the parameter that returns its name as text (usually
// through caseName).
template <class Describe>
auto namedBy(Describe describe) {
    return [describe](const auto& info) { return caseNameOf(describe(info.param)); };
}

// The name generator for parameters with a `name` member.
inline constexpr auto byName = [](const auto& info) { return caseName(info.param.name); };

}  // namespace harness
