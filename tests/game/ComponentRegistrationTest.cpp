/*
 * Pins the names under which the reward, sound and challenge components are registered. Each
 * SceneClass row becomes one test: the fixture runs that row's group function on an empty
 * registry, and the test looks the class up and compares its field and operation names with the
 * row. A separate test goes through the whole sound group and checks which operations take a
 * float.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/Registry.hpp"
#include "game/challenges/ChallengesComponents.hpp"
#include "game/rewards/RewardsComponents.hpp"
#include "game/sound/SoundComponents.hpp"

namespace gametest {
namespace {

// One row of the table: the registered class name, the function that registers its group, and the
// names expected in registration order. An empty list is a check too: it says the class declares
// none.
struct SceneClass {
    const char* name;
    void (*registerGroup)(engine::Registry&);
    std::vector<std::string> fields;
    std::vector<std::string> operations;
};

// The names scene data and buttons bind to; a misspelt one would only show when a scene refused
// to load. Each class is looked up in a registry holding only its own group.
class ComponentRegistration : public testing::TestWithParam<SceneClass> {
protected:
    // GoogleTest builds a new fixture for each row, so the registry starts empty and a class
    // registered by the wrong group is not found.
    ComponentRegistration() { GetParam().registerGroup(registry); }
    engine::Registry registry;
};

TEST_P(ComponentRegistration, DeclaresItsSceneFieldsAndOperations) {
    const engine::ClassInfo* info = registry.find(GetParam().name);
    // ASSERT rather than EXPECT, because the lines below go through the pointer.
    ASSERT_NE(info, nullptr);
    std::vector<std::string> fields;
    for (const auto& field : info->fields) fields.push_back(field.name);
    std::vector<std::string> operations;
    for (const auto& operation : info->operations) operations.push_back(operation.name);

    // Vectors compare element by element, so a missing, extra, respelt or reordered name fails.
    // Both comparisons are EXPECT, so one run reports the fields and the operations together.
    EXPECT_EQ(fields, GetParam().fields);
    EXPECT_EQ(operations, GetParam().operations);
}

// Short names for the three group functions, so that a row of the table shows at a glance which
// group its class belongs to.
constexpr auto rewards = &game::registerRewardsComponents;
constexpr auto sound = &game::registerSoundComponents;
constexpr auto challenges = &game::registerChallengesComponents;

// The names are matched letter for letter, odd spellings such as "Soundz" and "phast" included, so
// a rename in a component has to be repeated here. The last argument turns the class name into the
// test's name; GoogleTest needs these to be unique and made of letters, digits or underscores, so
// a class can have only one row.
INSTANTIATE_TEST_SUITE_P(
    Classes, ComponentRegistration,
    testing::Values(
        SceneClass{
            "Reward",
            rewards,
            {"CoinsText", "Soundz"},
            {"CoinHit", "DimeHit", "SaveDemCoins", "SaveDemSauces", "buyRedSauce", "buyGreenSauce",
             "buyBlueSauce", "buyYellowSauce", "buyOrangeSauce", "JackPot"}},
        SceneClass{"AdManager",
                   rewards,
                   {"GooglePlay_ID", "TestMode", "myPlacementId", "customID"},
                   {"DisplayVideoAd", "ShowRewardedVideo", "DisplayInterstitialAD"}},
        SceneClass{"AdSpawner", rewards, {"adPanels", "Yes", "No"}, {}},
        SceneClass{"SoundArray",
                   sound,
                   {"soundfiles"},
                   {"playsound1", "decline", "playsound2", "ouch", "fxOpen", "prize", "fxClose",
                    "boost", "hardButtonClick", "softButtonClick", "panelSlideOpen",
                    "softButtonclickCLOSED", "bybyebutton", "poppedForcefield"}},
        SceneClass{"justclick",
                   sound,
                   {"openclick", "closeclick", "fastsauce", "slowsauce", "drumroll", "pop"},
                   {"openit", "closeit", "phast", "zlow", "drumrollz", "justapop"}},
        SceneClass{"BGMusic",
                   sound,
                   {"BGTheme1", "BGTheme2", "BGTheme3"},
                   {"ChooseBGTheme1", "ChooseBGTheme2", "ChooseBGTheme3", "StopAllBGMusic",
                    "PlayBGMusic1", "PlayBGMusic2", "PlayBGMusic3"}},
        SceneClass{"VolumeValueChange", sound, {}, {"SetVolume"}},
        SceneClass{"RandomSoundScript", sound, {"audioClips", "min", "max"}, {"playASound"}},
        SceneClass{"soundAndPitchonStart", sound, {"audioClips", "min", "max"}, {}},
        SceneClass{"jumpingsoundscript", sound, {"clipArray", "effectSource"}, {"PlayRoundRobin"}},
        SceneClass{"playsimpleClickSound", sound, {}, {"playSound"}},
        SceneClass{
            "worldchallenges",
            challenges,
            {"world", "accept", "decline", "_cb", "_offSwitch", "_ct", "infoPanel"},
            {"click1",    "click2",    "click3",  "click4",     "click5",    "click6",
             "click7",    "click8",    "click9",  "click10",    "click11",   "click12",
             "click13",   "click14",   "click15", "click16",    "click17",   "click18",
             "click19",   "click20",   "click21", "clickBONUS", "chooseyes", "choosenevermind",
             "openpanel", "closepanel"}},
        SceneClass{
            "ChallengesCanvasController",
            challenges,
            {"w1Button", "w2Button", "w3Button", "w4Button", "w5Button", "challengesButton",
             "challengesCanvas", "world1Panel", "world2Panel", "world3Panel", "world4Panel",
             "world5Panel", "openingpanel", "W1P1", "W1P2", "W2P1", "W2P2", "b2Text", "b3Text"},
            {"openChallenges", "goHome", "buttonOn", "allpanelsoff", "chooseworld1", "chooseworld2",
             "chooseworld3", "chooseworld4", "chooseworld5", "chooseW1P1", "chooseW1P2",
             "chooseW2P1", "chooseW2P2"}},
        SceneClass{"BonusButton",
                   challenges,
                   {"_world", "_BB", "_bonusText", "_panel"},
                   {"BonusChallenge"}},
        SceneClass{
            "SetResetChalleng", challenges, {"world", "challenge"}, {"resetit", "setittoComplete"}},
        SceneClass{"ChallengeDoneMark", challenges, {"world", "challenge", "marks"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The equality works both ways: SetVolume has to take a float, and any other operation in the
// sound group must not. A sound operation added later is covered without a change here.
TEST(SoundRegistrationEdge, OnlyTheVolumeTakesTheSlidersValue) {
    engine::Registry registry;
    game::registerSoundComponents(registry);

    for (const std::string& name : registry.names()) {
        for (const auto& operation : registry.find(name)->operations) {
            // The class name is added to the message because operation names alone don't tell
            // which component failed.
            EXPECT_EQ(operation.takesFloat, operation.name == "SetVolume") << name;
        }
    }
}

}  // namespace
}  // namespace gametest
