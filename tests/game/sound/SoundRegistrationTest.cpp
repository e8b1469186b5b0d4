/*
 * Compares what registerSoundComponents puts into an engine::Registry with the names that scene
 * data uses. A table of SceneClass rows drives one parameterised test, which looks a class up by
 * name and checks its fields and operations. A second test goes through whatever the registry
 * lists and checks which operations take a float. Each test fills a registry of its own, so no
 * state passes between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/Registry.hpp"
#include "game/sound/SoundComponents.hpp"

namespace gametest {
namespace {

struct SceneClass {
    // Serves as the lookup key and as the suffix of the test's name, so it has to be unique in the
    // table and made of characters GoogleTest accepts there.
    const char* name;
    std::vector<std::string> fields;
    std::vector<std::string> operations;
};

// The names scene data binds to; a misspelt one would only show when a scene refused to load.
class SoundRegistration : public testing::TestWithParam<SceneClass> {
protected:
    SoundRegistration() { game::registerSoundComponents(registry); }
    engine::Registry registry;
};

TEST_P(SoundRegistration, DeclaresItsSceneFieldsAndOperations) {
    const engine::ClassInfo* info = registry.find(GetParam().name);
    // Stops the test here on an unknown class, since the loops below dereference info.
    ASSERT_NE(info, nullptr);
    std::vector<std::string> fields;
    for (const auto& field : info->fields) fields.push_back(field.name);
    std::vector<std::string> operations;
    for (const auto& operation : info->operations) operations.push_back(operation.name);

    // Vector equality makes order and count matter: a reordered, additional or dropped name fails
    // as well as a misspelt one.
    EXPECT_EQ(fields, GetParam().fields);
    EXPECT_EQ(operations, GetParam().operations);
}

// An empty list is a check too: VolumeValueChange has to register no fields at all.
INSTANTIATE_TEST_SUITE_P(
    Classes, SoundRegistration,
    testing::Values(
        SceneClass{"SoundArray",
                   {"soundfiles"},
                   {"playsound1", "decline", "playsound2", "ouch", "fxOpen", "prize", "fxClose",
                    "boost", "hardButtonClick", "softButtonClick", "panelSlideOpen",
                    "softButtonclickCLOSED", "bybyebutton", "poppedForcefield"}},
        SceneClass{"justclick",
                   {"openclick", "closeclick", "fastsauce", "slowsauce", "drumroll", "pop"},
                   {"openit", "closeit", "phast", "zlow", "drumrollz", "justapop"}},
        SceneClass{"BGMusic",
                   {"BGTheme1", "BGTheme2", "BGTheme3"},
                   {"ChooseBGTheme1", "ChooseBGTheme2", "ChooseBGTheme3", "StopAllBGMusic",
                    "PlayBGMusic1", "PlayBGMusic2", "PlayBGMusic3"}},
        SceneClass{"VolumeValueChange", {}, {"SetVolume"}},
        SceneClass{"RandomSoundScript", {"audioClips", "min", "max"}, {"playASound"}},
        SceneClass{"soundAndPitchonStart", {"audioClips", "min", "max"}, {}},
        SceneClass{"jumpingsoundscript", {"clipArray", "effectSource"}, {"PlayRoundRobin"}},
        SceneClass{"playsimpleClickSound", {}, {"playSound"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundRegistrationEdge, OnlyTheVolumeTakesTheSlidersValue) {
    engine::Registry registry;
    game::registerSoundComponents(registry);

    for (const std::string& name : registry.names()) {
        for (const auto& operation : registry.find(name)->operations) {
            // Comparing two booleans catches both directions: SetVolume without the float, and
            // another operation with it.
            EXPECT_EQ(operation.takesFloat, operation.name == "SetVolume") << name;
        }
    }
}

}  // namespace
}  // namespace gametest
