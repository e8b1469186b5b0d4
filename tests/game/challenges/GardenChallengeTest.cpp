#include <gtest/gtest.h>

#include <map>
#include <string>

#include "JudgeStage.hpp"
#include "harness/CaseNames.hpp"

namespace {

using gametest::Prize;
using Clothes = std::map<std::string, int>;

class GardenJudge : public gametest::JudgeStage {};

TEST_F(GardenJudge, WithoutAChallengeSaysSoAndTheBoardsBonusEntryLeavesTheLabelAlone) {
    startRun();
    EXPECT_EQ(text(), "There Is No Active Challenge");
    runAt(30);
    EXPECT_EQ(text(), "There Is No Active Challenge");

    choose(22);
    startRun();
    runAt(30);
    EXPECT_EQ(text(), "untouched");

    choose(50);
    startRun();
    EXPECT_EQ(text(), "BONUS CHALLENGE COMING SOON");
    runAt(400);
    expectNotWon(50);
}

TEST_F(GardenJudge, HidesEveryCounterWhenARunStarts) {
    choose(0);
    startRun();
    for (const auto& [name, counter] : counters) EXPECT_FALSE(counter->activeSelf()) << name;
}

// --- single-run distance ---------------------------------------------------------------------

TEST_F(GardenJudge, NoSauceRunKeepsThePowerButtonsAwayUntilTwentyThenGivesThemBack) {
    choose(1);
    startRun();
    EXPECT_EQ(text(), "Travel 20 Distance without using a sauce");
    runAt(19);
    EXPECT_FALSE(pumc->puOn);
    expectNotWon(1);
    runAt(20, 1);
    EXPECT_TRUE(pumc->puOn);
    expectWon(1, "Challenge 1 Complete", Prize::LTChoice);
}

TEST_F(GardenJudge, NoSauceRunIsWonWhenTheDistanceStepsOverTwenty) {
    choose(1);
    startRun();
    runAt(19);
    runAt(22, 1);
    expectWon(1, "Challenge 1 Complete", Prize::LTChoice);
}

struct WindowCase {
    const char* name;
    int usedAt;  // 0: no sauce
    int lastSeen;
    bool won;
    const char* label;
};

class GardenSauceWindow : public GardenJudge, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(GardenSauceWindow, CountsASauceUsedFromTwentyToThirty) {
    const WindowCase c = GetParam();
    choose(2);
    startRun();
    for (int d = 15; d <= c.lastSeen && judge->spawned; ++d) {
        runAt(d, 3);
        if (d == c.usedAt) {
            pumc->used = true;
            w.stepFrames(1);
        }
    }
    if (c.won) {
        expectWon(2, "Challenge 2 Complete", Prize::LTChoice);
    } else {
        expectNotWon(2);
        EXPECT_EQ(text(), c.label);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, GardenSauceWindow,
    ::testing::Values(
        WindowCase{"before_the_window", 19, 35, false, "Too Late, Try Again!"},
        WindowCase{"as_the_window_opens", 20, 35, true, ""},
        WindowCase{"in_the_window", 25, 35, true, ""}, WindowCase{"at_its_end", 30, 35, true, ""},
        WindowCase{"after_it", 31, 35, false, "Use a sauce between 20 and 30 Distance"},
        WindowCase{"none_by_thirty", 0, 30, false, "Use a sauce between 20 and 30 Distance"},
        WindowCase{"none_by_thirty_one", 0, 31, false, "Too Late, Try Again!"}),
    harness::byName);

TEST_F(GardenJudge, NoCoinRunIsLostByACoinBeforeTwentyFiveAndWonWithout) {
    choose(4);
    startRun();
    lc->_hitCoin = true;  // a coin touched before the run got under way does not count
    runAt(1);
    EXPECT_FALSE(lc->_hitCoin);
    EXPECT_EQ(text(), "Travel 25 without collecting coins. Only 24 to go!");
    runAt(24);
    EXPECT_EQ(text(), "Travel 25 without collecting coins. Only 1 to go!");
    runAt(25, 1);
    expectWon(4, "Challenge Complete! Collect all of the coins you like!", Prize::LTCoins);

    store("GardenChallenge4", 0);  // reset on the board
    choose(4);
    startRun();
    runAt(10);
    lc->_hitCoin = true;
    runAt(24);
    EXPECT_EQ(text(), "You collected a coin too early, try again next round!");
    runAt(25);
    EXPECT_EQ(text(), "Travel 25 without collecting coins. Only 0 to go!");
    runAt(26);
    EXPECT_EQ(text(), "Travel 25 without collecting coins. Only -1 to go!");
    expectNotWon(4);
    EXPECT_EQ(stored("Gardenchallenge"), 4) << "a lost attempt stays the active challenge";
}

struct NightCase {
    int sky;
    const char* label;  // at distance 49
    bool wonAtFifty;
};

class GardenNightRun : public GardenJudge, public ::testing::WithParamInterface<NightCase> {};

TEST_P(GardenNightRun, IsJudgedOnlyUnderTheNightSky) {
    const NightCase c = GetParam();
    choose(13);
    store("Bground", c.sky);
    startRun();
    runAt(49);
    EXPECT_EQ(text(), c.label);
    expectNotWon(13);
    runAt(51, 1);
    if (c.wonAtFifty) {
        expectWon(13, "Challenge 13 Complete!", Prize::MTChoice);
    } else {
        expectNotWon(13);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, GardenNightRun,
    ::testing::Values(NightCase{0, "untouched", false},
                      NightCase{1, "This challenge only works at night!", false},
                      NightCase{2, "This challenge only works at night!", false},
                      NightCase{3, "You have ran 49 , Goal is 50!", true}),
    harness::namedBy([](const NightCase& c) { return harness::caseName("sky", c.sky); }));

TEST_F(GardenJudge, NightRunReadsTheSkyChosenDuringTheRun) {
    choose(13);
    store("Bground", 1);
    startRun();
    runAt(10);
    EXPECT_EQ(text(), "This challenge only works at night!");
    store("Bground", 3);
    runAt(11);
    EXPECT_EQ(text(), "You have ran 11 , Goal is 50!");
}

// --- touches ---------------------------------------------------------------------------------

struct TouchCase {
    int challenge;
    const char* goal;
    const char* done;
};

class GardenTouch : public GardenJudge, public ::testing::WithParamInterface<TouchCase> {
protected:
    bool& flag() { return GetParam().challenge == 3 ? adm->_hit : lc->_hitcarrot; }
};

TEST_P(GardenTouch, ATouchOnceTheRunIsUnderWayWins) {
    const TouchCase c = GetParam();
    choose(c.challenge);
    startRun();
    flag() = true;  // raised before the run got under way
    runAt(1);
    EXPECT_EQ(text(), c.goal);
    expectNotWon(c.challenge);
    runAt(12);
    flag() = true;
    w.stepFrames(1);
    expectWon(c.challenge, c.done, Prize::LTChoice);
}

TEST_P(GardenTouch, ATouchThatEndsTheRunStillKeepsItsPrize) {
    const TouchCase c = GetParam();
    choose(c.challenge);
    startRun();
    runAt(12);
    // The run's own save point has written the wallet already; the hit and the win share a frame.
    wallet->SaveDemCoins();
    wallet->SaveDemSauces();
    flag() = true;
    stop(1);
    expectWon(c.challenge, c.done, Prize::LTChoice);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GardenTouch,
    ::testing::Values(TouchCase{3, "Run into or Land on an AdBoard", "Challenge 3 Complete!"},
                      TouchCase{10, "Land on a carrot, you can do it!", "Challenge 10 Complete"}),
    harness::namedBy([](const TouchCase& c) { return harness::caseName("no", c.challenge); }));

// --- wardrobe distance -----------------------------------------------------------------------

struct DressedCase {
    int challenge;
    Clothes dressed;
    Clothes undressed;
    std::map<std::string, int> saved;
    int base;  // the total shown at distance 0
    int goal;
    const char* idle;
    const char* progress;
    const char* done;
    Prize prize;
    const char* key;  // written while stopped
    int keptElsewhere;
    std::map<std::string, int> afterWin;
};

class GardenDressedRun : public GardenJudge, public ::testing::WithParamInterface<DressedCase> {
protected:
    void SetUp() override {
        GardenJudge::SetUp();
        for (const auto& [key, value] : GetParam().saved) store("Garden" + key, value);
    }
    std::string travelled(int total, const char* suffix) {
        return "Travelled " + std::to_string(total) + suffix;
    }
};

TEST_P(GardenDressedRun, ShowsTheIdleTextUntilDressedAndCannotBeWonSo) {
    const DressedCase c = GetParam();
    choose(c.challenge);
    wear(c.undressed);
    startRun();
    EXPECT_EQ(text(), travelled(c.base, c.idle));
    runAt(c.goal + 10);
    EXPECT_EQ(text(), travelled(c.base, c.idle));
    stop();
    expectNotWon(c.challenge);
    EXPECT_EQ(stored(std::string("Garden") + c.key), c.saved.count(c.key) ? c.saved.at(c.key) : 0);
}

TEST_P(GardenDressedRun, SavesProgressWhileStoppedAndGoesOnFromItNextRun) {
    const DressedCase c = GetParam();
    choose(c.challenge);
    wear(c.dressed);
    startRun();
    EXPECT_EQ(text(), travelled(c.base, c.progress));
    const int first = (c.goal - c.base) / 2;
    runAt(first);
    EXPECT_EQ(text(), travelled(c.base + first, c.progress));
    EXPECT_EQ(stored(std::string("Garden") + c.key), c.saved.count(c.key) ? c.saved.at(c.key) : 0)
        << "nothing is saved while the run goes on";
    stop();
    EXPECT_EQ(stored(std::string("Garden") + c.key), c.base + first - c.keptElsewhere);
    expectNotWon(c.challenge);

    startRun();
    EXPECT_EQ(text(), travelled(c.base + first, c.progress));
    const int toGo = c.goal - c.base - first;
    runAt(toGo - 1);
    EXPECT_EQ(text(), travelled(c.goal - 1, c.progress));
    stop();
    EXPECT_EQ(stored(std::string("Garden") + c.key), c.goal - 1 - c.keptElsewhere);
    expectNotWon(c.challenge);

    startRun();
    runAt(1, 1);
    expectWon(c.challenge, c.done, c.prize);
    for (const auto& [key, value] : c.afterWin) EXPECT_EQ(stored("Garden" + key), value) << key;
}

TEST_P(GardenDressedRun, IsWonWhenTheTotalStepsOverTheGoal) {
    const DressedCase c = GetParam();
    choose(c.challenge);
    wear(c.dressed);
    startRun();
    runAt(c.goal - c.base - 2);
    expectNotWon(c.challenge);
    runAt(c.goal - c.base + 3, 1);
    expectWon(c.challenge, c.done, c.prize);
}

const Clothes kOutfit{{"Hats", 13}, {"Shoes", 4}, {"Pants", 5}, {"Shirts", 6}};
const Clothes kChef{{"Hats", 2}, {"Shoes", 1}, {"Pants", 2}, {"Shirts", 3}};

INSTANTIATE_TEST_SUITE_P(
    Table, GardenDressedRun,
    ::testing::Values(DressedCase{5,
                                  {{"Shoes", 3}},
                                  {{"Shoes", 2}},
                                  {{"RanInHT", 30}},
                                  30,
                                  100,
                                  " in HighTops, put some on! Goal is 100!",
                                  " in HighTops, Goal is 100",
                                  "Travelled over 100 in Hightops!",
                                  Prize::LTChoice,
                                  "RanInHT",
                                  0,
                                  {}},
                      DressedCase{6,
                                  {{"Shoes", 2}},
                                  {{"Shoes", 3}},
                                  {},
                                  0,
                                  200,
                                  " in Boots, put some on! Goal is 200!",
                                  " in Boots, Goal is 200",
                                  "Travelled over 200 in Boots!",
                                  Prize::MTChoice,
                                  "RanInBoots",
                                  0,
                                  {}},
                      DressedCase{7,
                                  {{"Shoes", 9}},
                                  {{"Shoes", 0}},
                                  {{"RanInHT", 40}, {"RanInBoots", 60}, {"RanInAnyShoes", 20}},
                                  120,
                                  500,
                                  " in FootWear, put some on! Goal is 500!",
                                  " in FootWear, Goal is 500",
                                  "Travelled over 500 in Any FootWear!",
                                  Prize::TTChoice,
                                  "RanInAnyShoes",
                                  100,
                                  {{"RanInAnyShoes", 0}, {"RanInHT", 40}, {"RanInBoots", 60}}},
                      DressedCase{14,
                                  {{"Hats", 6}},
                                  {{"Hats", 7}},
                                  {},
                                  0,
                                  100,
                                  " with Hair, put some on! Goal is 100!",
                                  " with hair, Goal is 100",
                                  "Travelled over 100 with Hair!",
                                  Prize::MTChoice,
                                  "RanInHair",
                                  0,
                                  {}},
                      DressedCase{15,
                                  {{"Accs", 8}},
                                  {{"Accs", 9}},
                                  {{"RanInGoggles", 10}},
                                  10,
                                  200,
                                  " in Goggles, put some on! Goal is 200!",
                                  " in Goggles, Goal is 200",
                                  "Travelled over 200 in Goggles!",
                                  Prize::TTCoins,
                                  "RanInGoggles",
                                  0,
                                  {{"RanInGoggles", 0}}},
                      DressedCase{16,
                                  {{"Hats", 20}},
                                  {{"Hats", 0}},
                                  {{"RanInHair", 50}, {"RanInAnyHeadwear", 30}},
                                  80,
                                  250,
                                  " with a Hat Or Hair, put some on! Goal is 250!",
                                  " with a Hat or Hair, Goal is 250",
                                  "Travelled over 250 with a Hat or Hair!",
                                  Prize::TTCoins,
                                  "RanInAnyHeadwear",
                                  50,
                                  {{"RanInHair", 50}}},
                      DressedCase{19,
                                  kOutfit,
                                  {{"Hats", 13}, {"Shoes", 4}, {"Pants", 5}},
                                  {},
                                  0,
                                  100,
                                  " in an OUTFIT, put one on! Goal is 100!",
                                  " in an OUTFIT, Goal is 100",
                                  "Travelled over 100 in an OUTFIT!",
                                  Prize::TTChoice,
                                  "RanInOutfit",
                                  0,
                                  {}},
                      DressedCase{20,
                                  kOutfit,
                                  {{"Hats", 0}, {"Shoes", 4}, {"Pants", 5}, {"Shirts", 6}},
                                  {{"RanInOutfit", 60}},
                                  60,
                                  250,
                                  " in an OUTFIT, put one on! Goal is 250!",
                                  " in an OUTFIT, Goal is 250",
                                  "Travelled over 250 in an OUTFIT!",
                                  Prize::Jackpot,
                                  "RanInOutfit",
                                  0,
                                  {{"RanInOutfit", 0}}},
                      DressedCase{21,
                                  kChef,
                                  {{"Hats", 2}, {"Shoes", 1}, {"Pants", 2}, {"Shirts", 2}},
                                  {},
                                  0,
                                  300,
                                  " as The Chef, Goal is 300!",
                                  " as The Chef, Goal is 300",
                                  "Travelled over 300 as The Chef! NEW CHALLENGE UNLOCKED!",
                                  Prize::Jackpot,
                                  "RanAsChef",
                                  0,
                                  {{"RanAsChef", 0}, {"Bonus", 1}}}),
    harness::namedBy([](const DressedCase& c) { return harness::caseName("no", c.challenge); }));

TEST_F(GardenJudge, OnlyTheChefUnlocksTheBonus) {
    choose(20);
    wear(kOutfit);
    startRun();
    runAt(250, 1);
    EXPECT_EQ(stored("GardenChallenge20"), 1);
    EXPECT_EQ(stored("GardenBonus"), 0);
}

TEST_F(GardenJudge, OutfitProgressAboveTheSmallerGoalWinsItAtOnce) {
    store("GardenRanInOutfit", 140);  // saved by the larger outfit challenge
    choose(19);
    wear(kOutfit);
    startRun();
    expectWon(19, "Travelled over 100 in an OUTFIT!", Prize::TTChoice);
}

// --- pass counts -----------------------------------------------------------------------------

struct TallyCase {
    int challenge;
    const char* key;
    const char* counter;
    Clothes dressed;
    Clothes undressed;  // empty: the challenge asks for no clothes
    const char* before;
    const char* after;
    const char* idle;  // shown while undressed; empty: the count text is shown anyway
    const char* done;
    Prize prize;
};

class GardenPassCount : public GardenJudge, public ::testing::WithParamInterface<TallyCase> {
protected:
    int& count() {
        switch (GetParam().challenge) {
            case 8:
                return garden->_totalBJs;
            case 17:
                return garden->_totalBeets2;
            default:
                return garden->_totalCarrots;
        }
    }
    std::string countText(int toGo) {
        return GetParam().before + std::to_string(toGo) + GetParam().after;
    }
};

TEST_P(GardenPassCount, CountsOverRunsAndIsWonAtTen) {
    const TallyCase c = GetParam();
    store(c.key, 4);
    choose(c.challenge);
    wear(c.dressed);
    startRun();
    EXPECT_TRUE(shown(c.counter));
    EXPECT_EQ(text(), countText(6));
    count() += 3;
    runAt(20);
    EXPECT_EQ(text(), countText(3));
    EXPECT_EQ(stored(c.key), 4);
    stop();
    EXPECT_EQ(stored(c.key), 7);
    expectNotWon(c.challenge);

    startRun();
    EXPECT_EQ(text(), countText(3));
    count() += 2;
    runAt(5);
    stop();
    EXPECT_EQ(stored(c.key), 9);
    expectNotWon(c.challenge);

    startRun();
    count() += 1;
    w.stepFrames(1);
    expectWon(c.challenge, c.done, c.prize);
    EXPECT_FALSE(shown(c.counter));
    EXPECT_EQ(stored(c.key), 0);
}

TEST_P(GardenPassCount, IsWonWhenTheCountStepsOverTen) {
    const TallyCase c = GetParam();
    store(c.key, 9);
    choose(c.challenge);
    wear(c.dressed);
    startRun();
    count() += 2;
    w.stepFrames(1);
    expectWon(c.challenge, c.done, c.prize);
}

TEST_P(GardenPassCount, UndressedShowsNoCounterAndCannotBeWon) {
    const TallyCase c = GetParam();
    if (c.undressed.empty()) {
        // Asking for no clothes, it counts whatever is worn.
        choose(c.challenge);
        startRun();
        EXPECT_TRUE(shown(c.counter));
        return;
    }
    store(c.key, 9);
    choose(c.challenge);
    wear(c.undressed);
    startRun();
    EXPECT_FALSE(shown(c.counter));
    EXPECT_EQ(text(), *c.idle ? std::string(c.idle) : countText(1));
    count() += 1;
    runAt(3);
    stop();
    expectNotWon(c.challenge);
    EXPECT_EQ(stored(c.key), 9) << "an undressed run saves nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Table, GardenPassCount,
    ::testing::Values(TallyCase{8,
                                "BlueJays",
                                "BJbackpack",
                                {},
                                {},
                                "Duck under ",
                                " more BlueJays!",
                                "",
                                "Challenge Complete! You Ducked under 10 BlueJays!",
                                Prize::MTCoins},
                      TallyCase{9,
                                "Carrots",
                                "CarrotShoe",
                                {},
                                {},
                                "Jump Over ",
                                " more Carrots!",
                                "",
                                "Challenge Complete! You Jumped over 10 Carrots!",
                                Prize::MTCoins},
                      TallyCase{17,
                                "Beets",
                                "BeetShoe",
                                {{"Pants", 1}},
                                {{"Pants", 0}},
                                "Jump Over ",
                                " more Beets while wearing Pants!",
                                "",
                                "Challenge Complete! You Jumped over 10 Beets While Wearing Pants!",
                                Prize::MTChoice},
                      TallyCase{18,
                                "Carrots",
                                "CarrotShoe",
                                {{"Shirts", 11}},
                                {{"Shirts", 0}},
                                "Jump Over ",
                                " more Carrots While Wearing a Shirt or Jacket!",
                                "Jump Over 10 Carrots While Wearing a Shirt or Jacket, put one on!",
                                "Challenge Complete! You Jumped over 10 Carrots!",
                                Prize::TTChoice}),
    harness::namedBy([](const TallyCase& c) { return harness::caseName("no", c.challenge); }));

// --- pass then land --------------------------------------------------------------------------

struct LandingCase {
    int challenge;
    const char* counter;
    const char* suffix;
    const char* landText;
};

class GardenPassThenLand : public GardenJudge, public ::testing::WithParamInterface<LandingCase> {
protected:
    int& count() { return GetParam().challenge == 11 ? garden->_totalBeets : garden->_totalRobins; }
    bool& landed() { return GetParam().challenge == 11 ? lc->_hitbeet : lc->_hitRobin; }
};

TEST_P(GardenPassThenLand, ThreePassesThenALandingOnTheFourthWins) {
    const LandingCase c = GetParam();
    choose(c.challenge);
    startRun();
    EXPECT_TRUE(shown(c.counter));
    EXPECT_EQ(text(), std::string("Jump Over 3") + c.suffix);
    count() = 2;
    landed() = true;  // a landing before the third pass does not count
    runAt(10);
    EXPECT_EQ(text(), std::string("Jump Over 1") + c.suffix);
    expectNotWon(c.challenge);
    count() = 3;
    runAt(11);
    EXPECT_EQ(text(), c.landText);
    EXPECT_FALSE(landed());
    expectNotWon(c.challenge);
    landed() = true;
    stop(1);  // landing on an enemy ends the run
    expectWon(c.challenge, "Challenge Complete!", Prize::MTChoice);
    EXPECT_FALSE(shown(c.counter));
    EXPECT_EQ(stored("Beets"), 0) << "the run's count is never saved";
}

TEST_P(GardenPassThenLand, JumpingTheOneToLandOnLosesTheRun) {
    const LandingCase c = GetParam();
    choose(c.challenge);
    startRun();
    count() = 3;
    runAt(10);
    count() = 4;
    runAt(11);
    landed() = true;
    runAt(12);
    EXPECT_EQ(text(), c.landText);
    expectNotWon(c.challenge);

    startRun();
    EXPECT_EQ(count(), 0) << "each run counts from nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Table, GardenPassThenLand,
    ::testing::Values(LandingCase{11, "BeetShoe", " more Beets, then land on the 4th!",
                                  "Land on the next Beet!"},
                      LandingCase{12, "RobinShoe", " more Robins, then land on the 4th!",
                                  "Land on the next Robin!"}),
    harness::namedBy([](const LandingCase& c) { return harness::caseName("no", c.challenge); }));

TEST_F(GardenJudge, AWonChallengeLeavesTheNextRunWithoutOne) {
    choose(1);
    startRun();
    runAt(20, 1);
    ASSERT_EQ(stored("GardenChallenge1"), 1);
    startRun();
    EXPECT_EQ(text(), "There Is No Active Challenge");
    runAt(40);
    EXPECT_EQ(drumRolls(), 0) << "only the winning run rolls the drum";
}

}  // namespace
