/*
 * Feeds short JSON texts to AnimationController::parse and checks the parameters, transitions and
 * conditions that come out, and the message thrown for a parameter kind it doesn't accept. No
 * animator or world takes part, so a failure here points at the parser alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationController.hpp"

namespace engine::test {
namespace {

using Kind = AnimationController::ParameterKind;

// Names longer than a short-string buffer, so a name read from freed JSON shows as garbage.
TEST(AnimationControllerParse, KeepsEveryParameterAndConditionName) {
    // The parsed JSON is a temporary that is gone when this statement ends, so every check below
    // reads only what the controller keeps for itself.
    const AnimationController c = AnimationController::parse(nlohmann::json::parse(R"({
      "parameters": {"isDownAndStayingDownForAWhile": "bool",
                     "winningTheWholeGardenRunToday": "trigger",
                     "notwinningTheWholeGardenRunToday": "trigger"},
      "states": {"run": {}, "duck": {}, "win": {}},
      "transitions": [
        {"from": "run", "to": "duck", "when": {"isDownAndStayingDownForAWhile": true}},
        {"from": "Any", "to": "win", "when": {"winningTheWholeGardenRunToday": true}},
        {"from": "win", "to": "run", "when": {"notwinningTheWholeGardenRunToday": true,
                                               "isDownAndStayingDownForAWhile": false}}]})"),
                                                             "long_names.json");
    ASSERT_EQ(c.parameters.size(), 3u);
    EXPECT_EQ(c.parameters.at("isDownAndStayingDownForAWhile"), Kind::Bool);
    EXPECT_EQ(c.parameters.at("winningTheWholeGardenRunToday"), Kind::Trigger);
    EXPECT_EQ(c.parameters.at("notwinningTheWholeGardenRunToday"), Kind::Trigger);
    ASSERT_EQ(c.transitions.size(), 3u);
    EXPECT_EQ(c.transitions[0].conditions[0].parameter, "isDownAndStayingDownForAWhile");
    EXPECT_EQ(c.transitions[1].conditions[0].parameter, "winningTheWholeGardenRunToday");
    ASSERT_EQ(c.transitions[2].conditions.size(), 2u);
    // Conditions come in the sorted key order of the JSON library's objects, not as written:
    // "isDown..." goes before "notwinning...", so the false one is first.
    EXPECT_FALSE(c.transitions[2].conditions[0].value);
    EXPECT_EQ(c.transitions[2].conditions[1].parameter, "notwinningTheWholeGardenRunToday");
    EXPECT_TRUE(c.transitions[2].conditions[1].value);
}

TEST(AnimationControllerParse, AnUnknownParameterKindNamesTheFileAndParameter) {
    try {
        AnimationController::parse(
            nlohmann::json::parse(R"({"parameters": {"isDown": "float"}, "states": {"run": {}}})"),
            "dino.json");
        FAIL() << "a float parameter was accepted";
    } catch (const std::runtime_error& e) {
        // Compares the whole text, since the file name and the path to the parameter are what lead
        // a content author to the wrong entry.
        EXPECT_STREQ(e.what(),
                     "dino.json: parameters.isDown: kind must be \"bool\" or \"trigger\"");
    }
}

}  // namespace
}  // namespace engine::test
