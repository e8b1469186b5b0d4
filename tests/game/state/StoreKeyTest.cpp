#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/prefs/MemoryPrefs.hpp"
#include "game/state/Keys.hpp"
#include "game/state/StoreKey.hpp"
#include "harness/CaseNames.hpp"

namespace {

using engine::PrefValue;

// Each kind of key writes its own kind under its name, so that the stored value is what any
// reader of that name and kind sees, and it reads back what others wrote there.
TEST(StoreKey, EachKindIsStoredAsItsOwnKindUnderItsName) {
    engine::MemoryPrefs prefs;
    const game::IntKey coins{"Coinz"};
    const game::FloatKey speed{"ourCurrentSpeed"};
    const game::TextKey sold{"Hatselement3"};

    coins.write(prefs, -7);
    speed.write(prefs, 2.25f);
    sold.write(prefs, "Cowboy Hat");

    EXPECT_EQ(*prefs.find("Coinz"), PrefValue::ofInt(-7));
    EXPECT_EQ(*prefs.find("ourCurrentSpeed"), PrefValue::ofFloat(2.25f));
    EXPECT_EQ(*prefs.find("Hatselement3"), PrefValue::ofString("Cowboy Hat"));

    prefs.setInt("Coinz", 12);
    prefs.setFloat("ourCurrentSpeed", 0.5f);
    prefs.setString("Hatselement3", "");
    EXPECT_EQ(coins.read(prefs), 12);
    EXPECT_FLOAT_EQ(speed.read(prefs), 0.5f);
    EXPECT_EQ(sold.read(prefs), "");
}

TEST(StoreKey, AMissingKeyOrOneOfAnotherKindReadsAsZero) {
    engine::MemoryPrefs prefs;
    prefs.setString("highScore", "12");

    EXPECT_EQ(game::keys::highScore.read(prefs), 0);
    EXPECT_FLOAT_EQ(game::keys::ourCurrentSpeed.read(prefs), 0.0f);
    EXPECT_EQ(game::TextKey("Hatselement0").read(prefs), "");
}

struct FamilyCase {
    game::IntKey key;
    const char* stored;  // the name in the save format
};

class KeyFamilies : public testing::TestWithParam<FamilyCase> {};

TEST_P(KeyFamilies, ComposeTheSaveFormatsNames) {
    const FamilyCase& c = GetParam();
    engine::MemoryPrefs prefs;

    c.key.write(prefs, 1);

    EXPECT_EQ(c.key.name(), c.stored);
    EXPECT_EQ(prefs.getInt(c.stored), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyFamilies,
                         testing::Values(FamilyCase{game::keys::ULW(2), "ULW2"},
                                         FamilyCase{game::keys::ULW(10), "ULW10"},
                                         FamilyCase{game::keys::worldLevel("Garden"), "Garden"}),
                         harness::namedBy([](const FamilyCase& c) {
                             return harness::caseName("key", c.stored);
                         }));

// Every level controller writes "VR" 1, so a world of that name starts each visit at level 1.
TEST(StoreKey, AWorldNamedVRSharesTheLevelControllersKey) {
    engine::MemoryPrefs prefs;
    game::keys::worldLevel("VR").write(prefs, 4);

    game::keys::VR.write(prefs, 1);

    EXPECT_EQ(game::keys::worldLevel("VR").read(prefs), 1);
}

}  // namespace
