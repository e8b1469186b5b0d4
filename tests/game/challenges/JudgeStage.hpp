#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Text.hpp"
#include "game/challenges/ChallengesComponents.hpp"
#include "game/challenges/GardenChallenge.hpp"
#include "game/challenges/Tundrachallenge.hpp"
#include "game/powerups/PowerUpMenuController.hpp"
#include "game/rewards/AdManager.hpp"
#include "game/rewards/PrizeDispenser.hpp"
#include "game/rewards/Reward.hpp"
#include "game/rewards/RewardsComponents.hpp"
#include "game/run/GameControl.hpp"
#include "game/worlds/LevelComponents.hpp"
#include "game/worlds/LevelController.hpp"
#include "harness/GameFixtures.hpp"
#include "harness/TestWorld.hpp"

namespace gametest {

// Which prize operation of the dispenser paid, told by the draws and amounts it leaves behind.
enum class Prize { None, LTChoice, MTChoice, TTChoice, LTCoins, MTCoins, TTCoins, Jackpot };

inline const char* prizeName(Prize p) {
    switch (p) {
        case Prize::LTChoice:
            return "chooseRandomLTPrize";
        case Prize::MTChoice:
            return "chooseRandomMTPrize";
        case Prize::TTChoice:
            return "chooseRandomTTPrize";
        case Prize::LTCoins:
            return "winLTPrize";
        case Prize::MTCoins:
            return "winMTPrize";
        case Prize::TTCoins:
            return "winTTPrize";
        case Prize::Jackpot:
            return "Jackpot";
        default:
            return "no prize";
    }
}

// A play scene as a challenge judge sees it, rebuilt for every run (scene 1 loaded again, as the
// replay button does) over one store: the wallet, a run controller whose distance the test sets,
// the prize dispenser, the power buttons, the ad manager, the level controller carrying the
// world's judge with its own audio source, the challenge label and the counter objects.
class JudgeStage : public ::testing::Test {
protected:
    static constexpr int kScene = 1;

    harness::TestWorld w{harness::WorldSetup::play()};
    std::string worldName = "Garden";
    game::GameControl* gc = nullptr;
    game::PrizeDispenser* pd = nullptr;
    game::Reward* wallet = nullptr;
    game::PowerUpMenuController* pumc = nullptr;
    game::AdManager* adm = nullptr;
    game::LevelController* lc = nullptr;
    game::WorldChallenge* judge = nullptr;
    game::GardenChallenge* garden = nullptr;
    game::Tundrachallenge* tundra = nullptr;
    engine::Text* label = nullptr;
    std::map<std::string, engine::Object*> counters;

    void SetUp() override {
        w.registerGroupOnce("LevelController", &game::registerLevelComponents);
        w.registerGroupOnce("PrizeDispenser", &game::registerRewardsComponents);
        w.registerGroupOnce("GardenChallenge", &game::registerChallengesComponents);
        w.registerOnce<engine::AudioSource>("AudioSource");
        w.addScene(kScene, [this](engine::World&) { build(); });
    }

    // The store seen by the next run.
    void store(const std::string& key, int value) { w.prefs().setInt(key, value); }
    int stored(const std::string& key) { return w.prefs().getInt(key); }
    void choose(int challenge) { store(worldName + "challenge", challenge); }
    void wear(const std::map<std::string, int>& clothes) {
        for (const auto& [key, value] : clothes) store(key, value);
    }

    // Loads the scene again and lets its first frame run at distance 0; what played before is
    // forgotten.
    void startRun() {
        w.clearPlayed();
        ASSERT_TRUE(w.loadScene(kScene));
        w.world().setTimeScale(1.0f);
        w.stepFrames(1);
    }
    void runAt(int distance, int frames = 2) {
        gc->yourScore = distance;
        w.stepFrames(frames);
    }
    // The run stands still (a hit, an ad board, a pause) for a few frames.
    void stop(int frames = 2) {
        w.world().setTimeScale(0.0f);
        w.stepFrames(frames);
    }

    std::string text() const { return label->text; }
    bool shown(const std::string& counter) { return counters.at(counter)->activeSelf(); }
    int drumRolls() {
        int n = 0;
        for (const std::string& clip : w.clipsPlayedBy("LevelControl")) n += clip == "drumroll";
        return n;
    }
    Prize paid() const {
        if (pd->JPRange > 0) return Prize::Jackpot;
        if (pd->dice3 >= 0) return Prize::TTChoice;
        if (pd->dice2 >= 0) return Prize::MTChoice;
        if (pd->dice >= 0) return Prize::LTChoice;
        if (pd->TTRange > 0) return Prize::TTCoins;
        if (pd->MTRange > 0) return Prize::MTCoins;
        if (pd->LTRange > 0) return Prize::LTCoins;
        return Prize::None;
    }
    int walletValue() const {
        return wallet->Coinz + wallet->SauceBottlez + wallet->greenSauceBottles +
               wallet->bluesauceBottles + wallet->yellowsauceBottles + wallet->orangesauceBottles;
    }

    // What every win shows: the drum roll once, the text, the prize, the flag, the choice cleared,
    // and the wallet with its prize saved.
    void expectWon(int n, const std::string& done, Prize prize) {
        EXPECT_EQ(text(), done);
        EXPECT_EQ(drumRolls(), 1);
        EXPECT_EQ(paid(), prize) << prizeName(paid()) << " instead of " << prizeName(prize);
        EXPECT_GT(walletValue(), 0) << "the prize reached the wallet";
        EXPECT_EQ(stored(worldName + "Challenge" + std::to_string(n)), 1);
        EXPECT_EQ(stored(worldName + "challenge"), 0);
        EXPECT_FALSE(judge->spawned);
        EXPECT_EQ(stored("Coinz"), wallet->Coinz) << "the wallet is saved with the prize";
        EXPECT_EQ(stored("SauceBottlez"), wallet->SauceBottlez);
        EXPECT_EQ(stored("GreenSauce"), wallet->greenSauceBottles);
        EXPECT_EQ(stored("BlueSauce"), wallet->bluesauceBottles);
        EXPECT_EQ(stored("YellowSauce"), wallet->yellowsauceBottles);
        // Nothing more is judged in this run.
        const int value = walletValue();
        runAt(gc->yourScore + 1, 5);
        EXPECT_EQ(drumRolls(), 1);
        EXPECT_EQ(text(), done);
        EXPECT_EQ(walletValue(), value);
    }
    void expectNotWon(int n) {
        EXPECT_EQ(drumRolls(), 0);
        EXPECT_EQ(paid(), Prize::None);
        EXPECT_EQ(stored(worldName + "Challenge" + std::to_string(n)), 0);
        EXPECT_TRUE(judge->spawned);
    }

private:
    void build() {
        w.soundManager(harness::GameFixtures::SoundManagerShape::clicksOnly());
        wallet = &harness::GameFixtures::wallet(w.world());
        gc = &harness::GameFixtures::runController(w.world(), "GameControl");
        gc->setEnabled(false);

        pd = &harness::GameFixtures::prizeDispenser(w.world());
        pd->dice = pd->dice2 = pd->dice3 = -1;

        engine::Object& buttons = w.create("PowerButtons");
        buttons.setTag("PUMC");
        pumc = &buttons.addComponent<game::PowerUpMenuController>();
        pumc->power1Button = w.create("Power1").ref();
        pumc->power2Button = w.create("Power2").ref();

        engine::Object& ads = w.create("AdManager");
        ads.setTag("AdManager");
        adm = &ads.addComponent<game::AdManager>();
        adm->setEnabled(false);

        engine::Object& labelHolder = w.create("ChallengeLabel");
        label = &labelHolder.addComponent<engine::Text>();
        label->text = "untouched";

        lc = &harness::GameFixtures::idleLevelController(w.world());
        engine::Object& holder = lc->object();
        holder.setName("LevelControl");
        holder.addComponent<engine::AudioSource>();
        counters.clear();
        const auto counter = [&](const char* name) {
            engine::Object& o = w.create(name);
            counters[name] = &o;
            return o.ref();
        };
        if (worldName == "Garden") {
            garden = &holder.addComponent<game::GardenChallenge>();
            garden->BJbackpack = counter("BJbackpack");
            garden->CarrotShoe = counter("CarrotShoe");
            garden->BeetShoe = counter("BeetShoe");
            garden->RobinShoe = counter("RobinShoe");
            judge = garden;
        } else {
            tundra = &holder.addComponent<game::Tundrachallenge>();
            tundra->Owlbackpack = counter("Owlbackpack");
            tundra->BearShoe = counter("BearShoe");
            tundra->OwlShoe = counter("OwlShoe");
            tundra->BirdShoe = counter("BirdShoe");
            tundra->Enemybackpack = counter("Enemybackpack");
            tundra->EnemyShoe = counter("EnemyShoe");
            tundra->BeetShoe = counter("BeetShoe");
            judge = tundra;
        }
        judge->challengeText = engine::refTo(label);
        judge->drumroll = w.clip("drumroll");
    }
};

}  // namespace gametest
