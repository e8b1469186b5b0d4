/*
 * Checks the three protective effects, bubble, boots and field, and the short freeze of game time.
 * The first three build on PowerUpStage: begin stores the slot and runs the first frame, a button
 * press spawns a copy of the effect template, and one more step starts it before the test looks at
 * it. They end differently, the bubble on its third hit and the boots and the field after fifteen
 * scaled seconds. Objects that may vanish are held as engine::Ref and asked with empty(), since a
 * raw pointer could not tell. The freeze runs on real time, so its tests count plain steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PowerUpStage.hpp"
#include "game/powerups/lifeofpowerup.hpp"
#include "game/run/GameControl.hpp"
#include "harness/CaseNames.hpp"

namespace gametest {
namespace {

using engine::Vec2;

class Bubble : public PowerUpStage {
protected:
    void SetUp() override {
        begin(3, 0);
        pumc->usePowerButton1();
        // One frame for the new bubble to start, so its clips have played and puOn is already
        // false when a test begins.
        w.step();
        bubbleRef = w.find("Dino/BillEmitter/Bubble(Clone)")->ref();
    }

    // An enemy arriving at the bubble.
    engine::Ref<engine::Object> arrive(const std::string& name) {
        // The bubble's box is 2 by 2 and reaches 1.0 to each side, so an enemy 0.5 off its centre
        // overlaps it at once.
        const engine::Ref<engine::Object> e =
            w.enemy(name, bubbleRef->transform().position() + Vec2{0.5f, 0.0f}).ref();
        w.step();
        return e;
    }

    engine::Ref<engine::Object> bubbleRef;
};

TEST_F(Bubble, StartsWithTwoClipsAndWithdrawsTheButtons) {
    EXPECT_EQ(w.timesPlayed("shield"), 1);
    EXPECT_EQ(w.timesPlayed("wawa"), 1);
    EXPECT_FALSE(pumc->puOn);
    EXPECT_EQ(bubbleRef->getComponent<game::ForceFieldController>()->hitz, 0);
}

TEST_F(Bubble, DestroysThreeEnemiesInTurnAndBurstsOnTheThird) {
    const std::vector<std::string> names{"Carrot(Clone)", "Owl(Clone)", "Robin(Clone)"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const engine::Ref<engine::Object> enemy = arrive(names[i]);
        EXPECT_TRUE(enemy.empty()) << names[i];
        EXPECT_EQ(w.timesPlayed("sound14"), int(i) + 1) << "SoundArray.poppedForcefield";
        // The third hit destroys the bubble, so its reference may be followed only after the first
        // two. The hit count there is 1, then 2.
        if (i < 2) {
            EXPECT_FALSE(bubbleRef.empty());
            EXPECT_EQ(bubbleRef->getComponent<game::ForceFieldController>()->hitz, int(i) + 1);
            EXPECT_FALSE(pumc->puOn);
        }
    }
    EXPECT_TRUE(bubbleRef.empty());
    EXPECT_TRUE(pumc->puOn);
    // The burst sets puOn, but the button itself follows on the next frame.
    w.step();
    EXPECT_TRUE(button1->activeSelf());
}

TEST_F(Bubble, IgnoresAnythingThatIsNotAnEnemyAndHasNoTimeLimit) {
    engine::Object& coin = w.object("Coin(Clone)", bubbleRef->transform().position());
    w.trigger(coin);
    const engine::Ref<engine::Object> coinRef = coin.ref();
    // Four times the fifteen scaled seconds of the other two effects, with the coin lying inside
    // the bubble throughout.
    stepScaled(60.0);
    EXPECT_FALSE(bubbleRef.empty());
    EXPECT_FALSE(coinRef.empty());
    EXPECT_EQ(bubbleRef->getComponent<game::ForceFieldController>()->hitz, 0);
}

class Boots : public PowerUpStage {
protected:
    void SetUp() override {
        begin(4, 0);
        pumc->usePowerButton1();
        w.step();
        bootsRef = w.find("Dino/BootSpawner/LiftBoots(Clone)")->ref();
    }

    // The boots switch off a different layer pair from the red and green sauces, which use 8 and
    // 9.
    bool enemiesHitBoots() { return !w.physics().getIgnoreLayerCollision(9, 10); }

    engine::Ref<engine::Object> bootsRef;
};

TEST_F(Boots, LetEnemiesThroughForFifteenScaledSecondsThenClearTheScreen) {
    EXPECT_EQ(w.timesPlayed("shield"), 1);
    EXPECT_EQ(w.timesPlayed("wawa"), 1);
    EXPECT_FALSE(enemiesHitBoots());
    w.world().setTimeScale(2.0f);
    // Far to the right of the boots at x -6, so it can only go through the clearing at the end and
    // not by touching them.
    w.enemy("PolarBear(Clone)", {5.0f, -2.0f});

    w.step(int(7.4f / harness::TestWorld::kPhysicsStep));  // 14.8 scaled seconds
    EXPECT_FALSE(bootsRef.empty());
    EXPECT_FALSE(enemiesHitBoots());
    EXPECT_EQ(copies("PolarBear(Clone)"), 1);

    // Another 0.2 real seconds at time scale 2 brings the total to about 15.2 scaled seconds, just
    // past the end.
    w.step(int(0.2f / harness::TestWorld::kPhysicsStep));
    EXPECT_TRUE(bootsRef.empty());
    EXPECT_TRUE(enemiesHitBoots());
    EXPECT_EQ(copies("PolarBear(Clone)"), 0);
    EXPECT_FALSE(w.physics().getIgnoreLayerCollision(8, 9))
        << "the boots leave the sauce pair alone";
}

// Objects the boots may touch, placed by hand at their feet, below the dinosaur's own box.
struct TouchCase {
    const char* name;  // the case's
    const char* touched;
    bool raises;
};

class BootsTouch : public Boots, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(BootsTouch, OnlyTheFinishLineRaisesAndStoresTheLevelAtOnce) {
    // The boots sit at y -2.8 with a box 2 high, so they reach down to -3.8 and overlap an object
    // at -3.6.
    engine::Object& touched = w.object(GetParam().touched, {-6.0f, -3.6f});
    w.trigger(touched, {0.5f, 0.2f});
    w.step();
    const int expected = GetParam().raises ? 3 : 2;
    EXPECT_EQ(level->level, expected);
    // The new level is stored under the world's name, "Garden", in the same step. Where nothing
    // was raised nothing was stored, and the read gives 0.
    EXPECT_EQ(w.prefs().getInt("Garden"), GetParam().raises ? 3 : 0);
    // The two stay in contact for ten more steps, which must not count as further crossings.
    w.step(10);
    EXPECT_EQ(level->level, expected) << "one touch, one level";
    EXPECT_FALSE(touched.destroyed()) << "a finish line without its own rule stays";
}

// The name has to match exactly, with at most one "(Clone)" behind it. Different case, a space
// before the suffix or a second suffix all fail to raise the level.
INSTANTIATE_TEST_SUITE_P(Cases, BootsTouch,
                         ::testing::Values(TouchCase{"Placed", "Finishline", true},
                                           TouchCase{"Copied", "Finishline(Clone)", true},
                                           TouchCase{"CopyOfACopy", "Finishline(Clone)(Clone)",
                                                     false},
                                           TouchCase{"Lowercase", "finishline", false},
                                           TouchCase{"Spaced", "Finishline (Clone)", false},
                                           TouchCase{"Coin", "Coin(Clone)", false}),
                         harness::byName);

// The finish line as the level controller places it: a copy of its template, "Finishline(Clone)",
// with its own crossing rule, which counts the boots' tag too. Which of the two hears of the
// crossing first depends on which collider came first; the level rises once either way.
class BootsCrossTheFinishLine : public PowerUpStage, public ::testing::WithParamInterface<bool> {
protected:
    engine::Template finishLine() {
        engine::Template made = templ("Finishline");
        w.trigger(*made.get(), {0.5f, 0.2f});
        // With its speed at zero the line stays where the test puts it, so the moment of contact
        // is the test's to choose.
        made.get()->addComponent<game::GoalPostControl>().moveSpeed = 0.0f;
        return made;
    }
};

TEST_P(BootsCrossTheFinishLine, RaisesTheLevelOnce) {
    const bool lineFirst = GetParam();
    const engine::Template line = finishLine();
    begin(4, 0);
    engine::Ref<engine::Object> copy;
    // Made far away at x 8, so the order of creation can vary without any contact yet. The line is
    // moved onto the boots later.
    if (lineFirst) copy = w.world().instantiate(line, {8.0f, -3.6f}, 0.0f).ref();
    pumc->usePowerButton1();
    w.step();
    ASSERT_NE(w.find("Dino/BootSpawner/LiftBoots(Clone)"), nullptr);
    if (!lineFirst) copy = w.world().instantiate(line, {8.0f, -3.6f}, 0.0f).ref();
    w.step();
    ASSERT_EQ(copy->name(), "Finishline(Clone)");
    // Confirms that nothing has crossed so far, so the rise to 3 must come from the move below.
    ASSERT_EQ(level->level, 2);

    copy->transform().setPosition({-6.0f, -3.6f});
    w.step(10);
    EXPECT_EQ(level->level, 3);
    EXPECT_EQ(w.prefs().getInt("Garden"), 3);
    // Here the line's own crossing rule removes it, unlike the bare objects of BootsTouch, which
    // stay.
    EXPECT_TRUE(copy.empty()) << "a crossed finish line goes";
}

INSTANTIATE_TEST_SUITE_P(Cases, BootsCrossTheFinishLine, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "LineCameFirst" : "BootsCameFirst");
                         });

TEST_F(Boots, APauseStopsTheirClock) {
    w.world().setTimeScale(0.0f);
    // At 0.02 s a step this is 20 real seconds, longer than the fifteen the boots last, so a clock
    // on real time would have ended them.
    w.step(1000);
    EXPECT_FALSE(bootsRef.empty());
    EXPECT_FALSE(enemiesHitBoots());
    w.world().setTimeScale(1.0f);
    stepScaled(15.1);
    EXPECT_TRUE(bootsRef.empty());
}

// The character as the wardrobe dresses it: limbs, the head point, and on each of them the
// items in the order the wardrobe attaches them, plus the tagged body pieces.
class FieldTints : public PowerUpStage {
protected:
    FieldTints() {
        limb("DinoLeftLeg", {"LeftPantsLeg", "LeftShoe"});
        limb("DinoRightLeg", {"RightPantsLeg", "RightShoe"});
        limb("DinoLeftArm", {});
        limb("DinoRightArm", {"Sleeve", "Watch"});
        limb("SpawnPointForHeads", {"Hat", "Goggles"});
        piece("JacketBody", "Jacket");
        piece("PantsBody", "Pants");
        piece("Phones", "HeadPhones");
        piece("Chain", "Bling");
    }

    // Adds the items as children in the order of the list. That order matters, because an item is
    // picked by its place under the limb, as the wardrobe cases show.
    void limb(const std::string& name, const std::vector<std::string>& items) {
        engine::Object& o = w.object(name, {}, &dino->transform());
        o.addComponent<engine::SpriteRenderer>();
        for (const auto& item : items) {
            w.object(item, {}, &o.transform()).addComponent<engine::SpriteRenderer>();
        }
    }
    // Body pieces hang directly on the character and carry a tag that differs from their name:
    // "JacketBody" is tagged "Jacket".
    void piece(const std::string& name, const std::string& tag) {
        engine::Object& o = w.object(name, {}, &dino->transform());
        o.setTag(tag);
        o.addComponent<engine::SpriteRenderer>();
    }

    // The object must have a sprite renderer, as the result is read without a check.
    static engine::Color colourOf(const engine::Object& o) {
        return o.getComponent<engine::SpriteRenderer>()->color;
    }
};

constexpr engine::Color kSilhouette{0.0f, 0.0f, 0.0f, 0.5f};
constexpr engine::Color kPlain{1.0f, 1.0f, 1.0f, 1.0f};

struct WardrobeCase {
    const char* what;
    // Stored settings, each a key and the number of the item worn; a key left out counts as
    // nothing worn.
    std::vector<std::pair<std::string, int>> worn;
    // The entries filled beyond the four limbs, with the object each one tints.
    std::vector<std::pair<std::size_t, std::string>> entries;
};

class FieldWardrobe : public FieldTints, public ::testing::WithParamInterface<WardrobeCase> {};

TEST_P(FieldWardrobe, TintsTheBodyTheLimbsAndTheWornItemsOfTheTable) {
    const WardrobeCase& c = GetParam();
    // Stored before the press, because the field works out what is worn when it starts.
    for (const auto& [key, value] : c.worn) w.prefs().setInt(key, value);
    begin(5, 0);
    pumc->usePowerButton1();
    w.step();
    const engine::Object* fieldObject = w.find("Dino/BillEmitter/Field(Clone)");
    ASSERT_NE(fieldObject, nullptr);
    const auto& field = *fieldObject->getComponent<game::SlowmoField>();

    EXPECT_EQ(colourOf(*dino), kSilhouette);
    EXPECT_EQ(field.b, kSilhouette);
    const std::vector<std::string> limbs{"DinoLeftLeg", "DinoRightLeg", "DinoLeftArm",
                                         "DinoRightArm"};
    // Entries 0 to 3 are the four limbs in this fixed order, whatever is worn.
    for (std::size_t i = 0; i < limbs.size(); ++i) {
        ASSERT_TRUE(field.children[i]) << i;
        EXPECT_EQ(field.children[i]->object().name(), limbs[i]);
        EXPECT_EQ(field.children[i]->color, kSilhouette);
    }
    std::vector<std::string> tinted;
    // From entry 4 on the table decides: an entry it lists must hold that object, and any other
    // must stay empty.
    for (std::size_t i = 4; i < field.children.size(); ++i) {
        const auto expected = std::find_if(c.entries.begin(), c.entries.end(),
                                           [&](const auto& e) { return e.first == i; });
        if (expected == c.entries.end()) {
            EXPECT_FALSE(field.children[i]) << "entry " << i << " should stay empty";
            continue;
        }
        ASSERT_TRUE(field.children[i]) << "entry " << i;
        EXPECT_EQ(field.children[i]->object().name(), expected->second) << "entry " << i;
        tinted.push_back(expected->second);
    }
    // Everything else the character carries keeps its own colour.
    for (const char* name :
         {"LeftPantsLeg", "LeftShoe", "RightPantsLeg", "RightShoe", "Sleeve", "Watch", "Hat",
          "Goggles", "JacketBody", "PantsBody", "Phones", "Chain"}) {
        // Every item exists in every case, worn or not, so this also catches a tint on something
        // the settings do not mention.
        const bool expectTint = std::find(tinted.begin(), tinted.end(), name) != tinted.end();
        engine::Object* item = nullptr;
        w.world().forEachObject([&](engine::Object& o) {
            if (o.name() == name) item = &o;
        });
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(colourOf(*item), expectTint ? kSilhouette : kPlain) << name;
    }
}

// Two items on one point need both settings. With shirt and watch, entry 5 holds the Sleeve and 13
// the Watch; with the watch alone, entry 5 still takes the arm's first child, here the Sleeve, and
// 13 stays empty. Shoes alone likewise tint the first child of each leg, LeftPantsLeg and
// RightPantsLeg, and goggles alone tint the Hat.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldWardrobe,
    ::testing::Values(
        WardrobeCase{"nothing", {}, {}},
        WardrobeCase{"shirt_and_watch",
                     {{"Shirts", 1}, {"Watch", 1}},
                     {{4, "JacketBody"}, {5, "Sleeve"}, {13, "Watch"}}},
        WardrobeCase{"watch_only", {{"Watch", 1}}, {{5, "Sleeve"}}},
        WardrobeCase{"shirt_only", {{"Shirts", 3}}, {{4, "JacketBody"}, {5, "Sleeve"}}},
        WardrobeCase{"pants_only",
                     {{"Pants", 1}},
                     {{7, "PantsBody"}, {8, "LeftPantsLeg"}, {9, "RightPantsLeg"}}},
        WardrobeCase{"shoes_only", {{"Shoes", 3}}, {{8, "LeftPantsLeg"}, {9, "RightPantsLeg"}}},
        WardrobeCase{"pants_and_shoes",
                     {{"Pants", 2}, {"Shoes", 1}},
                     {{7, "PantsBody"},
                      {8, "LeftPantsLeg"},
                      {9, "RightPantsLeg"},
                      {10, "LeftShoe"},
                      {11, "RightShoe"}}},
        WardrobeCase{"hat_only", {{"Hats", 4}}, {{6, "Hat"}}},
        WardrobeCase{"hat_and_goggles", {{"Hats", 4}, {"Accs", 2}}, {{6, "Hat"}, {12, "Goggles"}}},
        // "Accs" 9 to 11 only stand for the headphones, watch and chain: no eyewear is worn.
        WardrobeCase{"headphones_value_alone", {{"Accs", 9}}, {}},
        WardrobeCase{"watch_value_alone", {{"Accs", 10}}, {}},
        WardrobeCase{"chain_value_with_a_hat", {{"Accs", 11}, {"Hats", 4}}, {{6, "Hat"}}},
        WardrobeCase{"last_goggles_alone", {{"Accs", 8}}, {{6, "Hat"}}},
        WardrobeCase{"headphones", {{"HP", 1}}, {{14, "Phones"}}},
        WardrobeCase{"second_chain_item", {{"Bling", 2}}, {{15, "Chain"}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(FieldTints, AfterFifteenScaledSecondsEverythingIsPlainAgainAndTheFieldIsGone) {
    w.prefs().setInt("Shirts", 1);
    w.prefs().setInt("Hats", 2);
    begin(5, 0);
    pumc->usePowerButton1();
    w.step();
    const engine::Ref<engine::Object> field = w.find("Dino/BillEmitter/Field(Clone)")->ref();
    // Shows that a worn item was really tinted, or finding it plain at the end would prove
    // nothing.
    ASSERT_EQ(colourOf(*w.find("Dino/SpawnPointForHeads/Hat")), kSilhouette);

    stepScaled(14.8);
    EXPECT_FALSE(field.empty());
    EXPECT_EQ(colourOf(*dino), kSilhouette);
    // Brings the total to about 15.2 scaled seconds, past the fifteen the field lasts.
    stepScaled(0.4);
    EXPECT_TRUE(field.empty());
    for (const char* path :
         {"Dino", "Dino/DinoLeftLeg", "Dino/DinoRightArm", "Dino/DinoRightArm/Sleeve",
          "Dino/SpawnPointForHeads/Hat", "Dino/JacketBody"}) {
        EXPECT_EQ(colourOf(*w.find(path)), kPlain) << path;
    }
}

TEST_F(FieldTints, DestroysEveryEnemyThatTouchesIt) {
    begin(5, 0);
    pumc->usePowerButton1();
    w.step();
    const Vec2 at = w.find("Dino/BillEmitter/Field(Clone)")->transform().position();
    std::vector<engine::Ref<engine::Object>> enemies;
    // Five in a row is more than the three that burst a bubble, so the field has no such limit of
    // hits.
    for (int i = 0; i < 5; ++i) {
        enemies.push_back(w.enemy("Owl(Clone)", at + Vec2{0.3f, 0.0f}).ref());
        w.step();
    }
    for (const auto& e : enemies) EXPECT_TRUE(e.empty());
    engine::Object& coin = w.object("Coin(Clone)", at);
    w.trigger(coin);
    const engine::Ref<engine::Object> coinRef = coin.ref();
    w.step();
    EXPECT_FALSE(coinRef.empty());
    // Still one each after five hits: the clips belong to the start and are not repeated for an
    // enemy.
    EXPECT_EQ(w.timesPlayed("shield"), 1);
    EXPECT_EQ(w.timesPlayed("wawa"), 1);
}

TEST_F(FieldTints, AWornItemMissingFromItsPointIsSkipped) {
    // Removed before the field starts, while the settings still say that goggles are worn. Entry
    // 12 would hold them and must now stay empty without stopping the rest.
    w.world().destroy(*w.find("Dino/SpawnPointForHeads/Goggles"));
    w.prefs().setInt("Hats", 4);
    w.prefs().setInt("Accs", 2);
    begin(5, 0);
    pumc->usePowerButton1();
    w.step();
    const engine::Object* fieldObject = w.find("Dino/BillEmitter/Field(Clone)");
    ASSERT_NE(fieldObject, nullptr);
    const auto& field = *fieldObject->getComponent<game::SlowmoField>();
    ASSERT_TRUE(field.children[6]);
    EXPECT_EQ(field.children[6]->object().name(), "Hat");
    EXPECT_EQ(colourOf(*w.find("Dino/SpawnPointForHeads/Hat")), kSilhouette);
    EXPECT_FALSE(field.children[12]);
    EXPECT_EQ(colourOf(*dino), kSilhouette) << "the rest of the field still started";
}

TEST_F(FieldTints, AShortChildrenListGrowsToTheSixteenEntries) {
    // Changes the template before the press, so the spawned copy starts with too few entries. The
    // chain uses entry 15, the last one, which exists only if the list has grown.
    pumc->invincibleField.get()->getComponent<game::SlowmoField>()->children.resize(3);
    w.prefs().setInt("Bling", 1);
    begin(5, 0);
    pumc->usePowerButton1();
    w.step();
    const auto& field = *w.find("Dino/BillEmitter/Field(Clone)")->getComponent<game::SlowmoField>();
    // Has to stop the test on failure, because reading entry 15 of a shorter list is undefined.
    ASSERT_EQ(field.children.size(), 16u);
    ASSERT_TRUE(field.children[15]);
    EXPECT_EQ(field.children[15]->color, kSilhouette);
}

class Freeze : public ::testing::Test {
protected:
    Freeze() : power(w.object("Power").addComponent<game::lifeofpowerup>()) { w.step(); }

    harness::TestWorld w{harness::WorldSetup::run()};
    // Must stay below the world: members are initialised in the order of their declaration, and
    // this reference is taken from an object made in it.
    game::lifeofpowerup& power;
};

TEST_F(Freeze, StopsTheGameForHalfARealSecondThenRunsAtOne) {
    w.world().setTimeScale(2.5f);
    // Without a second argument the time scale drops to 0, so only a real-time clock can ever end
    // the freeze.
    power.Stop(0.5f);
    EXPECT_EQ(w.time().timeScale, 0.0f);
    EXPECT_TRUE(power.waiting);

    w.step(10);               // 0.2 s
    // A call during a freeze changes nothing: the time scale stays 0 instead of 0.25, and the end
    // still comes on the first call's schedule.
    power.Stop(3.0f, 0.25f);  // dropped, not queued
    EXPECT_EQ(w.time().timeScale, 0.0f);
    w.step(14);  // 0.48 s
    EXPECT_EQ(w.time().timeScale, 0.0f);
    // 26 steps make 0.52 s, just past the half second; the 24 before them made 0.48 s.
    w.step(2);
    EXPECT_EQ(w.time().timeScale, 1.0f) << "1, not the 2.5 from before";
    EXPECT_FALSE(power.waiting);
    w.step(200);
    EXPECT_EQ(w.time().timeScale, 1.0f);
}

TEST_F(Freeze, SlowsTheGameWithAGivenTimeScale) {
    power.Stop(1.0f, 0.25f);
    EXPECT_EQ(w.time().timeScale, 0.25f);
    // 49 steps are 0.98 s, and the two after them make 1.02 s, so the end falls between the
    // checks. It is counted in real time although the game runs at a quarter speed.
    w.step(49);
    EXPECT_EQ(w.time().timeScale, 0.25f);
    w.step(2);
    EXPECT_EQ(w.time().timeScale, 1.0f);

    power.Stop(0.2f, 3.0f);  // a new one once the first has ended
    EXPECT_EQ(w.time().timeScale, 3.0f);
}

TEST_F(Freeze, EndingWhileTheRunIsStoppedLeavesItStillAndResumesAtOne) {
    power.Stop(0.5f);
    game::GameControl::gameStopped = true;  // paused (or over) during the freeze
    w.prefs().setFloat("ourCurrentSpeed", 0.0f);
    // 0.6 s, enough for the freeze to run out while the game counts as stopped. The ending then
    // writes speed 1 to the stored setting and leaves the time scale at 0.
    w.step(30);
    EXPECT_EQ(w.time().timeScale, 0.0f) << "nothing moves behind the menu";
    EXPECT_FALSE(power.waiting);
    EXPECT_EQ(w.prefs().getFloat("ourCurrentSpeed"), 1.0f) << "the resume puts back speed 1";
    // The flag is static and outlives this fixture, so it is cleared for later tests. The checks
    // above are EXPECTs, which let the test run on to here even when one fails.
    game::GameControl::gameStopped = false;
}

}  // namespace
}  // namespace gametest
