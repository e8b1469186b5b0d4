/*
 * Calls AnimatorParameter operations, mostly by name through a binding, and checks the state an
 * Animator ends up in. The fixture is itself the harness world, with the animator on "Dino" and a
 * separate "Button" that has none. An operation only sets a parameter; the animator moves on the
 * next frame, so a frame is stepped before the state is read. Problems are judged by the entries
 * in the world's log.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/AnimationController.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorParameter.hpp"
#include "engine/core/Log.hpp"
#include "engine/reflect/Binding.hpp"
#include "harness/TestWorld.hpp"

namespace engine::test {
namespace {

// Winning can interrupt any state, while ducking goes from run to duck and back as the bool
// changes.
std::shared_ptr<const AnimationController> duckAndWin() {
    return std::make_shared<const AnimationController>(
        AnimationController::parse(nlohmann::json::parse(R"({
          "parameters": {"isDown": "bool", "winning": "trigger"},
          "states": {"run": {}, "duck": {}, "win": {}},
          "default": "run",
          "transitions": [
            {"from": "Any", "to": "win", "when": {"winning": true}},
            {"from": "run", "to": "duck", "when": {"isDown": true}},
            {"from": "duck", "to": "run", "when": {"isDown": false}}]})"),
                                   "duck_and_win.json"));
}

class AnimatorParameterTest : public ::testing::Test, public harness::TestWorld {
protected:
    AnimatorParameterTest() {
        registerClass<Animator>("Animator");
        registerClass<AnimatorParameter>("AnimatorParameter");
        animator = &dino.addComponent<Animator>();
        animator->setController(duckAndWin());
    }

    // Sets the reference only when the component sits on another object. On the dinosaur it stays
    // unset, which is the case where the component must find the animator beside it.
    AnimatorParameter& parameter(const std::string& name, Object& on) {
        auto& p = on.addComponent<AnimatorParameter>();
        p.parameter = name;
        if (&on != &dino) p.animator = refTo(animator);
        return p;
    }

    // Calls an operation by name, as a button's binding does.
    void call(AnimatorParameter& p, const std::string& operation) {
        Binding b;
        b.text = p.describe() + "." + operation;
        b.component = refTo<Component>(&p);
        b.operation = operation;
        invokeBinding(world(), b);
        stepFrames(1);
    }

    // Both objects are made after the TestWorld base and before the constructor's body, which
    // already needs the dinosaur.
    Object& dino = create("Dino");
    Object& button = create("Button");
    Animator* animator = nullptr;
};

struct Case {
    const char* name;
    const char* parameter;
    // Run in order with a frame after each, so toggling twice passes through duck and ends in run.
    std::vector<std::string> operations;
    const char* state;
};

// Found by googletest through the type's namespace; failures then show the case's name and not its
// raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class AnimatorParameterCases : public AnimatorParameterTest,
                               public ::testing::WithParamInterface<Case> {};

TEST_P(AnimatorParameterCases, OperationsDriveTheAnimatorsState) {
    AnimatorParameter& p = parameter(GetParam().parameter, button);
    for (const std::string& op : GetParam().operations) call(p, op);
    EXPECT_EQ(animator->currentState(), GetParam().state);
    EXPECT_EQ(log().count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorParameterCases,
    ::testing::Values(Case{"SetTrue", "isDown", {"SetTrue"}, "duck"},
                      Case{"SetTrueThenFalse", "isDown", {"SetTrue", "SetFalse"}, "run"},
                      Case{"ToggleOnce", "isDown", {"Toggle"}, "duck"},
                      Case{"ToggleTwice", "isDown", {"Toggle", "Toggle"}, "run"},
                      Case{"Trigger", "winning", {"SetTrigger"}, "win"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorParameterTest, ATriggerResetBeforeTheAnimatorRunsDoesNotFire) {
    AnimatorParameter& p = parameter("winning", button);
    // Called directly, because call() steps a frame and the trigger would fire before it could be
    // reset.
    p.SetTrigger();
    p.ResetTrigger();
    stepFrames(1);
    EXPECT_EQ(animator->currentState(), "run");
}

TEST_F(AnimatorParameterTest, WithoutAReferenceItUsesTheAnimatorOnItsOwnObject) {
    AnimatorParameter& p = parameter("isDown", dino);
    call(p, "SetTrue");
    EXPECT_TRUE(animator->getBool("isDown"));
    EXPECT_EQ(animator->currentState(), "duck");
}

TEST_F(AnimatorParameterTest, NoAnimatorAnywhereIsLoggedNotFollowed) {
    AnimatorParameter& p = parameter("isDown", button);
    // Drops the reference that parameter() has just set. The button has no animator of its own, so
    // there is none left to use.
    p.animator = {};
    call(p, "SetTrue");
    EXPECT_EQ(log().count(LogLevel::Error), 1u);
    EXPECT_FALSE(animator->getBool("isDown"));
}

TEST_F(AnimatorParameterTest, AnUnknownParameterIsReportedByTheAnimator) {
    AnimatorParameter& p = parameter("flying", button);
    call(p, "SetTrue");
    // An unknown name counts as a warning, not an error, and leaves the animator in its default
    // state.
    EXPECT_EQ(log().count(LogLevel::Warning), 1u);
    EXPECT_EQ(animator->currentState(), "run");
}

}  // namespace
}  // namespace engine::test
