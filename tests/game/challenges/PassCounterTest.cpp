/*
 * Checks the counters that ride on the dinosaur and raise a judge's totals when an enemy goes
 * through their trigger. A table row per counter type says how to attach it, which enemies it
 * takes and which judge fields it raises, and the same four tests run over the table. A test calls
 * build() first, sets the posture with duck(), then moves enemies through with pass(). Results
 * come back as judge fields through counts() and as plays of the one clip through sounds().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "game/challenges/BearShoe.hpp"
#include "game/challenges/BeetShoe.hpp"
#include "game/challenges/BirdShoe.hpp"
#include "game/challenges/BlueJayBackPack.hpp"
#include "game/challenges/CarrotShoe.hpp"
#include "game/challenges/ChallengesComponents.hpp"
#include "game/challenges/EnemyBackpack.hpp"
#include "game/challenges/EnemyShoe.hpp"
#include "game/challenges/GardenChallenge.hpp"
#include "game/challenges/OwlBackpack.hpp"
#include "game/challenges/OwlShoe.hpp"
#include "game/challenges/RobinBackpack.hpp"
#include "game/challenges/RobinShoe.hpp"
#include "game/challenges/Tundrachallenge.hpp"
#include "game/run/DinoControl.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

using game::GardenChallenge;
using game::Tundrachallenge;

// One table row. The strings in counted and ignored go to enemy(), so an entry is either an object
// name or a tag.
struct CounterCase {
    const char* name;
    // Attaches the counter and hands it back through its base type, so build() can set the clip
    // without knowing the concrete class.
    std::function<game::PassCounter&(engine::Object&)> add;
    bool garden;
    // True when a pass counts only while DinoControl::IsDown is set; false means it counts in
    // either posture.
    bool ducking;
    // After the nth entry the fields must read n. A name listed twice stands for two separate
    // objects, which must give two counts.
    std::vector<std::string> counted;  // enemy names (or "tag:Enemy")
    // Entries that must leave the totals at 0 and play nothing, among them near misses such as a
    // name without "(Clone)" or in another letter case.
    std::vector<std::string> ignored;
    // The judge fields the counter raises, read after the passes.
    std::function<std::vector<int>(const GardenChallenge&, const Tundrachallenge&)> counts;
};

// Makes the factory for one counter type. T must derive from game::PassCounter, because the new
// component is returned as a reference to that base.
template <class T>
std::function<game::PassCounter&(engine::Object&)> adds() {
    return [](engine::Object& o) -> game::PassCounter& { return o.addComponent<T>(); };
}

// The dinosaur with one counter riding on it, a level controller carrying the world's judge
// (or none), and enemies that fly through the counter's trigger and out again.
class PassCounters : public ::testing::TestWithParam<CounterCase> {
protected:
    // Physics is on because a pass is a trigger contact, and contacts are found while the world
    // steps.
    harness::TestWorld w{harness::WorldSetup::play().withPhysics()};
    // Both judges stay null after build(false).
    GardenChallenge* garden = nullptr;
    Tundrachallenge* tundra = nullptr;
    game::DinoControl* dino = nullptr;
    engine::Object* counterObject = nullptr;

    // Sets up the scene and steps it twice before the first enemy appears. It has to run before
    // duck(), which dereferences dino.
    void build(bool withJudge = true) {
        w.registerGroupOnce("GardenChallenge", &game::registerChallengesComponents);
        w.registerOnce<engine::AudioSource>("AudioSource");
        const CounterCase& c = GetParam();
        engine::Object& level = w.object("LevelControl");
        level.setTag("LevelController");
        if (withJudge) {
            // The other world's judge is there too, so a counter must take its own.
            garden = &level.addComponent<GardenChallenge>();
            tundra = &level.addComponent<Tundrachallenge>();
        }
        engine::Object& player = w.object("Dino", {0.0f, 0.0f});
        player.setTag("Bill");
        w.floatingBody(player);
        dino = &player.addComponent<game::DinoControl>();
        dino->setEnabled(false);  // its posture is set by the test
        // A child of the dinosaur at the origin, so the trigger lies where pass() puts the
        // enemies.
        counterObject = &w.object("Counter", {0.0f, 0.0f}, &player.transform());
        w.trigger(*counterObject);
        counterObject->addComponent<engine::AudioSource>();
        game::PassCounter& counter = c.add(*counterObject);
        // sounds() counts plays by this clip name, so the counter must carry this clip.
        counter._hit = w.clip("pass");
        w.step(2);
    }

    // Spawns an enemy at x = 6, away from the trigger. For "tag:Enemy" the prefix matches,
    // substr(4) leaves "Enemy" as the tag, and the name is Rock(Clone), which no row counts. For
    // "Owl(Clone)" the whole text is the object's name.
    engine::Object& enemy(const std::string& what) {
        if (what.rfind("tag:", 0) == 0) {
            engine::Object& o = w.enemy("Rock(Clone)", {6.0f, 0.0f});
            o.setTag(what.substr(4));
            return o;
        }
        engine::Object& o = w.enemy(what, {6.0f, 0.0f});
        // A neutral tag keeps the tag counters out, so a named enemy can count by name alone. The
        // EnemyShoe and EnemyBackpack rows rely on this when they ignore Owl(Clone).
        o.setTag("Untagged");
        return o;
    }
    // Through the counter and out on the other side.
    void pass(engine::Object& o) {
        // The enemy is placed, not flown: the world must step while it overlaps the trigger, and
        // again at x = -6 so the contact ends before the next pass.
        o.transform().setPosition({0.0f, 0.0f});
        w.step(2);
        o.transform().setPosition({-6.0f, 0.0f});
        w.step(2);
    }
    // Dereferences both judges although a row reads only one, so it may be called only after a
    // build() with judges.
    std::vector<int> counts() { return GetParam().counts(*garden, *tundra); }
    int sounds() { return w.timesPlayed("pass"); }
    // Writes the posture directly, then steps once so that the world has run with it before an
    // enemy arrives.
    void duck(bool down) {
        dino->IsDown = down;
        w.step(1);
    }
};

// Ducks first so that the ducking counters count as well. For BeetShoe the two beets must bring
// both of its fields to 1 and then to 2, with one sound for a pass and not one for each field.
TEST_P(PassCounters, CountEachPassOnceWithOneSound) {
    const CounterCase& c = GetParam();
    build();
    duck(true);
    // Read before the first pass, so the check at the end shows that the totals began at 0.
    const std::vector<int> before = counts();
    int passes = 0;
    for (const std::string& name : c.counted) {
        pass(enemy(name));
        ++passes;
        for (int value : counts()) EXPECT_EQ(value, passes) << name;
        EXPECT_EQ(sounds(), passes) << name;
    }
    for (int value : before) EXPECT_EQ(value, 0);
}

// The ignored enemies go first, while the totals are still 0. Then one object passes twice and
// must count once. The repeat has to be told by the object and not by its name, since new objects
// with a repeated name do count in the test above.
TEST_P(PassCounters, IgnoreOtherThingsAndASecondTouchOfTheEnemyJustCounted) {
    const CounterCase& c = GetParam();
    build();
    duck(true);
    for (const std::string& name : c.ignored) pass(enemy(name));
    for (int value : counts()) EXPECT_EQ(value, 0);
    EXPECT_EQ(sounds(), 0);

    engine::Object& bird = enemy(c.counted.front());
    pass(bird);
    pass(bird);  // back into the counter, as a jump or a duck moves it over the same enemy
    for (int value : counts()) EXPECT_EQ(value, 1);
    EXPECT_EQ(sounds(), 1);
}

// Uses a new enemy for each pass, first standing and then ducking. A ducking counter must read 0
// and then 1, the others 1 and then 2.
TEST_P(PassCounters, DuckingCountersCountOnlyWhileThePlayerDucks) {
    const CounterCase& c = GetParam();
    build();
    duck(false);
    pass(enemy(c.counted.front()));
    for (int value : counts()) EXPECT_EQ(value, c.ducking ? 0 : 1);
    duck(true);
    pass(enemy(c.counted.front()));
    for (int value : counts()) EXPECT_EQ(value, c.ducking ? 1 : 2);
}

// There are no judge fields to read here, so silence is the check: a pass that cannot be recorded
// must not play the clip.
TEST_P(PassCounters, DoNothingInASceneWithoutTheirJudge) {
    build(false);
    duck(true);
    pass(enemy(GetParam().counted.front()));
    EXPECT_EQ(sounds(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Family, PassCounters,
    ::testing::Values(CounterCase{"CarrotShoe",
                                  adds<game::CarrotShoe>(),
                                  true,
                                  false,
                                  {"Carrot(Clone)"},
                                  {"Carrot", "Beet(Clone)", "carrot(Clone)"},
                                  [](const GardenChallenge& g, const Tundrachallenge&) {
                                      return std::vector<int>{g._totalCarrots};
                                  }},
                      CounterCase{"BeetShoe",
                                  adds<game::BeetShoe>(),
                                  true,
                                  false,
                                  {"Beet(Clone)", "Beet(Clone)"},
                                  {"Beet", "Carrot(Clone)"},
                                  [](const GardenChallenge& g, const Tundrachallenge&) {
                                      // One beet raises two fields, and both must stay equal to
                                      // the number of passes.
                                      return std::vector<int>{g._totalBeets, g._totalBeets2};
                                  }},
                      CounterCase{"RobinShoe",
                                  adds<game::RobinShoe>(),
                                  true,
                                  false,
                                  {"Robin(Clone)"},
                                  {"BlueJay(Clone)"},
                                  [](const GardenChallenge& g, const Tundrachallenge&) {
                                      return std::vector<int>{g._totalRobins};
                                  }},
                      CounterCase{"BlueJayBackPack",
                                  adds<game::BlueJayBackPack>(),
                                  true,
                                  true,
                                  {"BlueJay(Clone)", "BlueJay(Clone)"},
                                  {"Robin(Clone)", "BlueJay"},
                                  [](const GardenChallenge& g, const Tundrachallenge&) {
                                      return std::vector<int>{g._totalBJs};
                                  }},
                      CounterCase{"RobinBackpack",
                                  adds<game::RobinBackpack>(),
                                  true,
                                  false,
                                  {"Robin(Clone)"},
                                  {"BlueJay(Clone)"},
                                  [](const GardenChallenge& g, const Tundrachallenge&) {
                                      // The same field that RobinShoe raises. This row is not
                                      // marked as ducking, so a robin counts while the player
                                      // stands too.
                                      return std::vector<int>{g._totalRobins};
                                  }},
                      CounterCase{"BearShoe",
                                  adds<game::BearShoe>(),
                                  false,
                                  false,
                                  {"PolarBear(Clone)", "PBAngry(Clone)"},
                                  {"PolarBear", "Owl(Clone)"},
                                  [](const GardenChallenge&, const Tundrachallenge& t) {
                                      // Two names feed one total: it reads 1 after
                                      // PolarBear(Clone) and 2 after PBAngry(Clone).
                                      return std::vector<int>{t._totalBears};
                                  }},
                      CounterCase{"BirdShoe",
                                  adds<game::BirdShoe>(),
                                  false,
                                  false,
                                  {"Owl(Clone)", "Plover(Clone)"},
                                  {"PolarBear(Clone)", "Owl"},
                                  [](const GardenChallenge&, const Tundrachallenge& t) {
                                      return std::vector<int>{t._totalBirds};
                                  }},
                      CounterCase{"OwlShoe",
                                  adds<game::OwlShoe>(),
                                  false,
                                  false,
                                  {"Owl(Clone)"},
                                  {"Plover(Clone)"},
                                  [](const GardenChallenge&, const Tundrachallenge& t) {
                                      // Separate from _totalOwls, which OwlBackpack raises, so
                                      // owls counted by the shoe and by the backpack do not mix.
                                      return std::vector<int>{t._totalOwls2};
                                  }},
                      CounterCase{"OwlBackpack",
                                  adds<game::OwlBackpack>(),
                                  false,
                                  true,
                                  {"Owl(Clone)"},
                                  {"Plover(Clone)"},
                                  [](const GardenChallenge&, const Tundrachallenge& t) {
                                      return std::vector<int>{t._totalOwls};
                                  }},
                      CounterCase{"EnemyShoe",
                                  adds<game::EnemyShoe>(),
                                  false,
                                  false,
                                  {"tag:Enemy", "tag:Enemy"},
                                  {"Owl(Clone)", "tag:enemy"},
                                  [](const GardenChallenge&, const Tundrachallenge& t) {
                                      // The tag is compared with its letter case, so "tag:enemy"
                                      // is ignored. The field is again separate from the one
                                      // EnemyBackpack raises.
                                      return std::vector<int>{t._totalEnemies2};
                                  }},
                      CounterCase{"EnemyBackpack",
                                  adds<game::EnemyBackpack>(),
                                  false,
                                  true,
                                  {"tag:Enemy"},
                                  {"Owl(Clone)"},
                                  [](const GardenChallenge&, const Tundrachallenge& t) {
                                      return std::vector<int>{t._totalEnemies};
                                  }}),
    harness::byName);

}  // namespace
