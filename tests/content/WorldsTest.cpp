/*
 * Loads the tundra and VR scenes into a harness world and checks what a run there shows: tagged
 * objects, obstacle copies, labels, sounds, speed and a minute of play by a bot. Every test builds
 * its own seeded TestWorld, while the run's state is read through the statics of GameControl. The
 * usual order is to store preferences, load the scene, step some frames so its scripts have run,
 * and only then spawn, steer or assert. Tests that want an empty road push nextSpawn far ahead;
 * those that must outlast the hazards switch off contacts between the player and hazard layers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "GardenBot.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ContentLibrary.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Slider.hpp"
#include "game/powerups/PowerUpMenuController.hpp"
#include "game/rewards/AdManager.hpp"
#include "game/rewards/PrizeDispenser.hpp"
#include "game/rewards/Reward.hpp"
#include "game/run/AdboardControl.hpp"
#include "game/run/AltObstacle.hpp"
#include "game/run/DinoControl.hpp"
#include "game/run/GameControl.hpp"
#include "game/run/ObstacleControl.hpp"
#include "game/run/RewardControl.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/sound/justclick.hpp"
#include "game/worlds/LevelController.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

using engine::Object;

// Scene numbers as loadScene takes them. They differ from the world numbers the player sees: scene
// 3 is world 2 and scene 4 is world 3.
constexpr int kGarden = 1;
constexpr int kTundra = 3;
constexpr int kVR = 4;
// Where the dinosaur stands throughout a run. The hazards of TundraMeeting are placed relative to
// it, so a dinosaur standing elsewhere would change how long they take to arrive.
constexpr float kDinoX = -5.5f;
constexpr float kGroundY = -3.2f;
// Both layers come from PowerUpMenuController, so the checks here follow the game if its layer
// numbers change.
constexpr int kPlayerLayer = game::PowerUpMenuController::kPlayerLayer;
constexpr int kHazardLayer = game::PowerUpMenuController::kHazardLayer;

// Joins the messages of error entries, one to a line, and leaves out lower levels. Comparing the
// result with "" makes a failing test print the errors themselves instead of a count.
std::string errorsIn(const engine::Log& log) {
    std::string out;
    for (const auto& entry : log.entries()) {
        if (entry.level == engine::LogLevel::Error) out += entry.message + "\n";
    }
    return out;
}

// Needs a loaded scene with a tagged LevelController, because both lookups are dereferenced
// without a check.
game::LevelController& levelOf(harness::TestWorld& game) {
    return *game.world().findWithTag("LevelController")->getComponent<game::LevelController>();
}

// False both for an object without a collider and for one whose collider is solid.
bool hasTrigger(const Object& o) {
    const auto* collider = o.getComponent<engine::Collider2D>();
    return collider != nullptr && collider->isTrigger();
}

// The objects of a copy that a hazard's contact comes from: those with a trigger collider.
void collidersOf(const Object& o, std::vector<const Object*>& out) {
    // Adds to the list without clearing it, the parent before its children, and goes down to any
    // depth, so a trigger on a grandchild is found too.
    if (hasTrigger(o)) out.push_back(&o);
    for (std::size_t i = 0; i < o.transform().childCount(); ++i) {
        collidersOf(o.transform().child(i).object(), out);
    }
}

// --- both new play scenes: the world they name and the objects the run's scripts look up -----

struct PlayScene {
    // The scene is what gets loaded; the other two are what its LevelController must then report.
    // The world's name also names the test case.
    int scene;
    const char* world;
    int worldNum;
};

class NewPlayScene : public ::testing::TestWithParam<PlayScene> {};

TEST_P(NewPlayScene, CarriesEveryTaggedRunPieceOnceAndNamesItsWorld) {
    const PlayScene p = GetParam();
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    // The content is validated before it is loaded, so a mistake in the scene's data stops the
    // test with the validator's own text and not with a bare failed load.
    const engine::ValidationReport report = game.content().validateScene(p.scene);
    ASSERT_TRUE(report.ok()) << report.text();
    EXPECT_TRUE(report.warnings().empty()) << report.text();
    ASSERT_TRUE(game.loadScene(p.scene));
    game.stepFrames(1);
    // The check is a plain function pointer, which works because none of the lambdas below
    // captures anything.
    struct Tagged {
        const char* tag;
        bool (*carries)(const Object&);
    };
    const Tagged tags[] = {
        {"GameControl",
         [](const Object& o) { return o.getComponent<game::GameControl>() != nullptr; }},
        {"SoundManager",
         [](const Object& o) {
             // Both sound components must sit on the one tagged object, since scripts that look up
             // the tag get a single object back.
             return o.getComponent<game::SoundArray>() != nullptr &&
                    o.getComponent<game::justclick>() != nullptr;
         }},
        {"LevelController",
         [](const Object& o) { return o.getComponent<game::LevelController>() != nullptr; }},
        {"RewardManager",
         [](const Object& o) { return o.getComponent<game::Reward>() != nullptr; }},
        {"PrizeDispenser",
         [](const Object& o) { return o.getComponent<game::PrizeDispenser>() != nullptr; }},
        {"PUMC",
         [](const Object& o) { return o.getComponent<game::PowerUpMenuController>() != nullptr; }},
        {"AdManager", [](const Object& o) { return o.getComponent<game::AdManager>() != nullptr; }},
        {"Bill",
         [](const Object& o) {
             // The tag alone isn't enough here: the object must also be called "Dino" and be on
             // the player layer, which the collision switches in these tests rely on.
             return o.name() == "Dino" && o.layer() == kPlayerLayer &&
                    o.getComponent<game::DinoControl>() != nullptr;
         }},
    };
    for (const Tagged& t : tags) {
        const std::vector<Object*> carriers = game.world().findAllWithTag(t.tag);
        // Fatal, because front() on an empty list would be undefined. Two carriers fail as well,
        // as a lookup by tag could then return either.
        ASSERT_EQ(carriers.size(), 1u) << t.tag;
        EXPECT_TRUE(t.carries(*carriers.front())) << t.tag << " on " << carriers.front()->name();
    }
    EXPECT_EQ(levelOf(game).world, p.world);
    EXPECT_EQ(levelOf(game).worldNum, p.worldNum);
    // The label shows the world number and not the scene number, so the tundra, scene 3, reads
    // "World : 2".
    EXPECT_EQ(game.label("HUD/SpeedCard/World"), "World : " + std::to_string(p.worldNum));
    EXPECT_EQ(errorsIn(game.log()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, NewPlayScene,
    ::testing::Values(PlayScene{kTundra, "Tundra", 2}, PlayScene{kVR, "VR", 3}),
    harness::namedBy([](const PlayScene& p) { return harness::caseName(p.world); }));

// The obstacles of a scene are coins, or hazards tagged "Enemy" on the hazard layer whose
// contacts come from objects named as the player character and the pass counters expect.
std::set<std::string> hazardContactNames(harness::TestWorld& game) {
    // A set, so a hazard listed several times among the obstacles adds its name once.
    std::set<std::string> names;
    for (const engine::Template& t : game::GameControl::instance->obstacles) {
        const Object* o = t.get();
        // A failed expectation and a skip, since googletest's fatal assertions can't be used in a
        // function that returns a value. The remaining obstacles are still checked.
        EXPECT_NE(o, nullptr) << t.name;
        if (o == nullptr) continue;
        // RewardControl is what marks a coin. A coin must not carry the enemy tag, and it adds no
        // name to the result.
        if (o->getComponent<game::RewardControl>() != nullptr) {
            EXPECT_FALSE(o->compareTag("Enemy")) << o->name();
            continue;
        }
        EXPECT_TRUE(o->compareTag("Enemy")) << o->name();
        EXPECT_EQ(o->layer(), kHazardLayer) << o->name();
        // Names are taken from a real copy because copying adds a suffix: "PolarBear" arrives in
        // the run as "PolarBear(Clone)", and that is the form a contact reports.
        const Object& copy = game.world().instantiate(*o, {30.0f, kGroundY}, 0.0f);
        EXPECT_EQ(copy.name(), o->name() + "(Clone)");
        std::vector<const Object*> colliders;
        collidersOf(copy, colliders);
        // With two triggers one hazard could touch twice, and with none it could never touch.
        EXPECT_EQ(colliders.size(), 1u) << o->name() << " should touch with one collider";
        for (const Object* c : colliders) {
            names.insert(c->name());
            EXPECT_TRUE(c->compareTag("Enemy")) << c->name();
            EXPECT_EQ(c->layer(), kHazardLayer) << c->name();
            // One of the three behaviours is enough, but it must be on the object that holds the
            // collider; one on its parent doesn't count.
            const bool moves = c->getComponent<game::ObstacleControl>() != nullptr ||
                               c->getComponent<game::AltObstacle>() != nullptr ||
                               c->getComponent<game::AdboardControl>() != nullptr;
            EXPECT_TRUE(moves) << c->name() << " has no hazard behaviour to end the run";
        }
    }
    return names;
}

TEST(TundraContract, EveryObstacleIsACoinOrAnEnemyCopyNamedAsThePlayerKnowsIt) {
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    ASSERT_TRUE(game.loadScene(kTundra));
    game.stepFrames(1);
    const std::set<std::string> names = hazardContactNames(game);
    // An exact match, so a new hazard in the tundra with a name of its own fails here until it is
    // added to this list.
    EXPECT_EQ(names, (std::set<std::string>{"Adboard(Clone)", "Owl(Clone)", "Plover(Clone)",
                                            "PolarBear(Clone)", "PBAngry(Clone)"}));
}

TEST(VRContract, EveryObstacleIsACoinOrAnEnemyOnTheHazardLayer) {
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    ASSERT_TRUE(game.loadScene(kVR));
    game.stepFrames(1);
    const std::set<std::string> names = hazardContactNames(game);
    // Only a lower bound: the VR scene may gain hazards freely but must keep at least six distinct
    // contact names.
    EXPECT_GE(names.size(), 6u);
}

// The owl flies in two lanes and both lanes' copies are the owl to the player character.
struct Meeting {
    const char* hazard;
    // Points at the LevelController field the hit should set. Null means there is no field to
    // check and the end of the run is enough, as for the plover.
    bool game::LevelController::*flag;
};

class TundraMeeting : public ::testing::TestWithParam<Meeting> {};

TEST_P(TundraMeeting, StandingStillEndsTheRunAndTheLevelKnowsWhatHit) {
    const Meeting m = GetParam();
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    ASSERT_TRUE(game.loadScene(kTundra));
    game.stepFrames(2);
    // Keeps the scene from spawning more hazards, so that what ends the run is the copy placed
    // below.
    game::GameControl::instance->nextSpawn = 1e9f;
    game.stepSeconds(0.5f);
    // Three units ahead of the dinosaur, at x = -2.5, so the hazard has only a short way to come.
    game.world().instantiate(*game.world().findTemplate(m.hazard), {kDinoX + 3.0f, kGroundY}, 0.0f);
    // Gives the hazard at most 240 frames, four seconds at 60 a second, and leaves the loop on the
    // frame that ends the run.
    for (int frame = 0; frame < 60 * 4 && !game::GameControl::gameStopped; ++frame)
        game.stepFrames(1);
    ASSERT_TRUE(game::GameControl::gameStopped) << m.hazard << " passed a standing dinosaur";
    if (m.flag != nullptr) {
        EXPECT_TRUE(levelOf(game).*m.flag) << m.hazard;
    }
}

// The two owls share one flag and so do the two bears, so the level is told the kind of animal and
// not which variant it was.
INSTANTIATE_TEST_SUITE_P(Tundra, TundraMeeting,
                         ::testing::Values(Meeting{"Owl", &game::LevelController::_hitOwl},
                                           Meeting{"LowOwl", &game::LevelController::_hitOwl},
                                           Meeting{"PolarBear", &game::LevelController::_hitBear},
                                           Meeting{"PBAngry", &game::LevelController::_hitBear},
                                           Meeting{"Plover", nullptr}),
                         harness::namedBy([](const Meeting& m) {
                             return harness::caseName(m.hazard);
                         }));

// --- the tundra's first minute: faster and busier than the garden's, and still played through --

struct Minute {
    // Starts far above any real speed, so the first frame's value replaces it.
    float slowest = 1e9f;
    float meanSpeed = 0.0f;
    int hazards = 0;
};

// Plays one minute of a scene without any input and measures it. The fixed seed gives both worlds
// the same starting point for their random choices.
Minute firstMinute(int scene) {
    harness::TestWorld game{harness::WorldSetup::game().seeded(11)};
    EXPECT_TRUE(game.loadScene(scene));
    // Nobody steers the dinosaur here, so without this the first hazard would end the run and cut
    // the measurement short.
    game.physics().ignoreLayerCollision(kPlayerLayer, kHazardLayer, true);
    Minute m;
    // Holds references and not bare pointers, because a hazard may be destroyed within the minute
    // and its address used again by a later one, which would then go uncounted.
    std::vector<engine::Ref<Object>> seen;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        game.stepFrames(1);
        const float speed = game.world().time().timeScale;
        m.slowest = std::min(m.slowest, speed);
        // Adds each frame's 1/3600 share, so the sum after 3600 frames is the mean: a steady speed
        // of 1.5 comes out as 1.5.
        m.meanSpeed += speed / (60.0f * 60.0f);
        for (Object* h : game.world().findAllWithTag("Enemy")) {
            // Parts of a hazard can carry the enemy tag as well. Counting roots only keeps a
            // hazard with a tagged child from counting twice.
            if (h->transform().parent() != nullptr) continue;
            const bool known =
                std::any_of(seen.begin(), seen.end(),
                            [&](const engine::Ref<Object>& r) { return r.get() == h; });
            if (!known) seen.push_back(h->ref());
        }
    }
    m.hazards = int(seen.size());
    return m;
}

TEST(TundraScene, ItsFirstMinuteIsFasterAndBusierThanTheGardens) {
    const Minute garden = firstMinute(kGarden);
    const Minute tundra = firstMinute(kTundra);
    EXPECT_GT(tundra.slowest, garden.slowest);
    // The margin asks for a clear difference: with a garden mean of 1.3 the tundra's must be above
    // 1.4.
    EXPECT_GT(tundra.meanSpeed, garden.meanSpeed + 0.1f);
    EXPECT_GT(tundra.hazards, garden.hazards) << "garden " << garden.hazards;
}

struct FirstMinute {
    int scene;
    int seed;
};

class WorldFirstMinute : public ::testing::TestWithParam<FirstMinute> {};

// With two sauces in the slots, as a player who has bought some would start; the bot leaves them.
TEST_P(WorldFirstMinute, IsPlayedThroughByACarefulPlayer) {
    const FirstMinute c = GetParam();
    harness::TestWorld game{harness::WorldSetup::game().seeded(std::uint64_t(c.seed))};
    // Stored before the scene loads, so they are already there when its scripts first read them.
    game.prefs().setInt("equipslot1", 1);
    game.prefs().setInt("equipslot2", 3);
    game.prefs().setInt("SauceBottlez", 2);
    game.prefs().setInt("BlueSauce", 2);
    ASSERT_TRUE(game.loadScene(c.scene));
    content::GardenBot bot(game);
    bot.play(60.0f);
    EXPECT_FALSE(game::GameControl::gameStopped)
        << "hit at distance " << game::GameControl::instance->yourScore;
    // Surviving isn't enough by itself. A minute that needed no jump or no duck would show little
    // about the obstacles.
    EXPECT_GT(bot.jumps(), 0);
    EXPECT_GT(bot.ducks(), 0);
    EXPECT_GE(levelOf(game).level, 2) << "the first finish line was crossed";
    EXPECT_EQ(errorsIn(game.log()), "");
    // The same inputs replayed by the app (same seed and store) give docs/screenshots.
    if (const char* dir = std::getenv("VORPELLO_RUN_SCRIPT_DIR")) {
        // Written only when the environment variable is set, one file per case, such as
        // scene3-seed1.txt. The directory must already exist, as a file stream doesn't create it.
        std::ofstream file(std::string(dir) + "/scene" + std::to_string(c.scene) + "-seed" +
                           std::to_string(c.seed) + ".txt");
        for (const std::string& line : bot.script()) file << line << "\n";
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldFirstMinute,
                         ::testing::Values(FirstMinute{kTundra, 1}, FirstMinute{kTundra, 2},
                                           FirstMinute{kTundra, 3}, FirstMinute{kTundra, 4},
                                           FirstMinute{kTundra, 5}, FirstMinute{kVR, 1},
                                           FirstMinute{kVR, 2}, FirstMinute{kVR, 3}),
                         harness::namedBy([](const FirstMinute& c) {
                             return harness::caseName(c.scene == kTundra ? "Tundra" : "VR", "seed",
                                                      c.seed);
                         }));

// --- the VR world -------------------------------------------------------------------------

TEST(VRScene, EveryVisitStartsAtLevelOne) {
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    // A level stored from an earlier visit, which the VR world must not resume: the run below
    // still starts at level 1 with the goal of 25.
    game.prefs().setInt("VR", 4);
    ASSERT_TRUE(game.loadScene(kVR));
    game.stepFrames(2);
    EXPECT_EQ(levelOf(game).level, 1);
    EXPECT_EQ(game.label("HUD/LevelCard/Level"), "Level: 1");
    EXPECT_EQ(game.label("HUD/LevelCard/Goal"), "Goal: 25");
}

// The neon enemies are the garden's and tundra's, drawn through recolour maps: the same
// behaviours and colliders, other sprites.
TEST(VRScene, ItsEnemiesAreTheOtherWorldsEnemiesRecoloured) {
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    ASSERT_TRUE(game.loadScene(kVR));
    struct Pair {
        const char* neon;
        const char* original;
    };
    for (const Pair p :
         {Pair{"NeonCarrot", "Carrot"}, Pair{"NeonBeet", "Beet"}, Pair{"NeonRobin", "Robin"},
          Pair{"NeonJay", "BlueJay"}, Pair{"NeonPlover", "Plover"}, Pair{"NeonBear", "PolarBear"},
          Pair{"NeonOwl", "Owl"}}) {
        const Object* neon = game.world().findTemplate(p.neon);
        const Object* original = game.world().findTemplate(p.original);
        ASSERT_TRUE(neon != nullptr && original != nullptr) << p.neon;
        EXPECT_EQ(neon->components().size(), original->components().size()) << p.neon;
        std::vector<const engine::SpriteRenderer*> sprites;
        // Walks the whole template with an explicit stack, because the sprites may be on children
        // and not on the root.
        std::vector<const Object*> stack{neon};
        while (!stack.empty()) {
            const Object* o = stack.back();
            stack.pop_back();
            if (const auto* r = o->getComponent<engine::SpriteRenderer>()) sprites.push_back(r);
            for (std::size_t k = 0; k < o->transform().childCount(); ++k) {
                stack.push_back(&o->transform().child(k).object());
            }
        }
        // Without this an enemy that draws nothing would pass, since the loop below would have
        // nothing to check.
        ASSERT_FALSE(sprites.empty()) << p.neon;
        for (const auto* r : sprites) {
            ASSERT_NE(r->sprite, nullptr) << p.neon;
            EXPECT_FALSE(r->sprite->recolor.empty()) << p.neon << " is drawn in its own colours";
        }
    }
}

TEST(VRScene, TheGrotFliesWithTheArrowKeysAndNeverPushesTheDinosaur) {
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    ASSERT_TRUE(game.loadScene(kVR));
    game.stepFrames(2);
    game::GameControl::instance->nextSpawn = 1e9f;
    EXPECT_TRUE(game.physics().getIgnoreLayerCollision(kPlayerLayer, 10));
    Object& grot = game.require("Grot");
    const float startX = grot.transform().position().x;
    game.input().pressKey("Right");
    game.stepSeconds(0.5f);
    game.input().releaseKey("Right");
    // Half a second of the key must move the grot more than half a unit, so an average of over one
    // unit a second.
    EXPECT_GT(grot.transform().position().x, startX + 0.5f);
    // Steered down and left into the dinosaur: the grot stops on the floor of its box, the
    // dinosaur runs on where it was.
    game.input().pressKey("Left");
    game.input().pressKey("S");
    game.stepSeconds(3.0f);
    game.input().releaseKey("Left");
    game.input().releaseKey("S");
    // Left of -7 means the grot has gone past the dinosaur's x of -5.5, so the two checks after it
    // cover the whole crossing. Its height must stay above -1, well clear of the ground at -3.2.
    EXPECT_LT(grot.transform().position().x, -7.0f);
    EXPECT_GT(grot.transform().position().y, -1.0f) << "the grot stays in the sky";
    EXPECT_NEAR(game.require("Dino").transform().position().x, kDinoX, 1e-3f);
    EXPECT_FALSE(game::GameControl::gameStopped);
}

TEST(VRScene, TheDuckControlZapsThroughItsClipsInTurn) {
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    ASSERT_TRUE(game.loadScene(kVR));
    game.stepFrames(2);
    std::vector<std::string> zaps;
    // Four presses for three clips, so the last one shows that the order wraps round to the first.
    for (int press = 0; press < 4; ++press) {
        game.clearPlayed();
        game.hold("Controls/Duck");
        // Frames pass both while the control is held and after it is let go, so each round counts
        // as a separate press.
        game.stepFrames(2);
        game.release("Controls/Duck");
        game.stepFrames(2);
        for (const auto& p : game.played()) {
            // A starts-with test: rfind from position 0 can match only at the very beginning.
            // Sounds from other sources are left out.
            if (p.source.rfind("Zaps#", 0) == 0) zaps.push_back(p.clip);
        }
    }
    EXPECT_EQ(zaps, (std::vector<std::string>{"sounds/zap1.json", "sounds/zap2.json",
                                              "sounds/zap3.json", "sounds/zap1.json"}));
}

TEST(VRScene, TheTimeSliderFreezesTheWorldForAMomentAndResumesAtTheFirstSpeed) {
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    ASSERT_TRUE(game.loadScene(kVR));
    game.stepSeconds(6.0f);
    // The run must already be faster than its first speed; otherwise a return to 1.0 at the end
    // couldn't be told from a return to the speed before the freeze.
    ASSERT_GT(game.world().time().timeScale, 1.1f) << "a speed-up came";
    game.require("Controls/Freeze/Slider").getComponent<engine::Slider>()->setValue(0.2f);
    game.stepFrames(1);
    EXPECT_EQ(game.world().time().timeScale, 0.0f);
    game.stepSeconds(0.1f);
    EXPECT_EQ(game.world().time().timeScale, 0.0f);
    // With the slider at 0.2 the world must still stand after 0.1 seconds and be moving again
    // after 0.25.
    game.stepSeconds(0.15f);
    EXPECT_FLOAT_EQ(game.world().time().timeScale, 1.0f);
}

// The greetings at the start of a run go by themselves.
struct Greeting {
    int scene;
    const char* path;
};

class RunGreeting : public ::testing::TestWithParam<Greeting> {};

TEST_P(RunGreeting, PassesAndIsGoneAfterFiveSeconds) {
    const Greeting g = GetParam();
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    ASSERT_TRUE(game.loadScene(g.scene));
    // Contacts are off so that no hazard can end the run during the five seconds the greeting is
    // watched.
    game.physics().ignoreLayerCollision(kPlayerLayer, kHazardLayer, true);
    game.stepFrames(2);
    EXPECT_NE(game.find(g.path), nullptr);
    // Seen at three seconds and gone at five, so the greeting must leave somewhere between the
    // two.
    game.stepSeconds(3.0f);
    EXPECT_NE(game.find(g.path), nullptr);
    game.stepSeconds(2.0f);
    EXPECT_EQ(game.find(g.path), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, RunGreeting,
    ::testing::Values(Greeting{kTundra, "SnowGust"}, Greeting{kVR, "VRWelcome(Clone)"}),
    harness::namedBy([](const Greeting& g) { return harness::caseName(g.path); }));

// The tundra's big animals and owls call out as they come, each at a pitch of its own.
TEST(TundraScene, OwlsAndBearsCallAtTheirOwnPitchWhenTheyAppear) {
    harness::TestWorld game{harness::WorldSetup::game().seeded(5)};
    ASSERT_TRUE(game.loadScene(kTundra));
    game.stepFrames(2);
    struct Call {
        const char* hazard;
        const char* clip;
        float low;
        float high;
    };
    // Both bears use the same growl, told apart by pitch: the ranges 0.85 to 1.05 and 1.15 to 1.35
    // don't overlap.
    for (const Call c : {Call{"Owl", "sounds/owl_hoot.json", 0.9f, 1.15f},
                         Call{"PolarBear", "sounds/bear_growl.json", 0.85f, 1.05f},
                         Call{"PBAngry", "sounds/bear_growl.json", 1.15f, 1.35f}}) {
        // Forgets the earlier sounds; otherwise the first bear's growl would satisfy the check for
        // the second, which uses the same clip.
        game.clearPlayed();
        Object& copy =
            game.world().instantiate(*game.world().findTemplate(c.hazard), {30.0f, kGroundY}, 0.0f);
        game.stepFrames(1);
        const auto* source = copy.getComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr) << c.hazard;
        EXPECT_GE(source->pitch, c.low) << c.hazard;
        EXPECT_LE(source->pitch, c.high) << c.hazard;
        const auto played = game.played();
        // A stop record names the clip too, so it is ruled out as proof that the call was heard.
        EXPECT_TRUE(std::any_of(played.begin(), played.end(), [&](const auto& p) {
            return p.clip == c.clip && p.kind != engine::PlayRecord::Stop;
        })) << c.hazard;
    }
}

}  // namespace
