/*
 * Plays Tundra challenges 1 to 20 against the judge and checks the label, the win, the prize and
 * the stored progress. A test picks a challenge with choose(), dresses the player with wear()
 * where clothes matter, and begins with startRun(); runAt() then gives the distance and stop()
 * ends the run. Passes and landings are not acted out: the tests write to the judge's totals and
 * to flags on lc and pumc. Single rules have their own tests, while distance in clothes, tallies
 * kept over runs, and passes followed by a landing are driven by tables.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "JudgeStage.hpp"
#include "harness/CaseNames.hpp"

namespace {

using gametest::Prize;
using Clothes = std::map<std::string, int>;

// Base of the fixtures below. The name is set in the constructor because GoogleTest runs that
// before SetUp(), so it is there when the stage is prepared.
class TundraJudge : public gametest::JudgeStage {
protected:
    TundraJudge() { worldName = "Tundra"; }
};

// Starts once with nothing chosen, then with 21, 22 and 50. Since 20 is the highest challenge
// played in these tests, 21 checks the first value past the end. A run to 300 must neither write
// to the label nor store a bonus.
TEST_F(TundraJudge, HasNoBonusAndLeavesTheLabelAloneForValuesOutsideItsCatalogue) {
    startRun();
    EXPECT_EQ(text(), "There Is No Active Challenge");
    // With no challenge active, none of the counter objects may be switched on.
    for (const auto& [name, counter] : counters) EXPECT_FALSE(counter->activeSelf()) << name;
    for (int value : {21, 22, 50}) {
        choose(value);
        startRun();
        runAt(300);
        EXPECT_EQ(text(), "untouched") << value;
        EXPECT_EQ(stored("TundraBonus"), 0);
    }
}

// The win must also turn puOn back on: it is false at 39, while the challenge is open, and true at
// 41, once it is won. The test steps over 40 itself.
TEST_F(TundraJudge, NoSauceRunGoesOnToForty) {
    choose(1);
    startRun();
    EXPECT_EQ(text(), "Travel 40 Distance without using a sauce");
    runAt(39);
    EXPECT_FALSE(pumc->puOn);
    expectNotWon(1);
    runAt(41, 1);
    EXPECT_TRUE(pumc->puOn);
    expectWon(1, "Challenge 1 Complete", Prize::LTChoice);
}

// Two runs on the same challenge. A sauce used at 39 must not win when the run reaches 40, and at
// 51 the label says it is too late. In the second run the sauce is used at 40 and a single frame
// is enough to win. The judge therefore has to care about when the sauce was used, not only that
// it was.
TEST_F(TundraJudge, SauceWindowRunsFromFortyToFifty) {
    choose(2);
    startRun();
    EXPECT_EQ(text(), "Use a sauce between 40 and 50 Distance");
    runAt(39);
    pumc->used = true;
    runAt(40);
    runAt(51);
    EXPECT_EQ(text(), "Too Late, Try Again!") << "a sauce before forty does not count";
    expectNotWon(2);

    startRun();
    runAt(40);
    pumc->used = true;
    w.stepFrames(1);
    expectWon(2, "Challenge 2 Complete", Prize::LTChoice);
}

// The distance at which the run is stopped, and whether that stop wins.
struct StopCase {
    int distance;
    bool won;
};

class TundraStopInWindow : public TundraJudge, public ::testing::WithParamInterface<StopCase> {};

TEST_P(TundraStopInWindow, IsWonByAnyStopFromFortyToFifty) {
    const StopCase c = GetParam();
    choose(3);
    startRun();
    runAt(c.distance);
    // The label reads the same before, in and after the window, so only the stop itself tells the
    // cases apart.
    EXPECT_EQ(text(), "Hit any object between 40 and 50 Distance");
    expectNotWon(3);
    stop(1);
    if (c.won) {
        expectWon(3, "Challenge 3 Complete!", Prize::LTChoice);
    } else {
        expectNotWon(3);
    }
}

// Both ends belong to the window: 40 and 50 win, while 39 and 51, one step outside, do not.
INSTANTIATE_TEST_SUITE_P(
    Table, TundraStopInWindow,
    ::testing::Values(StopCase{39, false}, StopCase{40, true}, StopCase{45, true},
                      StopCase{50, true}, StopCase{51, false}),
    harness::namedBy([](const StopCase& c) { return harness::caseName("at", c.distance); }));

// The first run has no coin: at 49 the label counts 50 - 49 = 1 to go, and 50 itself wins. The
// second run takes a coin early and must fail.
TEST_F(TundraJudge, NoCoinRunGoesOnToFifty) {
    choose(4);
    startRun();
    runAt(49);
    EXPECT_EQ(text(), "Travel 50 without collecting coins. Only 1 to go!");
    expectNotWon(4);
    runAt(50, 1);
    expectWon(4, "Challenge Complete! Collect all of the coins you like!", Prize::MTCoins);

    // The first half has won the challenge, so its stored state is cleared before it is chosen
    // again.
    store("TundraChallenge4", 0);  // reset on the board
    choose(4);
    startRun();
    runAt(5);
    // One coin at distance 5 spoils the whole run: the label has changed by 49, and going past the
    // goal to 60 still does not win.
    lc->_hitCoin = true;
    runAt(49);
    EXPECT_EQ(text(), "You collected a coin too early, try again next round!");
    runAt(60);
    expectNotWon(4);
}

// The label shows five minus the coins hit, so 4 hits leave 1 to go.
TEST_F(TundraJudge, FiveTenCoinsInOneRunWin) {
    choose(13);
    startRun();
    EXPECT_EQ(text(), "Collect 5x 10(value) coins in 1 run! Only 5 to go!");
    lc->_dimehit = 4;
    runAt(30);
    EXPECT_EQ(text(), "Collect 5x 10(value) coins in 1 run! Only 1 to go!");
    expectNotWon(13);
    // The count jumps from 4 to 6 and never equals 5, so the judge has to accept reaching or
    // passing the goal, not just an exact match.
    lc->_dimehit = 6;  // two in one frame
    w.stepFrames(1);
    expectWon(13, "Challenge 13 Complete!", Prize::MTChoice);
}

// The bear flag at distance 1, with the run still going, must not win. The flag set again at 20
// and followed by a stop must win.
TEST_F(TundraJudge, LandingOnAPolarBearWinsEvenAsItEndsTheRun) {
    choose(10);
    startRun();
    lc->_hitBear = true;
    runAt(1);
    EXPECT_EQ(text(), "Land on a snapping Polar Bear, you can do it!");
    expectNotWon(10);
    runAt(20);
    // Called before the winning landing, so the prize has to be given even though the wallet has
    // already saved during this run.
    wallet->SaveDemCoins();
    lc->_hitBear = true;
    stop(1);
    expectWon(10, "Challenge 10 Complete", Prize::LTChoice);
}

// --- wardrobe distance -----------------------------------------------------------------------

struct DressedCase {
    // Names the row in the test output, through harness::byName.
    const char* name;
    int challenge;
    // Clothes in which distance counts, as slot name and item number.
    Clothes dressed;
    // Clothes that must not count. In most rows they differ from the dressed set by a neighbouring
    // item number or by one missing slot.
    Clothes undressed;
    // Stored without the world's name; the test puts "Tundra" in front, which gives keys such as
    // TundraRanWithWatch.
    const char* key;
    // Distance already stored before the test. The rows use zero and other values, so both a fresh
    // start and a continued one are covered.
    int saved;
    int goal;
    // Label endings after the total: idle is expected in the wrong clothes, progress in the right
    // ones. Some rows use the same text for both.
    const char* idle;
    const char* progress;
    const char* done;
    Prize prize;
    int keyAfterWin;  // -1: left as it was
};

class TundraDressedRun : public TundraJudge, public ::testing::WithParamInterface<DressedCase> {
protected:
    // Builds the expected label from a total and a row's ending. For the watch row, 30 gives
    // "Travelled 30 wearing a watch. Goal is 100".
    std::string travelled(int total, const char* suffix) {
        return "Travelled " + std::to_string(total) + suffix;
    }
};

// Three runs, shown with the watch row (saved 10, goal 100). The undressed run goes the full 100
// and leaves 10 stored. The dressed run goes 20 and stores 30 when it stops. The last run starts
// from 30, is still open at 69 (total 99) and wins at 71 (total 101).
TEST_P(TundraDressedRun, SavesWhileStoppedAndIsWonAtTheGoal) {
    const DressedCase c = GetParam();
    const std::string key = std::string("Tundra") + c.key;
    store(key, c.saved);
    choose(c.challenge);
    wear(c.undressed);
    startRun();
    // The undressed run covers the whole goal distance, so any of it counted by mistake would win
    // the challenge or change the total in the label.
    runAt(c.goal);
    EXPECT_EQ(text(), travelled(c.saved, c.idle));
    stop();
    expectNotWon(c.challenge);
    EXPECT_EQ(stored(key), c.saved);

    wear(c.dressed);
    startRun();
    runAt(20);
    EXPECT_EQ(text(), travelled(c.saved + 20, c.progress));
    stop();
    EXPECT_EQ(stored(key), c.saved + 20);
    expectNotWon(c.challenge);

    // At distance 0 the label must already show the stored total, which proves that the new run
    // carries on from the last one.
    startRun();
    EXPECT_EQ(text(), travelled(c.saved + 20, c.progress));
    // This run adds to saved + 20, so the two distances put the total at goal - 1 and then at goal
    // + 1.
    runAt(c.goal - c.saved - 21);
    expectNotWon(c.challenge);
    runAt(c.goal - c.saved - 19, 1);
    expectWon(c.challenge, c.done, c.prize);
    // The winning run's distance is not added to the store. The key either keeps the total from
    // the last stop, 30 in the watch row, or is set to the row's keyAfterWin.
    EXPECT_EQ(stored(key), c.keyAfterWin < 0 ? c.saved + 20 : c.keyAfterWin);
}

// The rows fix which items count. Goggles count as 3 or 5 but not 4 or 2, and hats as 10 or 12 but
// not 9 or 13. The rows named "under_goggles" have another item in Accs and a second slot set to
// 1, which must count as well; Bling set to 2 must not.
INSTANTIATE_TEST_SUITE_P(
    Table, TundraDressedRun,
    ::testing::Values(DressedCase{"watch",
                                  5,
                                  {{"Accs", 10}},
                                  {{"Accs", 9}},
                                  "RanWithWatch",
                                  10,
                                  100,
                                  " wearing a watch. Goal is 100!",
                                  " wearing a watch. Goal is 100",
                                  "Travelled over 100 while wearing a watch!",
                                  Prize::LTChoice,
                                  -1},
                      // The watch stays on when eyewear is put on after it.
                      DressedCase{"watch_under_goggles",
                                  5,
                                  {{"Accs", 3}, {"Watch", 1}},
                                  {{"Accs", 3}},
                                  "RanWithWatch",
                                  0,
                                  100,
                                  " wearing a watch. Goal is 100!",
                                  " wearing a watch. Goal is 100",
                                  "Travelled over 100 while wearing a watch!",
                                  Prize::LTChoice,
                                  -1},
                      DressedCase{"headphones",
                                  6,
                                  {{"Accs", 9}},
                                  {{"Accs", 11}},
                                  "RanWithHP",
                                  0,
                                  150,
                                  " wearing Headphones, Goal is 150!",
                                  " wearing Headphones, Goal is 150!",
                                  "Travelled over 150 wearing Headphones!",
                                  Prize::MTChoice,
                                  -1},
                      DressedCase{"headphones_under_goggles",
                                  6,
                                  {{"Accs", 2}, {"HP", 1}},
                                  {{"Accs", 2}},
                                  "RanWithHP",
                                  5,
                                  150,
                                  " wearing Headphones, Goal is 150!",
                                  " wearing Headphones, Goal is 150!",
                                  "Travelled over 150 wearing Headphones!",
                                  Prize::MTChoice,
                                  -1},
                      DressedCase{"chain",
                                  7,
                                  {{"Accs", 11}},
                                  {{"Accs", 10}},
                                  "RanWithChain",
                                  0,
                                  200,
                                  " wearing GoldChain, Goal is 200!",
                                  " wearing GoldChain, Goal is 200!",
                                  "Travelled over 200 wearing GoldChain!",
                                  Prize::MTChoice,
                                  -1},
                      DressedCase{"chain_under_goggles",
                                  7,
                                  {{"Accs", 4}, {"Bling", 1}},
                                  {{"Accs", 4}, {"Bling", 2}},
                                  "RanWithChain",
                                  0,
                                  200,
                                  " wearing GoldChain, Goal is 200!",
                                  " wearing GoldChain, Goal is 200!",
                                  "Travelled over 200 wearing GoldChain!",
                                  Prize::MTChoice,
                                  -1},
                      DressedCase{"jeans",
                                  14,
                                  {{"Pants", 1}},
                                  {{"Pants", 2}},
                                  "RanInJeans",
                                  0,
                                  100,
                                  " wearing Jeans, put some on! Goal is 100!",
                                  " wearing Jeans, Goal is 100",
                                  "Travelled over 100 wearing Jeans!",
                                  Prize::MTChoice,
                                  -1},
                      DressedCase{"blue_goggles",
                                  15,
                                  {{"Accs", 3}},
                                  {{"Accs", 4}},
                                  "RanInGoggles",
                                  30,
                                  150,
                                  " in BLUE or PINK Goggles, put some on! Goal is 150!",
                                  " in BLUE or PINK Goggles, Goal is 150",
                                  "Travelled over 150 in BLUE or PINK Goggles!",
                                  Prize::TTCoins,
                                  0},
                      DressedCase{"pink_goggles",
                                  15,
                                  {{"Accs", 5}},
                                  {{"Accs", 2}},
                                  "RanInGoggles",
                                  0,
                                  150,
                                  " in BLUE or PINK Goggles, put some on! Goal is 150!",
                                  " in BLUE or PINK Goggles, Goal is 150",
                                  "Travelled over 150 in BLUE or PINK Goggles!",
                                  Prize::TTCoins,
                                  0},
                      DressedCase{"cowboy_hat",
                                  16,
                                  {{"Hats", 10}},
                                  {{"Hats", 9}},
                                  "RanInAnyHeadwear",
                                  0,
                                  250,
                                  " in Cowboy or FeatherHat! Goal is 250!",
                                  " in Cowboy or FeatherHat! Goal is 250!",
                                  "Travelled over 250 in Cowboy Hat or FeatherHat!",
                                  Prize::TTCoins,
                                  0},
                      DressedCase{"feather_hat",
                                  16,
                                  {{"Hats", 12}},
                                  {{"Hats", 13}},
                                  "RanInAnyHeadwear",
                                  40,
                                  250,
                                  " in Cowboy or FeatherHat! Goal is 250!",
                                  " in Cowboy or FeatherHat! Goal is 250!",
                                  "Travelled over 250 in Cowboy Hat or FeatherHat!",
                                  Prize::TTCoins,
                                  0}),
    harness::byName);

// --- pass counts -----------------------------------------------------------------------------

struct TallyCase {
    // Also decides which judge total count() returns.
    int challenge;
    // Used as it stands, without the "Tundra" prefix that the distance keys get. Challenges 9 and
    // 17 share the key "Bears".
    const char* key;
    // The counter object that must be visible while passes count and hidden after the win.
    const char* counter;
    int goal;
    Clothes dressed;
    // An empty map means the challenge asks for no clothes, and the undressed checks are then
    // skipped.
    Clothes undressed;
    // The text on either side of the number still to go, joined by countText().
    const char* before;
    const char* after;
    const char* idle;
    const char* done;
    Prize prize;
};

class TundraPassCount : public TundraJudge, public ::testing::WithParamInterface<TallyCase> {
protected:
    // Returns the total by reference so a test can raise it in place of real passes. Challenges 9
    // and 17 both fall to the default, the bear total. A new row that uses another field needs its
    // own case here, or the test would raise the wrong total.
    int& count() {
        switch (GetParam().challenge) {
            case 8:
                return tundra->_totalOwls;
            case 18:
                return tundra->_totalBirds;
            case 19:
                return tundra->_totalEnemies;
            case 20:
                return tundra->_totalEnemies2;
            default:
                return tundra->_totalBears;
        }
    }
    std::string countText(int toGo) {
        return GetParam().before + std::to_string(toGo) + GetParam().after;
    }
};

// Starts five short of the goal, for example 10 stored of 15. An undressed run must change
// nothing, a dressed run adds 4 and stores 14, and one more pass in the next run makes 15 and
// wins.
TEST_P(TundraPassCount, CountsOverRunsAndIsWonAtItsGoal) {
    const TallyCase c = GetParam();
    store(c.key, c.goal - 5);
    choose(c.challenge);
    wear(c.undressed);
    startRun();
    // Matters only for rows without clothes, where the counter must be visible from the first
    // start. For the other rows the left side is false and the check passes by itself.
    EXPECT_FALSE(c.undressed.empty() && !shown(c.counter));
    if (!c.undressed.empty()) {
        EXPECT_FALSE(shown(c.counter));
        // A row that has an idle text expects it here; otherwise the ordinary count text, with 5
        // to go, is expected even in the wrong clothes.
        EXPECT_EQ(text(), *c.idle ? std::string(c.idle) : countText(5));
        // Raised while undressed, so the stop has something it could wrongly save. The next start
        // must also drop these 2, since the label there shows 5 to go again.
        count() += 2;
        stop();
        EXPECT_EQ(stored(c.key), c.goal - 5) << "an undressed run saves nothing";
    }

    wear(c.dressed);
    startRun();
    EXPECT_TRUE(shown(c.counter));
    EXPECT_EQ(text(), countText(5));
    count() += 4;
    runAt(30);
    EXPECT_EQ(text(), countText(1));
    stop();
    // The stop is what writes the total, and the next start reads it back as 1 to go.
    EXPECT_EQ(stored(c.key), c.goal - 1);
    expectNotWon(c.challenge);

    startRun();
    EXPECT_EQ(text(), countText(1));
    // The win has to come during the run, one frame after the last pass, without waiting for a
    // stop.
    count() += 1;
    w.stepFrames(1);
    expectWon(c.challenge, c.done, c.prize);
    EXPECT_FALSE(shown(c.counter));
    // The win sets the stored tally back to 0, so another challenge on the same key starts from
    // nothing.
    EXPECT_EQ(stored(c.key), 0);
}

// Challenges 9 and 17 have the same key, counter and goal; 17 differs by needing Shirts 1. The
// goal of 50 in rows 19 and 20 makes their stored start 45.
INSTANTIATE_TEST_SUITE_P(
    Table, TundraPassCount,
    ::testing::Values(
        TallyCase{8,
                  "Owls",
                  "Owlbackpack",
                  15,
                  {},
                  {},
                  "Duck under ",
                  " more Owls!",
                  "",
                  "Challenge Complete! You Ducked under 15 Owls!",
                  Prize::MTCoins},
        TallyCase{9,
                  "Bears",
                  "BearShoe",
                  15,
                  {},
                  {},
                  "Jump Over ",
                  " more Polar Bears!",
                  "",
                  "Challenge Complete! You Jumped over 15 PolarBears!",
                  Prize::MTCoins},
        TallyCase{17,
                  "Bears",
                  "BearShoe",
                  15,
                  {{"Shirts", 1}},
                  {{"Shirts", 0}},
                  "Jump Over ",
                  " more Polar Bears while wearing a Jacket!",
                  "",
                  "Challenge Complete! You Jumped over 15 PolarBears while wearing a Jacket!",
                  Prize::MTChoice},
        TallyCase{18,
                  "Birds",
                  "BirdShoe",
                  15,
                  {{"Shirts", 4}},
                  {{"Shirts", 0}},
                  "Jump Over ",
                  " more Birds While Wearing a Shirt or Jacket!",
                  "Jump Over 15 Birds While Wearing a Jacket, put one on!",
                  "Challenge Complete! You Jumped over 15 Birds!",
                  Prize::TTChoice},
        TallyCase{19,
                  "Enemies",
                  "Enemybackpack",
                  50,
                  {},
                  {},
                  "Duck Under ",
                  " more Obstactles! You can do it!",
                  "",
                  "Challenge Complete! You Ducked Under 50 Obstacles!",
                  Prize::TTChoice},
        TallyCase{20,
                  "Enemies2",
                  "EnemyShoe",
                  50,
                  {},
                  {},
                  "Jump Over ",
                  " more Obstacles! You can do it!",
                  "",
                  "Challenge Complete! You Jumped Over 50 Obstacles!",
                  Prize::Jackpot}),
    harness::namedBy([](const TallyCase& c) { return harness::caseName("no", c.challenge); }));

// --- pass then land --------------------------------------------------------------------------

struct LandingCase {
    int challenge;
    const char* counter;
    // Passes needed before a landing may win. Challenge 12 has 4 here because the fifth owl is the
    // one to land on.
    int goal;
    const char* suffix;
    // The label that replaces the countdown once enough passes are made.
    const char* landText;
};

class TundraPassThenLand : public TundraJudge, public ::testing::WithParamInterface<LandingCase> {
protected:
    // Bears for challenge 11, and for 12 the owl total that OwlShoe raises, not the one
    // OwlBackpack raises.
    int& count() { return GetParam().challenge == 11 ? tundra->_totalBears : tundra->_totalOwls2; }
};

// The order matters: passes first, landing second. With goal 5, an owl landing at 4 passes must
// not win and the label still asks for 1. At 5 passes the label changes, and only a new landing
// followed by the stop wins.
TEST_P(TundraPassThenLand, PassesThenALandingOnAnOwlWins) {
    const LandingCase c = GetParam();
    choose(c.challenge);
    startRun();
    EXPECT_TRUE(shown(c.counter));
    EXPECT_EQ(text(), "Jump Over " + std::to_string(c.goal) + c.suffix);
    count() = c.goal - 1;
    lc->_hitOwl = true;
    runAt(10);
    EXPECT_EQ(text(), std::string("Jump Over 1") + c.suffix);
    count() = c.goal;
    runAt(11);
    EXPECT_EQ(text(), c.landText);
    // The early landing must have been cleared by now. Otherwise it would count as the final
    // landing as soon as the passes were complete.
    EXPECT_FALSE(lc->_hitOwl);
    expectNotWon(c.challenge);
    lc->_hitOwl = true;
    stop(1);
    expectWon(c.challenge, "Challenge Complete!", Prize::MTChoice);
    EXPECT_FALSE(shown(c.counter));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TundraPassThenLand,
    ::testing::Values(LandingCase{11, "BearShoe", 5, " more Bears, then land on an owl",
                                  "Land on an owl!!!"},
                      LandingCase{12, "OwlShoe", 4, " more Owls, then land on the 5th!",
                                  "Land on the next Owl!"}),
    harness::namedBy([](const LandingCase& c) { return harness::caseName("no", c.challenge); }));

// Bears already stored by other challenges before challenge 11 starts.
struct SavedBearsCase {
    int saved;
};

class TundraBearsThenOwl : public TundraJudge,
                           public ::testing::WithParamInterface<SavedBearsCase> {};

// The bears saved for the other bear challenges neither win it at once nor make it unwinnable.
TEST_P(TundraBearsThenOwl, CountsThisRunsBearsWhateverIsSaved) {
    store("Bears", GetParam().saved);
    choose(11);
    startRun();
    // Challenge 11 counts from 0 in each run, whatever is stored, so it can be won only with this
    // run's bears.
    EXPECT_EQ(tundra->_totalBears, 0);
    EXPECT_EQ(text(), "Jump Over 5 more Bears, then land on an owl");
    tundra->_totalBears = 5;
    runAt(30);
    lc->_hitOwl = true;
    stop(1);
    expectWon(11, "Challenge Complete!", Prize::MTChoice);
    // Although this run raised the same field that the tallies use, its 5 bears must not be
    // written over the stored value.
    EXPECT_EQ(stored("Bears"), GetParam().saved) << "the saved bears are left as they are";

    // Challenge 9 uses the same field but loads the stored total at the start, so the reset made
    // for challenge 11 must not carry over.
    choose(9);
    startRun();
    EXPECT_EQ(tundra->_totalBears, GetParam().saved) << "the other bear challenges go on";
}

// Nothing stored, exactly the 5 bears challenge 11 needs, and more than it needs. The last two
// would win too early or miss the goal if the stored total were used.
INSTANTIATE_TEST_SUITE_P(Table, TundraBearsThenOwl,
                         ::testing::Values(SavedBearsCase{0}, SavedBearsCase{5}, SavedBearsCase{9}),
                         harness::namedBy([](const SavedBearsCase& c) {
                             return harness::caseName("saved", c.saved);
                         }));

}  // namespace
