#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/AnimationController.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/RenderAssets.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "harness/TestWorld.hpp"

namespace engine::test {
namespace {

class AnimatorWarningTest : public ::testing::Test, public harness::TestWorld {
protected:
    AnimatorWarningTest() {
        registerClass<Animator>("Animator");
        log().setEcho(false);
        world().addSystem(std::make_unique<RenderAssets>(
            (std::filesystem::temp_directory_path() / "vorpello-no-content").string(), nullptr));
    }

    // An animator on a new object, woken with a controller read from content/animations/.
    Animator& animatorOf(const std::string& object, const std::string& controller) {
        Animator& animator = create(object).addComponent<Animator>();
        animator.controller = controller;
        animator.Awake();
        return animator;
    }
};

TEST_F(AnimatorWarningTest, AParameterTheControllerLacksIsNamedOnce) {
    Animator& animator = create("Dino").addComponent<Animator>();
    animator.setController(std::make_shared<const AnimationController>(AnimationController::parse(
        nlohmann::json::parse(R"({"parameters": {"isDown": "bool"}, "states": {"run": {}}})"),
        "run.json")));
    for (int frame = 0; frame < 100; ++frame) {
        animator.setBool("isDucking", true);
        animator.setBool("isDown", true);
        stepFrames(1);
    }
    EXPECT_EQ(log().count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log().contains("no bool parameter 'isDucking'"));
    animator.setTrigger("winning");
    animator.setTrigger("winning");
    EXPECT_EQ(log().count(LogLevel::Warning), 2u);
}

TEST_F(AnimatorWarningTest, AMissingControllerFileIsReportedOnceAndItsParametersNotAtAll) {
    Animator& first = animatorOf("Robin(Clone)", "bird");
    Animator& second = animatorOf("Robin(Clone)", "bird");
    for (int frame = 0; frame < 100; ++frame) {
        first.setBool("isDown", true);
        second.setTrigger("winning");
        stepFrames(1);
    }
    EXPECT_EQ(log().count(LogLevel::Error), 1u);
    EXPECT_TRUE(log().contains("animations/bird.json: file missing"));
    EXPECT_EQ(log().count(LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace engine::test
