/*
 * Pins down what the JSON reader accepts, the exact text of its complaints, and how values are
 * shortened for messages. Refused texts go through one table, where each must give exactly one
 * error with file, line and column. Accepted texts are compared with what the JSON library itself
 * parses. The last tests cover the one-line form of a value, including values far too wide or too
 * deep to print whole.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/JsonFile.hpp"
#include "engine/data/JsonText.hpp"
#include "harness/CaseNames.hpp"

namespace {

using engine::JsonFile;
using engine::JsonText;
using nlohmann::json;

std::string nested(int depth, const std::string& inner = "1") {
    return std::string(std::size_t(depth), '[') + inner + std::string(std::size_t(depth), ']');
}

std::string nestedObjects(int depth) {
    std::string text;
    // Each level adds six characters, so the 513th brace, the first one too deep, stands at column
    // 512 * 6 + 1 = 3073, as the table expects.
    for (int i = 0; i < depth; ++i) text += "{\"a\": ";
    return text + "1" + std::string(std::size_t(depth), '}');
}

struct RefusedText {
    const char* name;
    std::string text;
    const char* message;  // the whole problem as reported for "data.json"
};

// Prints the name alone, since the text may run to 40000 brackets.
void PrintTo(const RefusedText& c, std::ostream* out) {
    *out << c.name;
}

class JsonFileRefuses : public ::testing::TestWithParam<RefusedText> {};

TEST_P(JsonFileRefuses, NamingTheFileLineAndColumn) {
    engine::ValidationReport report;
    EXPECT_FALSE(JsonFile::parse(GetParam().text, "data.json", report));
    ASSERT_EQ(report.errors().size(), 1u) << report.text();
    // Compares the whole report, so a change of wording or column in the reader must be matched in
    // the table. A number is reported at its first character, but a repeated key at its closing
    // quote: the second "c" spans columns 16 to 18 and is reported at 18.
    EXPECT_EQ(report.text(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonFileRefuses,
    ::testing::Values(
        RefusedText{"NumberTooLarge", "{\"speed\":\n  1e999}",
                    "data.json:2:3: number 1e999 is out of range (a number must lie within about "
                    "-1.8e308 to 1.8e308)"},
        RefusedText{"NegativeNumberTooLarge", "[1, -1e999]",
                    "data.json:1:5: number -1e999 is out of range (a number must lie within "
                    "about -1.8e308 to 1.8e308)"},
        RefusedText{"DuplicateKey", "{\"a\": 1,\n \"b\": {\"c\": 2, \"c\": 3}}",
                    "data.json:2:18: key \"c\" is given twice in one object"},
        RefusedText{"ArraysTooDeep", nested(20000),
                    "data.json:1:513: values nest deeper than 512 levels"},
        RefusedText{"ObjectsTooDeep", nestedObjects(600),
                    "data.json:1:3073: values nest deeper than 512 levels"},
        RefusedText{"TrailingText", "{} x",
                    "data.json:1:4: malformed JSON: syntax error while parsing value - invalid "
                    "literal; last read: '{} x'; expected end of input"},
        RefusedText{"NotUtf8", "[\"caf\xe9\"]",
                    "data.json:1:7: malformed JSON: syntax error while parsing value - invalid "
                    "string: ill-formed UTF-8 byte; last read: '\"caf\xe9\"'"}),
    [](const ::testing::TestParamInfo<RefusedText>& info) { return std::string(info.param.name); });

TEST(JsonFile, ReadsWhatIsWithinTheLimits) {
    engine::ValidationReport report;
    // The limit itself is allowed. The refused cases above show that one level more is not.
    const auto deepest = JsonFile::parse(nested(JsonFile::kMaxDepth), "data.json", report);
    EXPECT_TRUE(report.ok()) << report.text();
    ASSERT_TRUE(deepest);
    const auto text = JsonFile::parse(
        R"({"a": [1, -2, 3.5, 1.7e308, 18446744073709551615, "é", true, null], "b": {"a": {}}})",
        "data.json", report);
    EXPECT_TRUE(report.ok()) << report.text();
    ASSERT_TRUE(text);
    // The key "a" occurs at the top and again inside "b", which is no duplicate because the
    // objects differ.
    EXPECT_EQ(*text,
              json::parse(R"({"a": [1, -2, 3.5, 1.7e308, 18446744073709551615, "é", true, null],
                              "b": {"a": {}}})"));
    // This is 2^64 - 1, the largest unsigned 64-bit value. Read as a double it would be rounded,
    // so it must stay an integer.
    EXPECT_TRUE((*text)["a"][4].is_number_unsigned());
}

TEST(JsonFile, AMissingFileIsNamed) {
    engine::ValidationReport report;
    // The first argument is the path to open and the second the name used in reports, so the
    // message does not show the full path.
    EXPECT_FALSE(JsonFile::read("/nonexistent/vorpello/data.json", "data.json", report));
    EXPECT_EQ(report.text(), "data.json: file missing");
}

TEST(JsonText, ShortValuesReadAsCompactJson) {
    const char* values[] = {"5", "\"Hero\"", "[1,2]", "{\"a\":[true,null]}", "{}", "[]", "2.5"};
    for (const char* value : values) {
        EXPECT_EQ(JsonText::brief(json::parse(value)), json::parse(value).dump()) << value;
    }
}

TEST(JsonText, LongValuesAreCutAtTheLimit) {
    json wide = json::array();
    for (int i = 0; i < 100000; ++i) wide.push_back(i);
    const std::string shown = JsonText::brief(wide);
    // The default limit is 48 bytes with the dots included: 45 of the value and 3 for "...".
    EXPECT_EQ(shown, wide.dump().substr(0, 45) + "...");

    // Never inside a character: "é" is two bytes.
    const std::string accents =
        JsonText::brief(json(std::string(40, 'a') + std::string(10, ' ') + "ééééééé"));
    EXPECT_EQ(accents, "\"" + std::string(40, 'a') + "    ...");
    // The string is not well-formed UTF-8, as each lead byte lacks its continuation. The result
    // must still keep to the limit of 10 passed here.
    const std::string cut = JsonText::brief(json("a" + std::string(60, '\xc3')), 10);
    EXPECT_LE(cut.size(), 10u);
}

TEST(JsonText, AValueOfAnyDepthIsShownWithoutRecursion) {
    // Built from the inside out; a recursive printer overflows the stack long before this.
    json deep = 1;
    for (int i = 0; i < 200000; ++i) {
        json outer = json::array();
        // Moving keeps each step cheap; copying would walk the whole nest again at every level.
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    EXPECT_EQ(JsonText::brief(deep), std::string(45, '[') + "...");
}

}  // namespace
