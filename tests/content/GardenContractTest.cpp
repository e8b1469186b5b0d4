/*
 * Loads the garden scene, steps it one frame and checks that objects carry the tags, names, layers
 * and components the game code looks for. The fixture holds one world per test suite and the tests
 * only read from it, so they do not depend on their order. Look-ups go through tagged, which turns
 * a missing object or component into a failed test, while the tag table checks that each listed
 * tag has a single owner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/powerups/ForceFieldController.hpp"
#include "game/powerups/LiftBoots.hpp"
#include "game/powerups/PowerUpMenuController.hpp"
#include "game/powerups/SlowmoField.hpp"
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
#include "game/worlds/GoalPostControl.hpp"
#include "game/worlds/LevelController.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

using engine::Object;

constexpr int kGarden = 1;
// The layers come from the game's own constants, so a change there is measured against the content
// instead of against a number repeated here.
constexpr int kPlayerLayer = game::PowerUpMenuController::kPlayerLayer;
constexpr int kHazardLayer = game::PowerUpMenuController::kHazardLayer;
constexpr int kBootsLayer = game::LiftBoots::kBootsLayer;
// Two classes each declare a hazard layer; the build stops if they drift apart, since the checks
// below use only one of them.
static_assert(game::LiftBoots::kHazardLayer == kHazardLayer);

// The garden as its scripts find each other and what they touch: by tag, by the names of
// objects and copies, by collision layer. Content that gets one of these wrong loads and runs
// without a message; a look-up finds nothing or a contact test never matches.
class GardenContract : public ::testing::Test {
protected:
    // Runs once per suite, so the tests of a suite share one loaded world. A test that changed it
    // would affect those after it.
    static void SetUpTestSuite() {
        game_ = std::make_unique<harness::TestWorld>(harness::WorldSetup::game().seeded(5));
        loaded_ = game_->loadScene(kGarden);
        if (loaded_) game_->stepFrames(1);
    }
    static void TearDownTestSuite() { game_.reset(); }
    // The load result is kept and asserted here, so after a failed load each test stops before its
    // body looks anything up.
    void SetUp() override { ASSERT_TRUE(loaded_); }

    static engine::World& world() { return game_->world(); }
    template <class T>
    static T& tagged(const char* tag) {
        Object* holder = world().findWithTag(tag);
        EXPECT_NE(holder, nullptr) << tag;
        T* found = holder ? holder->getComponent<T>() : nullptr;
        // A function that returns a reference cannot use ASSERT, which needs a void return.
        // Throwing ends the test instead, and GoogleTest reports the exception as a failure.
        if (found == nullptr) throw std::runtime_error(std::string("no component on ") + tag);
        return *found;
    }
    static bool hasTrigger(const Object& o) {
        // An object without a collider counts as having no trigger.
        const auto* collider = o.getComponent<engine::Collider2D>();
        return collider != nullptr && collider->isTrigger();
    }

    // Static because GoogleTest builds a new fixture object for each test, while the world has to
    // outlast them all.
    static std::unique_ptr<harness::TestWorld> game_;
    static bool loaded_;
};

std::unique_ptr<harness::TestWorld> GardenContract::game_;
bool GardenContract::loaded_ = false;

// Pairs a tag with the condition its one carrier has to meet.
struct TagCase {
    const char* tag;
    std::function<bool(const Object&)> carries;
};

template <class... T>
std::function<bool(const Object&)> carrying() {
    // The fold joins the look-ups with &&, so an object passes only if it has every listed
    // component. For SoundManager that means three at once.
    return [](const Object& o) { return ((o.getComponent<T>() != nullptr) && ...); };
}

class GardenTags : public GardenContract, public ::testing::WithParamInterface<TagCase> {};

TEST_P(GardenTags, EachIsOnOneObjectWithWhatIsLookedUpThere) {
    const TagCase& c = GetParam();
    const std::vector<Object*> carriers = world().findAllWithTag(c.tag);
    // A single-object look-up by tag could not tell which of two carriers was meant, so a
    // duplicate fails just as a missing one does. The assertion also guards the front() below.
    ASSERT_EQ(carriers.size(), 1u) << c.tag;
    EXPECT_TRUE(c.carries(*carriers.front())) << c.tag << " on " << carriers.front()->name();
}

INSTANTIATE_TEST_SUITE_P(
    Garden, GardenTags,
    ::testing::Values(
        TagCase{"GameControl", carrying<game::GameControl>()},
        TagCase{"SoundManager", carrying<game::SoundArray, game::justclick, engine::AudioSource>()},
        TagCase{"LevelController", carrying<game::LevelController>()},
        TagCase{"RewardManager", carrying<game::Reward>()},
        TagCase{"PrizeDispenser", carrying<game::PrizeDispenser, engine::AudioSource>()},
        TagCase{"PUMC", carrying<game::PowerUpMenuController>()},
        TagCase{"AdManager", carrying<game::AdManager>()},
        TagCase{"Bill",
                [](const Object& o) {
                    // This entry checks the name too, because the object tagged "Bill" is also
                    // looked up as "Dino".
                    return o.name() == "Dino" && carrying<game::DinoControl, engine::Animator>()(o);
                }}),
    harness::namedBy([](const TagCase& c) { return harness::caseName(c.tag); }));

TEST_F(GardenContract, ThePlayerIsTheDinosaurOnItsLayerWithTheLimbsTheFieldTints) {
    const Object* dino = world().find("Dino");
    ASSERT_NE(dino, nullptr);
    // Compares pointers: the look-up by name and the one by tag have to reach the very same
    // object, not two similar ones.
    EXPECT_EQ(dino, world().findWithTag("Bill"));
    EXPECT_EQ(dino->layer(), kPlayerLayer);
    const auto* body = dino->getComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), engine::BodyType::Dynamic);
    const auto* collider = dino->getComponent<engine::Collider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->isTrigger()) << "it stands on the ground";
    EXPECT_NE(world().find("Dino/SpawnPointForHeads"), nullptr);
    for (const char* limb :
         {"Dino/DinoLeftLeg", "Dino/DinoRightLeg", "Dino/DinoLeftArm", "Dino/DinoRightArm"}) {
        const Object* o = world().find(limb);
        // The null test comes first so that a missing limb is not dereferenced, and EXPECT lets
        // the loop go on to report the other limbs.
        EXPECT_TRUE(o != nullptr && o->getComponent<engine::SpriteRenderer>() != nullptr) << limb;
    }

    // The run controller silences the dinosaur's own footstep loops.
    const auto& run = tagged<game::GameControl>("GameControl");
    const auto* steps = dino->getComponent<game::DinoControl>();
    EXPECT_EQ(run.Walking.get(), steps->Walking.get());
    EXPECT_EQ(run.WalkingLow.get(), steps->WalkingLow.get());
    // Two unset references would compare equal above, so the match means something only together
    // with these null checks.
    EXPECT_NE(run.Walking.get(), nullptr);
    EXPECT_NE(run.WalkingLow.get(), nullptr);
}

// The player character credits coins and flags enemies by the names of their copies, and the
// power effects remove what is tagged "Enemy".
TEST_F(GardenContract, EveryObstacleIsACoinOrAHazardNamedAndTaggedAsItsTestsExpect) {
    const std::set<std::string> coins{"Coin", "10Coin"};
    // Enemies whose copies the player character and the pass counters know by name, and the
    // advertising board, which the character meets by its own behaviour.
    const std::set<std::string> hazards{"Carrot", "Beet", "Robin", "BlueJay", "Adboard"};
    std::set<std::string> spawned;
    // The checks read the templates themselves, so they cover every obstacle in the list without
    // waiting for one to be spawned.
    for (const engine::Template& t : tagged<game::GameControl>("GameControl").obstacles) {
        const Object* o = t.get();
        ASSERT_NE(o, nullptr) << t.name;
        spawned.insert(o->name());
        EXPECT_TRUE(hasTrigger(*o)) << o->name();
        // The component, not the name, decides which rules apply. An object with a RewardControl
        // needs a coin name and must not be tagged "Enemy"; the continue then keeps it from the
        // hazard rules, which demand that tag.
        if (o->getComponent<game::RewardControl>() != nullptr) {
            EXPECT_TRUE(coins.contains(o->name())) << o->name();
            EXPECT_FALSE(o->compareTag("Enemy")) << "power effects would take the coin away";
            continue;
        }
        // Any one of the three behaviours is enough, as hazards differ in how they are driven.
        const bool moves = o->getComponent<game::ObstacleControl>() != nullptr ||
                           o->getComponent<game::AltObstacle>() != nullptr ||
                           o->getComponent<game::AdboardControl>() != nullptr;
        EXPECT_TRUE(moves) << o->name() << " has no hazard behaviour";
        EXPECT_TRUE(hazards.contains(o->name())) << o->name();
        EXPECT_TRUE(o->compareTag("Enemy")) << o->name();
        EXPECT_EQ(o->layer(), kHazardLayer) << o->name();
    }
    // The loop above rejects names outside the two sets; these two lines check the reverse, that
    // none of the 2 coins and 5 hazards is absent from the list. Since spawned is a set, an
    // obstacle may be listed more than once.
    for (const std::string& name : coins) EXPECT_TRUE(spawned.contains(name)) << name;
    for (const std::string& name : hazards) EXPECT_TRUE(spawned.contains(name)) << name;
}

TEST_F(GardenContract, TheFinishLineAndThePowerEffectsCarryWhatTheirContactTestsRead) {
    const engine::Template& line = tagged<game::LevelController>("LevelController")._goalPost;
    // Stops here on an empty template, because the following lines dereference it.
    ASSERT_NE(line.get(), nullptr);
    EXPECT_EQ(line.get()->name(), "Finishline");
    EXPECT_NE(line.get()->getComponent<game::GoalPostControl>(), nullptr);
    EXPECT_TRUE(hasTrigger(*line.get()));

    const auto& powers = tagged<game::PowerUpMenuController>("PUMC");
    EXPECT_EQ(powers.powerupcanvas.get(),
              tagged<game::GameControl>("GameControl").powerupcanvas.get())
        << "one canvas of power buttons";
    const Object* bubble = powers.bubble.get();
    const Object* boots = powers.liftboots.get();
    const Object* field = powers.invincibleField.get();
    // All three effects are read below, so one unset reference ends the test before it can be
    // dereferenced. The components get the same guard further down.
    ASSERT_TRUE(bubble != nullptr && boots != nullptr && field != nullptr);
    EXPECT_TRUE(bubble->compareTag("bubble"));
    EXPECT_TRUE(boots->compareTag("Liftboots"));
    EXPECT_EQ(boots->layer(), kBootsLayer);
    const auto* bubbleFx = bubble->getComponent<game::ForceFieldController>();
    const auto* bootsFx = boots->getComponent<game::LiftBoots>();
    const auto* fieldFx = field->getComponent<game::SlowmoField>();
    ASSERT_TRUE(bubbleFx != nullptr && bootsFx != nullptr && fieldFx != nullptr);
    EXPECT_GE(fieldFx->children.size(), 16u);
    // The three effects share these needs: a trigger collider to be touched by and an audio source
    // on the object itself.
    for (const Object* effect : {bubble, boots, field}) {
        EXPECT_TRUE(hasTrigger(*effect)) << effect->name();
        EXPECT_NE(effect->getComponent<engine::AudioSource>(), nullptr) << effect->name();
    }
    // Both references must be set on each effect; used as conditions, unset ones count as false.
    EXPECT_TRUE(bubbleFx->shield && bubbleFx->wawa);
    EXPECT_TRUE(bootsFx->shield && bootsFx->wawa);
    EXPECT_TRUE(fieldFx->shield && fieldFx->wawa);
}

TEST_F(GardenContract, TheSoundServicesHaveEveryNumberedSource) {
    const auto& sounds = tagged<game::SoundArray>("SoundManager");
    // Has to come before the loop, which indexes 0 to 14 without a further bounds check. More than
    // 15 sources are allowed, but those beyond index 14 are not looked at.
    ASSERT_GE(sounds.soundfiles.size(), 15u);
    for (std::size_t i = 0; i < 15; ++i) {
        EXPECT_NE(sounds.soundfiles[i].get(), nullptr) << "source " << i;
    }
}

}  // namespace
