/*
 * Checks the reflection data that registerRewardsComponents puts into a Registry. Each case looks
 * one class up by name, collects the names of its fields and operations, and compares both lists
 * with the expected ones, so renaming or dropping an entry on either side fails the case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/Registry.hpp"
#include "game/rewards/RewardsComponents.hpp"

namespace gametest {
namespace {

struct SceneClass {
    const char* name;
    std::vector<std::string> fields;
    std::vector<std::string> operations;
};

// The names scene data and buttons bind to.
class RewardsRegistration : public testing::TestWithParam<SceneClass> {
protected:
    RewardsRegistration() { game::registerRewardsComponents(registry); }
    engine::Registry registry;
};

TEST_P(RewardsRegistration, DeclaresItsSceneFieldsAndOperations) {
    const engine::ClassInfo* info = registry.find(GetParam().name);
    // A fatal assertion is needed here, because info is dereferenced right below.
    ASSERT_NE(info, nullptr);
    std::vector<std::string> fields;
    for (const auto& field : info->fields) fields.push_back(field.name);
    std::vector<std::string> operations;
    for (const auto& operation : info->operations) operations.push_back(operation.name);

    // Vector equality makes order and count part of the check as well as spelling, so an extra or
    // moved entry fails too.
    EXPECT_EQ(fields, GetParam().fields);
    EXPECT_EQ(operations, GetParam().operations);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, RewardsRegistration,
    testing::Values(SceneClass{"Reward",
                               {"CoinsText", "Soundz"},
                               {"CoinHit", "DimeHit", "SaveDemCoins", "SaveDemSauces",
                                "buyRedSauce", "buyGreenSauce", "buyBlueSauce", "buyYellowSauce",
                                "buyOrangeSauce", "JackPot"}},
                    SceneClass{"AdManager",
                               {"GooglePlay_ID", "TestMode", "myPlacementId", "customID"},
                               {"DisplayVideoAd", "ShowRewardedVideo", "DisplayInterstitialAD"}},
                    SceneClass{"AdSpawner", {"adPanels", "Yes", "No"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
