/*
 * Checks the player's wallet: what it reads from the stored preferences at start-up, what it keeps
 * in memory and which calls write back. make() builds the wallet with its label and sound
 * references but runs no frame; start() fills the store first, then steps one frame and forgets
 * the sounds from it. Tests compare the fields in memory with the stored keys, since a picked-up
 * coin changes memory at once but reaches the store at a save, a sale or a jackpot.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "engine/ui/Text.hpp"
#include "game/rewards/Reward.hpp"
#include "harness/CaseNames.hpp"
#include "harness/SoundFixtures.hpp"

namespace gametest {
namespace {

using testing::ElementsAre;

// These texts name the source as well as the clip, so the right clip on the wrong source fails
// too.
constexpr const char* kDecline = "SoundManager/Source1 play sound1";
constexpr const char* kPurchase = "SoundManager/Source2 play sound2";
constexpr const char* kJackPot = "SoundManager/Source0 play sound0";
constexpr const char* kPrize = "SoundManager/Source5 play sound5";

// A scene's wallet on the object tagged "RewardManager", its coin label and the sound services.
class RewardTest : public testing::Test {
protected:
    RewardTest() { manager = makeSoundManager(game.world()); }

    // Stores `keys` as a previous scene left them, then starts the wallet's scene.
    game::Reward& start(const std::map<std::string, std::int32_t>& keys = {}) {
        // The store must be filled before the frame below, since start-up takes the counts from
        // it.
        for (const auto& [key, value] : keys) game.prefs().setInt(key, value);
        game::Reward& wallet = make();
        game.stepFrames(1);
        game.clearPlayed();
        return wallet;
    }

    // Leaves the wallet before its start-up, for the tests that call it in that state.
    game::Reward& make() {
        engine::Object& label = game.world().createObject("CoinsText");
        auto& text = label.addComponent<engine::Text>();
        engine::Object& object = game.world().createObject("Wallet");
        object.setTag("RewardManager");
        auto& wallet = object.addComponent<game::Reward>();
        wallet.CoinsText = engine::refTo(&text);
        wallet.Soundz = engine::refTo(manager.array);
        return wallet;
    }

    std::string label() { return game.find("CoinsText")->getComponent<engine::Text>()->text; }
    std::int32_t stored(const char* key) { return game.prefs().getInt(key); }

    harness::TestWorld game{harness::WorldSetup::sound()};
    SoundManager manager;
};

TEST_F(RewardTest, AFreshPlayerHasNothingAndSeesX0) {
    game::Reward& wallet = start();

    EXPECT_EQ(wallet.Coinz, 0);
    EXPECT_EQ(wallet.SauceBottlez + wallet.greenSauceBottles + wallet.bluesauceBottles +
                  wallet.yellowsauceBottles + wallet.orangesauceBottles,
              0);
    EXPECT_EQ(label(), "X0");
}

TEST_F(RewardTest, StartUpReadsEachCountFromItsOwnKey) {
    // The values differ, so a key read into the wrong field would show. RedSauce is a decoy: the
    // red count comes from SauceBottlez, and the 99 must turn up in no field.
    game::Reward& wallet = start({{"Coinz", 44},
                                  {"SauceBottlez", 1},
                                  {"GreenSauce", 2},
                                  {"BlueSauce", 3},
                                  {"YellowSauce", 4},
                                  {"OrangeSauce", 5},
                                  {"RedSauce", 99}});

    EXPECT_EQ(wallet.Coinz, 44);
    EXPECT_EQ(wallet.SauceBottlez, 1);
    EXPECT_EQ(wallet.greenSauceBottles, 2);
    EXPECT_EQ(wallet.bluesauceBottles, 3);
    EXPECT_EQ(wallet.yellowsauceBottles, 4);
    EXPECT_EQ(wallet.orangesauceBottles, 5);
    EXPECT_EQ(label(), "X44");
}

TEST_F(RewardTest, CoinsAndDimesCountInMemoryOnlyUntilASavePoint) {
    game::Reward& wallet = start({{"Coinz", 44}});

    wallet.CoinHit();
    wallet.CoinHit();
    wallet.CoinHit();
    wallet.DimeHit();
    game.stepFrames(1);

    // 44 stored, three coins of 1 and a dime of 10 make 57.
    EXPECT_EQ(label(), "X57");
    EXPECT_THAT(game.heard(), ElementsAre(kPrize, kPrize, kPrize, kPrize));
    EXPECT_EQ(stored("Coinz"), 44);

    wallet.SaveDemCoins();
    EXPECT_EQ(stored("Coinz"), 57);
}

TEST_F(RewardTest, SaveDemCoinsWritesOnlyTheCoins) {
    game::Reward& wallet = start({{"Coinz", 10}, {"BlueSauce", 3}});
    wallet.Coinz = 25;
    wallet.bluesauceBottles = 0;

    wallet.SaveDemCoins();

    EXPECT_EQ(stored("Coinz"), 25);
    EXPECT_EQ(stored("BlueSauce"), 3);
}

TEST_F(RewardTest, SaveDemSaucesWritesEveryStockUnderItsKeyAndNotTheCoins) {
    game::Reward& wallet = start({{"Coinz", 10}});
    wallet.Coinz = 500;
    wallet.SauceBottlez = 6;
    wallet.greenSauceBottles = 7;
    wallet.bluesauceBottles = 8;
    wallet.yellowsauceBottles = 9;
    wallet.orangesauceBottles = 0;
    // Stored after start-up, so it differs from the wallet's 0. The save has to write that zero
    // over the 4 rather than skip an empty stock.
    game.prefs().setInt("OrangeSauce", 4);

    wallet.SaveDemSauces();

    EXPECT_EQ(stored("SauceBottlez"), 6);
    EXPECT_EQ(stored("GreenSauce"), 7);
    EXPECT_EQ(stored("BlueSauce"), 8);
    EXPECT_EQ(stored("YellowSauce"), 9);
    EXPECT_EQ(stored("OrangeSauce"), 0);
    EXPECT_EQ(stored("Coinz"), 10);
}

// One purchase: count is the field and key the stored name of the stock that buy sells. coins is
// the balance before the call, coinsAfter the one expected in memory after it.
struct Sale {
    const char* name;
    void (game::Reward::*buy)();
    std::int32_t game::Reward::*count;
    const char* key;
    std::int32_t coins;
    bool sold;
    std::int32_t coinsAfter;
};

class RewardSale : public RewardTest, public testing::WithParamInterface<Sale> {};

TEST_P(RewardSale, SellsOneBottleAndSavesAtOnceOrDeclinesChangingNothing) {
    const Sale& sale = GetParam();
    // The store holds 7 coins while memory gets sale.coins, so a save can be told from none: a
    // sale stores the new balance, a refusal leaves the 7.
    game::Reward& wallet = start({{"Coinz", 7}, {sale.key, 2}});
    wallet.Coinz = sale.coins;  // picked up during the run, not saved yet

    std::invoke(sale.buy, wallet);

    const std::int32_t bottles = sale.sold ? 3 : 2;
    EXPECT_EQ(wallet.Coinz, sale.coinsAfter);
    EXPECT_EQ(wallet.*sale.count, bottles);
    EXPECT_EQ(stored("Coinz"), sale.sold ? sale.coinsAfter : 7);
    EXPECT_EQ(stored(sale.key), bottles);
    EXPECT_THAT(game.heard(), ElementsAre(sale.sold ? kPurchase : kDecline));
}

// Red and green cost 150, the other three 250. With 249 coins green is sold and leaves 99, while
// blue is refused; 150 for red leaves 0, so the exact price is enough. A negative balance is
// refused and stays at -5.
INSTANTIATE_TEST_SUITE_P(
    Prices, RewardSale,
    testing::Values(Sale{"RedExact", &game::Reward::buyRedSauce, &game::Reward::SauceBottlez,
                         "SauceBottlez", 150, true, 0},
                    Sale{"RedShort", &game::Reward::buyRedSauce, &game::Reward::SauceBottlez,
                         "SauceBottlez", 149, false, 149},
                    Sale{"Green249", &game::Reward::buyGreenSauce, &game::Reward::greenSauceBottles,
                         "GreenSauce", 249, true, 99},
                    Sale{"GreenShort", &game::Reward::buyGreenSauce,
                         &game::Reward::greenSauceBottles, "GreenSauce", 0, false, 0},
                    Sale{"Blue249", &game::Reward::buyBlueSauce, &game::Reward::bluesauceBottles,
                         "BlueSauce", 249, false, 249},
                    Sale{"BlueExact", &game::Reward::buyBlueSauce, &game::Reward::bluesauceBottles,
                         "BlueSauce", 250, true, 0},
                    Sale{"Yellow1000", &game::Reward::buyYellowSauce,
                         &game::Reward::yellowsauceBottles, "YellowSauce", 1000, true, 750},
                    Sale{"YellowShort", &game::Reward::buyYellowSauce,
                         &game::Reward::yellowsauceBottles, "YellowSauce", 249, false, 249},
                    Sale{"OrangeExact", &game::Reward::buyOrangeSauce,
                         &game::Reward::orangesauceBottles, "OrangeSauce", 250, true, 0},
                    Sale{"OrangeNegative", &game::Reward::buyOrangeSauce,
                         &game::Reward::orangesauceBottles, "OrangeSauce", -5, false, -5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardTest, ASaleLeavesTheOtherStocksInMemoryUntilASavePoint) {
    game::Reward& wallet = start({{"Coinz", 300}});
    wallet.bluesauceBottles = 5;  // a prize during the run

    wallet.buyRedSauce();

    EXPECT_EQ(stored("SauceBottlez"), 1);
    // A sale writes the coins and its own stock; had it written the others too, this would be 5.
    EXPECT_EQ(stored("BlueSauce"), 0);
}

struct JackPotCase {
    std::int32_t coins;
    bool paid;
    std::int32_t coinsAfter;
};

class RewardJackPot : public RewardTest, public testing::WithParamInterface<JackPotCase> {};

TEST_P(RewardJackPot, PaysOnlyBelowAHundredAndSavesAtOnce) {
    // The stored 3 matches no balance in the table, so finding it after a refusal shows that
    // nothing was saved.
    game::Reward& wallet = start({{"Coinz", 3}});
    wallet.Coinz = GetParam().coins;

    wallet.JackPot();

    EXPECT_EQ(wallet.Coinz, GetParam().coinsAfter);
    EXPECT_EQ(stored("Coinz"), GetParam().paid ? GetParam().coinsAfter : 3);
    EXPECT_THAT(game.heard(), ElementsAre(GetParam().paid ? kJackPot : kDecline));
}

// The jackpot adds 1500 to a balance below 100: 99 becomes 1599, while 100 is refused. A negative
// balance counts as below, so -20 becomes 1480.
INSTANTIATE_TEST_SUITE_P(Balances, RewardJackPot,
                         testing::Values(JackPotCase{99, true, 1599}, JackPotCase{0, true, 1500},
                                         JackPotCase{-20, true, 1480}, JackPotCase{100, false, 100},
                                         JackPotCase{1599, false, 1599}),
                         harness::namedBy([](const JackPotCase& c) {
                             return harness::caseName(c.coins, "coins");
                         }));

TEST_F(RewardTest, TheJackPotPaysAgainWheneverTheBalanceFallsBelowAHundred) {
    game::Reward& wallet = start({{"Coinz", 50}});

    wallet.JackPot();
    wallet.Coinz = 10;  // spent in the store
    // The first call made 1550 of the 50; with the balance now at 10, this one gives 1510. An
    // earlier jackpot must not block a later one.
    wallet.JackPot();

    EXPECT_EQ(wallet.Coinz, 1510);
    EXPECT_EQ(stored("Coinz"), 1510);
}

TEST_F(RewardTest, ASavePointBeforeStartUpWritesTheStoredCountsNotZeros) {
    game.prefs().setInt("Coinz", 500);
    game.prefs().setInt("GreenSauce", 4);
    game::Reward& wallet = make();

    // No frame has run, so the wallet must fetch its counts before a save writes them; otherwise
    // zeros would replace the 500 and the 4.
    wallet.SaveDemCoins();
    wallet.SaveDemSauces();

    EXPECT_EQ(stored("Coinz"), 500);
    EXPECT_EQ(stored("GreenSauce"), 4);
}

TEST_F(RewardTest, ACoinBeforeStartUpIsAddedToTheStoredBalanceAndKeptByStartUp) {
    game.prefs().setInt("Coinz", 500);
    game::Reward& wallet = make();

    // The dime is added to the stored 500. Start-up must not replace the sum with the stored
    // balance, which lacks the unsaved 10, or the count would fall back to 500.
    wallet.DimeHit();
    game.stepFrames(1);

    EXPECT_EQ(wallet.Coinz, 510);
    EXPECT_EQ(label(), "X510");
}

TEST_F(RewardTest, CoinsAtTheTopOfTheCountStayThereInsteadOfTurningNegative) {
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    game::Reward& wallet = start({{"Coinz", top - 5}});

    // With room for 5, the dime's 10 fills the count to its maximum, and the coin after it changes
    // nothing. Signed overflow is undefined in C++, so the limit has to be applied before the
    // addition can overflow.
    wallet.DimeHit();
    wallet.CoinHit();

    EXPECT_EQ(wallet.Coinz, top);
}

TEST_F(RewardTest, AStockAtTheTopDeclinesTheSaleAndKeepsTheCoins) {
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    game::Reward& wallet = start({{"Coinz", 1000}, {"GreenSauce", top}});

    // 1000 coins cover the price of 150, so the refusal comes from the full stock. It must be
    // decided before the coins are taken, or they would be lost.
    wallet.buyGreenSauce();

    EXPECT_EQ(wallet.Coinz, 1000);
    EXPECT_EQ(wallet.greenSauceBottles, top);
    EXPECT_THAT(game.heard(), ElementsAre(kDecline));
}

TEST_F(RewardTest, ACoinIsCountedEvenWhenItsSoundCannotPlay) {
    game::Reward& wallet = start({{"Coinz", 8}});
    // With no clips left, playing the sound throws. The coin must be counted before that point, so
    // 8 becomes 9 although the call ends in an exception.
    manager.array->soundfiles.clear();

    EXPECT_ANY_THROW(wallet.CoinHit());

    EXPECT_EQ(wallet.Coinz, 9);
}

}  // namespace
}  // namespace gametest
