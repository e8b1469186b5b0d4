#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf8.hpp"

namespace engine {
namespace {

TEST(Utf8, TellsWellFormedTextFromBytesThatAreNot) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"Coinz", true},
        {"caf\xc3\xa9", true},           // é
        {"\xe2\x82\xac", true},          // €
        {"\xf0\x9f\xa6\x96", true},      // a dinosaur, four bytes
        {std::string("a\0b", 3), true},  // NUL is a character
        {"caf\xe9", false},              // Latin-1 é
        {"\x80", false},                 // a continuation byte alone
        {"\xc3", false},                 // cut short
        {"\xe2\x82", false},             // cut short
        {"\xc0\xaf", false},             // overlong '/'
        {"\xe0\x80\xaf", false},         // overlong '/'
        {"\xed\xa0\x80", false},         // a surrogate
        {"\xf4\x90\x80\x80", false},     // beyond U+10FFFF
        {"\xff", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8::valid(c.text), c.valid) << testing::PrintToString(c.text);
}

}  // namespace
}  // namespace engine
