#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string>

#include "GardenBot.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/TestAdService.hpp"
#include "engine/ui/Slider.hpp"
#include "game/rewards/Reward.hpp"
#include "game/run/GameControl.hpp"
#include "game/sound/VolumeValueChange.hpp"
#include "game/worlds/LevelController.hpp"
#include "harness/TestWorld.hpp"

namespace {

using content::GardenBot;

constexpr int kGarden = 1;
constexpr std::uint64_t kSeed = 7;
// Sauce values of the equipment slots, and their stock keys in the same order.
enum Sauce { Red = 1, Green, Blue, Yellow, Orange };
const std::array<const char*, 5> kStockKeys{"SauceBottlez", "GreenSauce", "BlueSauce",
                                            "YellowSauce", "OrangeSauce"};
constexpr int kStartingStock = 2;
constexpr int kStartingCoins = 40;

std::array<int, 5> stocksOf(const game::Reward& w) {
    return {w.SauceBottlez, w.greenSauceBottles, w.bluesauceBottles, w.yellowsauceBottles,
            w.orangesauceBottles};
}

// The whole garden played through its controls: three runs, every sauce, a pause with every
// settings sub-menu, and the store checked after each run ends.
class GardenRun : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs& store = game.prefs();
        for (const char* key : kStockKeys) store.setInt(key, kStartingStock);
        store.setInt("Coinz", kStartingCoins);
        equip(Red, Green);
        ASSERT_TRUE(game.loadScene(kGarden));
    }
    // The music volume is shared by every scene of a launch; give the next test the default.
    void TearDown() override { game::VolumeValueChange::musicVolume = 1.0f; }

    void equip(int slot1, int slot2) {
        game.prefs().setInt("equipslot1", slot1);
        game.prefs().setInt("equipslot2", slot2);
    }

    game::Reward& wallet() {
        engine::Object* holder = game.world().findWithTag("RewardManager");
        EXPECT_NE(holder, nullptr);
        return *holder->getComponent<game::Reward>();
    }
    game::GameControl& run() { return *game::GameControl::instance.get(); }
    float timeScale() { return game.world().time().timeScale; }
    bool shown(const char* path) { return game.find(path) != nullptr; }

    // Steps frames with the bot, keeping count of every bottle spent or won on the way.
    void play(float seconds) {
        const int frames = int(seconds / harness::TestWorld::kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            bot.step();
            watch();
        }
    }
    void watch() {
        const std::array<int, 5> now = stocksOf(wallet());
        if (watching) {
            for (std::size_t i = 0; i < now.size(); ++i) {
                if (now[i] > last[i]) won[i] += now[i] - last[i];
                if (now[i] < last[i]) spent[i] += last[i] - now[i];
            }
        }
        last = now;
        watching = true;
    }

    // Presses a power button and checks that exactly one bottle of that sauce went.
    void usePower(int button, Sauce sauce) {
        const std::string path = "PowerCanvas/Power" + std::to_string(button);
        ASSERT_TRUE(shown(path.c_str())) << "power button " << button << " is not offered";
        const int before = spent[std::size_t(sauce - 1)];
        bot.tap(path);
        watch();
        EXPECT_EQ(spent[std::size_t(sauce - 1)], before + 1) << kStockKeys[std::size_t(sauce - 1)];
    }

    // Whether the source at this path played this clip (a content file) since the last
    // clearPlayed.
    bool sounded(const std::string& source, const std::string& clip) {
        for (const auto& p : game.played()) {
            if (p.kind != engine::PlayRecord::Stop && p.clip == clip &&
                p.source.rfind(source + "#", 0) == 0) {
                return true;
            }
        }
        return false;
    }

    // Walks into the next hazard (an ad board would end the run without the record rule) and
    // returns the distance the run ended on.
    int endRun() {
        bot.policy = [](const std::string& hazard) {
            return hazard.rfind("Adboard", 0) == 0 ? GardenBot::Move::Jump : GardenBot::Move::None;
        };
        for (int i = 0; i < 60 * 60 && !game::GameControl::gameStopped; ++i) {
            bot.step();
            watch();
        }
        EXPECT_TRUE(game::GameControl::gameStopped) << "nothing ended the run";
        bot.policy = GardenBot::moveFor;
        game.stepFrames(2);
        EXPECT_TRUE(shown("Menus/ReplayMenu"));
        EXPECT_FALSE(shown("Controls"));
        EXPECT_FALSE(shown("PowerCanvas"));
        EXPECT_EQ(timeScale(), 0.0f);
        EXPECT_FALSE(game.ads().showing());
        return run().yourScore;
    }

    void runAgain() {
        bot.tap("Menus/ReplayMenu/Panel/RunAgain");
        watching = false;
        game.stepFrames(1);
        watch();
        ASSERT_FALSE(game::GameControl::gameStopped);
        ASSERT_EQ(run().yourScore, 1);
    }

    harness::TestWorld game{harness::WorldSetup::game().seeded(kSeed)};
    GardenBot bot{game};
    std::array<int, 5> last{}, spent{}, won{};
    bool watching = false;
};

TEST_F(GardenRun, ThreeRunsWithEverySauceAndTheSettingsMenus) {
    // --- run 1: red and green sauce, a pause through every settings sub-menu, and the levels.
    // The red sauce goes on before the first speed-up, five seconds in.
    play(4.0f);
    EXPECT_TRUE(sounded("Music/Theme1", "music/theme1.json"));
    EXPECT_TRUE(sounded("Dino/Walking", "sounds/footstep.json"));
    game.clearPlayed();
    const float before = timeScale();
    usePower(1, Red);
    EXPECT_FLOAT_EQ(timeScale(), before + 10.0f);
    EXPECT_TRUE(sounded("SoundManager", "sounds/record.json")) << "the red sauce's rush";
    EXPECT_TRUE(sounded("SoundManager/Sources/Boost", "sounds/powerup.json"));
    EXPECT_FALSE(shown("PowerCanvas/Power1")) << "buttons stay away while a sauce works";
    play(4.0f);
    EXPECT_LT(timeScale(), before + 0.5f) << "the red rush gives the speed back";
    EXPECT_TRUE(shown("PowerCanvas/Power1"));

    play(12.0f);
    EXPECT_GT(bot.jumps() + bot.taps() + bot.ducks(), 0);
    EXPECT_TRUE(sounded("Dino/JumpSound", "sounds/jump.json"));
    bot.releaseAll();
    const float speed = timeScale();
    game.clearPlayed();
    bot.tap("Controls/Pause");
    EXPECT_TRUE(shown("Menus/PauseMenu"));
    EXPECT_TRUE(sounded("SoundManager", "sounds/click_open.json"));
    EXPECT_FALSE(shown("Controls"));
    EXPECT_EQ(timeScale(), 0.0f);
    const int distance = run().yourScore;
    game.stepSeconds(2.0f);
    EXPECT_EQ(run().yourScore, distance) << "a paused run covers no distance";

    bot.tap("Menus/PauseMenu/Panel/Settings");
    EXPECT_TRUE(shown("Menus/SettingsMenu"));
    EXPECT_TRUE(shown("Menus/VolumeBar"));
    EXPECT_FALSE(shown("HUD"));
    bot.tap("Menus/SettingsMenu/Panel/ControlsButton");
    EXPECT_TRUE(shown("Menus/ControlsMenu"));
    bot.tap("Menus/ControlsMenu/Panel/Layout2");
    bot.tap("Menus/ControlsMenu/Panel/Done");
    bot.tap("Menus/SettingsMenu/Panel/SkyButton");
    EXPECT_TRUE(shown("Menus/SkyMenu"));
    bot.tap("Menus/SkyMenu/Panel/Night");
    bot.tap("Menus/SkyMenu/Panel/Done");
    bot.tap("Menus/SettingsMenu/Panel/MusicButton");
    EXPECT_TRUE(shown("Menus/MusicMenu"));
    bot.tap("Menus/MusicMenu/Panel/Theme2");
    bot.tap("Menus/MusicMenu/Panel/Done");
    game.find("Menus/VolumeBar/Slider")->getComponent<engine::Slider>()->setValue(0.6f);
    bot.tap("Menus/SettingsMenu/Panel/ResetRecord");
    EXPECT_TRUE(shown("Menus/SettingsMenu/RUsurePanel"));
    bot.tap("Menus/SettingsMenu/RUsurePanel/No");
    EXPECT_FALSE(shown("Menus/SettingsMenu/RUsurePanel"));
    bot.tap("Menus/SettingsMenu/Panel/Back");
    EXPECT_TRUE(shown("Menus/PauseMenu"));
    bot.tap("Menus/PauseMenu/Panel/Resume");
    EXPECT_FALSE(shown("Menus/PauseMenu"));
    EXPECT_TRUE(shown("Controls"));
    // The stored speed comes back, plus a speed-up if one fell due during the pause.
    EXPECT_FLOAT_EQ(game.prefs().getFloat("ourCurrentSpeed"), speed);
    EXPECT_GE(timeScale(), speed);
    EXPECT_LE(timeScale(), speed + run()._boost);

    // What the sub-menus chose is in the store and on screen.
    EXPECT_EQ(game.prefs().getInt("layout"), 2);
    EXPECT_EQ(game.prefs().getInt("Bground"), 3);
    EXPECT_EQ(game.prefs().getInt("BGMusic"), 2);
    play(0.5f);
    const engine::Color night =
        game.find("Main Camera")->getComponent<engine::Camera>()->backgroundColor;
    EXPECT_LT(night.r + night.g + night.b, 0.5f);
    EXPECT_TRUE(shown("Sky/Moon"));
    EXPECT_FALSE(shown("Sky/Sun"));
    EXPECT_FLOAT_EQ(game::VolumeValueChange::musicVolume, 0.6f);
    EXPECT_FLOAT_EQ(game.find("Music/Theme2")->getComponent<engine::AudioSource>()->volume, 0.6f);
    EXPECT_TRUE(game.find("Music/Theme2")->getComponent<engine::AudioSource>()->isPlaying());

    play(14.0f);
    usePower(2, Green);
    EXPECT_LT(timeScale(), speed);
    // Five slow seconds at half speed.
    play(11.0f);
    EXPECT_TRUE(shown("PowerCanvas/Power2"));

    // Past a minute and a half the bot has crossed finish lines and met a faster world.
    play(50.0f);
    ASSERT_FALSE(game::GameControl::gameStopped) << "the bot lost run 1 at " << run().yourScore;
    EXPECT_GT(timeScale(), 1.4f);
    const int level =
        game.world().findWithTag("LevelController")->getComponent<game::LevelController>()->level;
    EXPECT_GE(level, 3);
    EXPECT_TRUE(sounded("SoundManager/Sources/CoinPrize", "sounds/coin.json"));
    EXPECT_TRUE(sounded("PrizeDispenser", "sounds/bubble_pop.json")) << "level prizes were paid";
    const int first = endRun();
    EXPECT_GE(first, 90);
    EXPECT_TRUE(sounded("GameControl/Victory", "sounds/record.json")) << "a new record";
    EXPECT_EQ(game.prefs().getInt("highScore"), first);
    EXPECT_EQ(game.prefs().getInt("Garden"), level);
    EXPECT_EQ(game.prefs().getInt("ULW2"), level == 5 ? 1 : 0) << "level 5 unlocks world 2";
    EXPECT_EQ(game.prefs().getInt("Coinz"), wallet().Coinz);
    EXPECT_GT(wallet().Coinz, kStartingCoins) << "coins were picked up and prizes paid";
    EXPECT_TRUE(shown("Dino/SpawnPointForHeads/DizzyHead(Clone)"));

    // --- run 2: the bubble, then the lift boots carry the dinosaur over everything.
    equip(Blue, Yellow);
    runAgain();
    EXPECT_EQ(game.label("HUD/Stats/Record"), "Record: " + std::to_string(first));
    play(4.0f);
    usePower(1, Blue);
    EXPECT_TRUE(shown("Dino/BillEmitter/bubble(Clone)"));
    for (int i = 0; i < 60 * 40 && shown("Dino/BillEmitter/bubble(Clone)"); ++i)
        play(harness::TestWorld::kFrame);
    EXPECT_FALSE(shown("Dino/BillEmitter/bubble(Clone)")) << "three enemies burst the bubble";
    play(0.5f);
    usePower(2, Yellow);
    play(3.0f);
    const float lifted = game.find("Dino")->transform().position().y;
    EXPECT_GT(lifted, -3.2f + 2.0f) << "the boots lift the dinosaur over the lanes";
    play(16.0f);
    EXPECT_FALSE(shown("Dino/BootSpawner/liftboots(Clone)"));
    // Down on the ground again, once the bot's jump of the moment (if any) has landed.
    float lowest = game.find("Dino")->transform().position().y;
    for (int i = 0; i < 60 * 2 && lowest > -3.2f; ++i) {
        play(harness::TestWorld::kFrame);
        lowest = std::min(lowest, game.find("Dino")->transform().position().y);
    }
    EXPECT_FLOAT_EQ(lowest, -3.2f) << "down again after the boots";
    const int second = endRun();

    // --- run 3: the invincibility field darkens the dinosaur for its 15 seconds.
    equip(Orange, 0);
    runAgain();
    play(3.0f);
    usePower(1, Orange);
    play(1.0f);
    const auto* body = game.find("Dino")->getComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(body->color.a, 0.5f);
    EXPECT_FLOAT_EQ(body->color.r, 0.0f);
    play(16.0f);
    EXPECT_FLOAT_EQ(body->color.a, 1.0f);
    EXPECT_FALSE(shown("PowerCanvas/Power2")) << "an empty slot offers no button";
    game.clearPlayed();
    const int third = endRun();
    EXPECT_LT(third, first);
    EXPECT_TRUE(sounded("GameControl/Ouch", "sounds/hit.json")) << "a run below the record";

    // --- the store after three runs.
    engine::Prefs& store = game.prefs();
    EXPECT_EQ(store.getInt("highScore"), std::max({first, second, third}));
    EXPECT_EQ(store.getInt("Coinz"), wallet().Coinz);
    for (std::size_t i = 0; i < kStockKeys.size(); ++i) {
        EXPECT_EQ(spent[i], 1) << kStockKeys[i];
        EXPECT_EQ(store.getInt(kStockKeys[i]), kStartingStock - spent[i] + won[i]) << kStockKeys[i];
    }
    EXPECT_GE(store.getInt("Garden"), 3);
    EXPECT_EQ(game.world().time().timeScale, 0.0f);

    std::string errors;
    for (const auto& entry : game.log().entries()) {
        if (entry.level == engine::LogLevel::Error) errors += entry.message + "\n";
    }
    EXPECT_EQ(errors, "");

    // The same inputs replayed by the app give the screenshots of docs/screenshots.
    if (const char* out = std::getenv("VORPELLO_GARDEN_SCRIPT")) {
        std::ofstream file(out);
        for (const std::string& line : bot.script()) file << line << "\n";
    }
}

}  // namespace
