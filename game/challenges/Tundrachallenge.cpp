/*
 * Judges the tundra's active challenge by choosing a rule, mostly one shared through
 * WorldChallenge, and giving it numbers, texts, a key and a prize. Start() loads worn items,
 * earlier sums and counts from the prefs and hides the counters. The base Update() then calls
 * judge() each frame until the challenge is won. judge() passes clothing runs to dressedRun() and
 * saved pass tallies to passCount(), and handles the other goals directly. Pass counters such as
 * OwlBackpack raise the count fields between those calls.
 */
#include "game/challenges/Tundrachallenge.hpp"

#include <string>

#include "engine/core/World.hpp"
#include "game/rewards/PrizeDispenser.hpp"
#include "game/state/Keys.hpp"
#include "game/worlds/LevelController.hpp"

namespace game {

namespace {

const std::string kTundra = "Tundra";
constexpr int kBearsThenOwl = 11;

// Start() reads and dressedRun() writes through this helper. The measure name must be the same in
// both, or the sum saved by one run is not the base of the next.
IntKey tundra(const char* measure) {
    return keys::ranDressed(kTundra, measure);
}

}  // namespace

void Tundrachallenge::Start() {
    // Has to come first: it loads _challenge, which decides below whether _totalBears starts at 0.
    startJudging(kTundra);
    const engine::Prefs& prefs = world().prefs();
    _ranwithWatch = tundra("RanWithWatch").read(prefs);
    _ranwithHP = tundra("RanWithHP").read(prefs);
    _ranwithChain = tundra("RanWithChain").read(prefs);
    _raninJeans = tundra("RanInJeans").read(prefs);
    _raningoggles = tundra("RanInGoggles").read(prefs);
    _raninAnyHeadwear = tundra("RanInAnyHeadwear").read(prefs);
    hp_ = keys::HP.read(prefs);
    watch_ = keys::Watch.read(prefs);
    bling_ = keys::Bling.read(prefs);

    _totalOwls = keys::Owls.read(prefs);
    _totalBirds = keys::Birds.read(prefs);
    _totalEnemies = keys::Enemies.read(prefs);
    _totalEnemies2 = keys::Enemies2.read(prefs);
    // The rule in play shows its own counter again. BeetShoe may be unset, as reflect() does not
    // require it, and show() skips an empty reference.
    for (const auto* counter :
         {&Owlbackpack, &BearShoe, &BeetShoe, &OwlShoe, &BirdShoe, &Enemybackpack, &EnemyShoe}) {
        show(*counter, false);
    }
    _totalDimes = 0;
    // The bears-then-owl challenge is one run's count; the bears saved for the other bear
    // challenges are left as they are.
    _totalBears = _challenge == kBearsThenOwl ? 0 : keys::Bears.read(prefs);
    // Has no key of its own, so challenge 12 needs its four passes and the landing within one run.
    _totalOwls2 = 0;
    _flip = true;
}

void Tundrachallenge::judge(int n) {
    // Update() calls judge() only when _LC is set, so the dereference here and in tenCoins()
    // relies on that check.
    LevelController& lc = *_LC;
    switch (n) {
        case 1:
            noSauceRun(n, 40, "Challenge 1 Complete", &PrizeDispenser::chooseRandomLTPrize);
            break;
        case 2:
            sauceWindow(n, 40, 50, "Challenge 2 Complete", &PrizeDispenser::chooseRandomLTPrize);
            break;
        case 3:
            stopInWindow(n);
            break;
        case 4:
            noCoinRun(n, 50, "Challenge Complete! Collect all of the coins you like!",
                      &PrizeDispenser::winMTPrize);
            break;
        case 10:
            touchOnce(n, {&lc._hitBear, "Land on a snapping Polar Bear, you can do it!",
                          "Challenge 10 Complete", &PrizeDispenser::chooseRandomLTPrize});
            break;
        case 11:
            // passThenLand() writes no pass count to the prefs, so the bears counted from 0 here
            // do not replace the saved ones. After the fifth bear, _hitOwl is cleared and the next
            // owl landing wins.
            passThenLand(n,
                         {_totalBears, BearShoe, 5, " more Bears, then land on an owl",
                          "Land on an owl!!!", &lc._hitOwl, &PrizeDispenser::chooseRandomMTPrize});
            break;
        case 12:
            // At four passes the rule waits for a landing. Jumping over the fifth owl makes the
            // count 5, which no longer equals the goal, so this run cannot win.
            passThenLand(
                n, {_totalOwls2, OwlShoe, 4, " more Owls, then land on the 5th!",
                    "Land on the next Owl!", &lc._hitOwl, &PrizeDispenser::chooseRandomMTPrize});
            break;
        case 13:
            tenCoins(n);
            break;
        case 8:
        case 9:
        case 17:
        case 18:
        case 19:
        case 20:
            passCount(n);
            break;
        // Takes 5, 6, 7, 14, 15 and 16. A new number without a case above also lands here, and
        // dressedRun() ignores numbers it does not know.
        default:
            dressedRun(n);
            break;
    }
}

void Tundrachallenge::stopInWindow(int n) {
    _running = distance;
    say("Hit any object between 40 and 50 Distance");
    // Distance has to stand within the window while timeScale is 0: stopping at 40, 45 or 50 wins,
    // stopping at 39 or 51 does not.
    if (_running >= 40 && _running <= 50 && stopped()) {
        complete(n, "Challenge 3 Complete!", &PrizeDispenser::chooseRandomLTPrize);
    }
}

void Tundrachallenge::tenCoins(int n) {
    // Copied afresh each frame from the level controller's count, so nothing is added up here.
    // With 3 hit, the text asks for 2 more.
    _totalDimes = _LC->_dimehit;
    _difference = 5 - _totalDimes;
    say("Collect 5x 10(value) coins in 1 run! Only " + std::to_string(_difference) + " to go!");
    if (_totalDimes >= 5)
        complete(n, "Challenge 13 Complete!", &PrizeDispenser::chooseRandomMTPrize);
}

// Worn items and bases come from Start() and stay fixed during the run. With 60 saved for jeans, a
// run that stops at 30 saves 90, and the next one wins at distance 10.
void Tundrachallenge::dressedRun(int n) {
    engine::Prefs& prefs = world().prefs();
    // The headphones, watch and chain are shown from their own keys whatever "Accs" holds, so
    // wearing eyewear after them must not take them off for the challenge.
    switch (n) {
        case 5:
            // The watch counts either as accessory 10 or through its own key; the headphones and
            // chain below follow the same pattern.
            runDressed(n, {_goggles == 10 || watch_ == 1, _ranwithWatch, tundra("RanWithWatch"), 0,
                           100, " wearing a watch. Goal is 100!", " wearing a watch. Goal is 100",
                           "Travelled over 100 while wearing a watch!",
                           &PrizeDispenser::chooseRandomLTPrize});
            break;
        case 6:
            runDressed(n, {_goggles == 9 || hp_ == 1, _ranwithHP, tundra("RanWithHP"), 0, 150,
                           " wearing Headphones, Goal is 150!", " wearing Headphones, Goal is 150!",
                           "Travelled over 150 wearing Headphones!",
                           &PrizeDispenser::chooseRandomMTPrize});
            break;
        case 7:
            runDressed(
                n, {_goggles == 11 || bling_ == 1, _ranwithChain, tundra("RanWithChain"), 0, 200,
                    " wearing GoldChain, Goal is 200!", " wearing GoldChain, Goal is 200!",
                    "Travelled over 200 wearing GoldChain!", &PrizeDispenser::chooseRandomMTPrize});
            break;
        case 14:
            runDressed(n,
                       {_pants == 1, _raninJeans, tundra("RanInJeans"), 0, 100,
                        " wearing Jeans, put some on! Goal is 100!", " wearing Jeans, Goal is 100",
                        "Travelled over 100 wearing Jeans!", &PrizeDispenser::chooseRandomMTPrize});
            break;
        case 15:
            if (runDressed(
                    n,
                    {_goggles == 5 || _goggles == 3, _raningoggles, tundra("RanInGoggles"), 0, 150,
                     " in BLUE or PINK Goggles, put some on! Goal is 150!",
                     " in BLUE or PINK Goggles, Goal is 150",
                     "Travelled over 150 in BLUE or PINK Goggles!", &PrizeDispenser::winTTPrize})) {
                // runDressed() saves only sums below the goal, so after a win the key still holds
                // the last partial sum. Zeroing it makes a repeat start from nothing.
                tundra("RanInGoggles").write(prefs, 0);
            }
            break;
        case 16:
            if (runDressed(
                    n, {_hair >= 10 && _hair <= 12, _raninAnyHeadwear, tundra("RanInAnyHeadwear"),
                        0, 250, " in Cowboy or FeatherHat! Goal is 250!",
                        " in Cowboy or FeatherHat! Goal is 250!",
                        "Travelled over 250 in Cowboy Hat or FeatherHat!",
                        &PrizeDispenser::winTTPrize})) {
                // Cleared for the same reason as the goggles sum: a repeat must cover the full 250
                // again.
                tundra("RanInAnyHeadwear").write(prefs, 0);
            }
            break;
        default:
            break;
    }
}

void Tundrachallenge::passCount(int n) {
    switch (n) {
        case 8:
            // With 12 owls saved, the text asks for 3 more. A stop before 15 saves the count, and
            // a win sets the key back to 0.
            tallyPasses(
                n, {_totalOwls, keys::Owls, Owlbackpack, 15, true, "Duck under ", " more Owls!", "",
                    "Challenge Complete! You Ducked under 15 Owls!", &PrizeDispenser::winMTPrize});
            break;
        case 9:
            tallyPasses(
                n, {_totalBears, keys::Bears, BearShoe, 15, true, "Jump Over ",
                    " more Polar Bears!", "", "Challenge Complete! You Jumped over 15 PolarBears!",
                    &PrizeDispenser::winMTPrize});
            break;
        case 17:
            // Shares its count and key with challenge 9, so bears saved there count here too.
            // Without a shirt the text still appears, but tallyPasses() neither shows the counter,
            // saves nor completes.
            tallyPasses(n, {_totalBears, keys::Bears, BearShoe, 15, _shirt >= 1, "Jump Over ",
                            " more Polar Bears while wearing a Jacket!", "",
                            "Challenge Complete! You Jumped over 15 PolarBears while wearing a "
                            "Jacket!",
                            &PrizeDispenser::chooseRandomMTPrize});
            break;
        case 18:
            // The second text is given here, so a player without a shirt is told to put one on
            // instead of seeing the remaining count.
            tallyPasses(n, {_totalBirds, keys::Birds, BirdShoe, 15, _shirt >= 1, "Jump Over ",
                            " more Birds While Wearing a Shirt or Jacket!",
                            "Jump Over 15 Birds While Wearing a Jacket, put one on!",
                            "Challenge Complete! You Jumped over 15 Birds!",
                            &PrizeDispenser::chooseRandomTTPrize});
            break;
        case 19:
            tallyPasses(n, {_totalEnemies, keys::Enemies, Enemybackpack, 50, true, "Duck Under ",
                            " more Obstactles! You can do it!", "",
                            "Challenge Complete! You Ducked Under 50 Obstacles!",
                            &PrizeDispenser::chooseRandomTTPrize});
            break;
        case 20:
            tallyPasses(
                n, {_totalEnemies2, keys::Enemies2, EnemyShoe, 50, true, "Jump Over ",
                    " more Obstacles! You can do it!", "",
                    "Challenge Complete! You Jumped Over 50 Obstacles!", &PrizeDispenser::Jackpot});
            break;
        default:
            break;
    }
}

void Tundrachallenge::reflect(engine::ClassBuilder<Tundrachallenge>& c) {
    WorldChallenge::reflect(c);
    c.field("Owlbackpack", &Tundrachallenge::Owlbackpack)
        .required()
        .field("BearShoe", &Tundrachallenge::BearShoe)
        .required()
        .field("OwlShoe", &Tundrachallenge::OwlShoe)
        .required()
        .field("BirdShoe", &Tundrachallenge::BirdShoe)
        .required()
        .field("Enemybackpack", &Tundrachallenge::Enemybackpack)
        .required()
        .field("EnemyShoe", &Tundrachallenge::EnemyShoe)
        .required()
        .field("BeetShoe", &Tundrachallenge::BeetShoe);
}

}  // namespace game
