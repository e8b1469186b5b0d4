/*
 * Wins pass-count challenges in both worlds by letting GardenBot play the real scene from a nearly
 * finished count. Each case saves the chosen challenge and its passes, loads the scene and steps
 * the bot until the win appears in the prefs. The test then checks the label, the cleared keys,
 * the sounds and the prize, and plays on to see that the run continues. What differs between the
 * cases is held in ChallengeRunCase.
 */
#include <gtest/gtest.h>

#include <string>

#include "GardenBot.hpp"
#include "engine/core/World.hpp"
#include "game/rewards/Reward.hpp"
#include "game/run/GameControl.hpp"
#include "harness/CaseNames.hpp"
#include "harness/TestWorld.hpp"

namespace {

constexpr const char* kLabel = "HUD/ChallengeCard/Label";

// The rows at the end of the file fill these fields by position, so their order matters. counter
// names the child of Dino that is shown while the challenge is on.
struct ChallengeRunCase {
    const char* name;
    int scene;
    const char* world;
    int challenge;
    const char* key;  // the saved passes, a few short of the goal
    int saved;
    const char* counter;
    const char* goalText;
    const char* done;
};

// A headless run of the whole play scene with a pass-count challenge chosen and most of its
// passes saved, played by the careful bot: its counter rides with the dinosaur, the passes it
// counts win the challenge, and the run goes on.
class ChallengeRun : public ::testing::TestWithParam<ChallengeRunCase> {
protected:
    harness::TestWorld game{harness::WorldSetup::game().seeded(11)};
    // Built from game, so it has to be declared after it: members are initialised in declaration
    // order.
    content::GardenBot bot{game};

    // Whether the clip was started at the source. The "#" ends the name in the comparison, so
    // "Dino/BearShoe" does not match a longer name that begins the same way. Stop records do not
    // count as playing.
    bool sounded(const std::string& source, const std::string& clip) {
        for (const auto& p : game.played()) {
            if (p.kind != engine::PlayRecord::Stop && p.clip == clip &&
                p.source.rfind(source + "#", 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

TEST_P(ChallengeRun, IsWonByTheBotsPassesWhileTheRunGoesOn) {
    const ChallengeRunCase c = GetParam();
    const std::string world = c.world;
    game.prefs().setInt(world + "challenge", c.challenge);
    game.prefs().setInt(c.key, c.saved);
    ASSERT_TRUE(game.loadScene(c.scene));
    bot.step();
    EXPECT_EQ(game.label(kLabel), c.goalText);
    EXPECT_NE(game.find(std::string("Dino/") + c.counter), nullptr) << "the counter is shown";

    // The win key has a capital C, as in "GardenChallenge9"; the choice key set above is
    // "Gardenchallenge".
    const std::string done = world + "Challenge" + std::to_string(c.challenge);
    // At most 7200 steps, two minutes at 60 a second. A lost run ends the test at once instead of
    // using up the rest.
    for (int i = 0; i < 60 * 120 && game.prefs().getInt(done) == 0; ++i) {
        ASSERT_FALSE(game::GameControl::gameStopped)
            << "the bot lost the run at " << game::GameControl::instance->yourScore;
        bot.step();
    }
    ASSERT_EQ(game.prefs().getInt(done), 1) << "not won in two minutes";
    EXPECT_EQ(game.label(kLabel), c.done);
    // The win clears both the choice and the saved passes.
    EXPECT_EQ(game.prefs().getInt(world + "challenge"), 0);
    EXPECT_EQ(game.prefs().getInt(c.key), 0);
    EXPECT_EQ(game.find(std::string("Dino/") + c.counter), nullptr) << "the counter is put away";
    EXPECT_TRUE(sounded("LevelController", "sounds/drumroll.json"));
    EXPECT_TRUE(sounded(std::string("Dino/") + c.counter, "sounds/pass.json"));
    const auto* wallet = game.world().findWithTag("RewardManager")->getComponent<game::Reward>();
    EXPECT_EQ(game.prefs().getInt("Coinz"), wallet->Coinz) << "the prize is saved";
    // Rules out a match above between two zeros.
    EXPECT_GT(wallet->Coinz, 0);

    bot.play(2.0f);
    EXPECT_FALSE(game::GameControl::gameStopped);
    EXPECT_GT(game.world().time().timeScale, 0.0f) << "the win does not stop the run";
    EXPECT_EQ(game.label(kLabel), c.done);
}

// The saved passes and the goal text have to agree: 7 carrots of 10 leave "3 more", 13 owls of 15
// leave "2 more". If a goal changes, the saved count and both texts change with it.
INSTANTIATE_TEST_SUITE_P(
    Worlds, ChallengeRun,
    ::testing::Values(ChallengeRunCase{"GardenCarrots", 1, "Garden", 9, "Carrots", 7, "CarrotShoe",
                                       "Jump Over 3 more Carrots!",
                                       "Challenge Complete! You Jumped over 10 Carrots!"},
                      ChallengeRunCase{"GardenBlueJays", 1, "Garden", 8, "BlueJays", 8,
                                       "BlueJayBackPack", "Duck under 2 more BlueJays!",
                                       "Challenge Complete! You Ducked under 10 BlueJays!"},
                      ChallengeRunCase{"TundraOwls", 3, "Tundra", 8, "Owls", 13, "OwlBackpack",
                                       "Duck under 2 more Owls!",
                                       "Challenge Complete! You Ducked under 15 Owls!"},
                      ChallengeRunCase{"TundraBears", 3, "Tundra", 9, "Bears", 12, "BearShoe",
                                       "Jump Over 3 more Polar Bears!",
                                       "Challenge Complete! You Jumped over 15 PolarBears!"}),
    harness::byName);

}  // namespace
