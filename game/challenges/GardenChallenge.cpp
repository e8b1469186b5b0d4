/*
 * Judges the garden's challenges, numbered 1 to 21. Start loads the saved distances and tallies,
 * and judge then picks a rule by number, handing shared helpers such as touchOnce or runDressed
 * the goal, the texts and the prize. Clothing challenges go through dressedRun and saved tallies
 * through passCount. The totals are raised from outside, by counters such as BeetShoe and
 * CarrotShoe, between calls to judge.
 */
#include "game/challenges/GardenChallenge.hpp"

#include <string>

#include "engine/core/World.hpp"
#include "game/rewards/AdManager.hpp"
#include "game/rewards/PrizeDispenser.hpp"
#include "game/state/Keys.hpp"
#include "game/worlds/LevelController.hpp"

namespace game {

namespace {

// Names the world for startJudging, the distance keys and the bonus key alike, so they all refer
// to the same one.
const std::string kGarden = "Garden";

IntKey garden(const char* measure) {
    return keys::ranDressed(kGarden, measure);
}

}  // namespace

void GardenChallenge::Start() {
    startJudging(kGarden);
    const engine::Prefs& prefs = world().prefs();
    _raninHT = garden("RanInHT").read(prefs);
    _raninBoots = garden("RanInBoots").read(prefs);
    _raninAnyShoes = garden("RanInAnyShoes").read(prefs);
    _raninHair = garden("RanInHair").read(prefs);
    _raningoggles = garden("RanInGoggles").read(prefs);
    _raninAnyHeadwear = garden("RanInAnyHeadwear").read(prefs);
    _raninOutfit = garden("RanInOutfit").read(prefs);
    _ranasChef = garden("RanAsChef").read(prefs);
    // Distance in HighTops and Boots also counts as footwear. With 120, 80 and 50 saved, challenge
    // 7 starts from 250 of its 500.
    _ranwithFootWear = _raninHT + _raninBoots + _raninAnyShoes;
    // Built the same way for challenge 16: distance saved with hair also counts as headwear.
    _totalHeadwear = _raninHair + _raninAnyHeadwear;

    _totalBJs = keys::BlueJays.read(prefs);
    // The counters start hidden; judge later hands the one its challenge needs to passThenLand or
    // tallyPasses.
    for (const auto* counter : {&BJbackpack, &CarrotShoe, &BeetShoe, &RobinShoe}) {
        show(*counter, false);
    }
    _totalCarrots = keys::Carrots.read(prefs);
    // Beets have two totals because challenge 17 continues a saved tally while challenge 11 counts
    // from 0 after each Start. Robins have only the fresh one.
    _totalBeets2 = keys::Beets.read(prefs);
    _totalBeets = 0;
    _totalRobins = 0;
    Bground = keys::Bground.read(prefs);
}

// Requires _LC to be set: it is dereferenced before the number is looked at, even for challenges
// that do not use it.
void GardenChallenge::judge(int n) {
    LevelController& lc = *_LC;
    switch (n) {
        case 1:
            noSauceRun(n, 20, "Challenge 1 Complete", &PrizeDispenser::chooseRandomLTPrize);
            break;
        case 2:
            sauceWindow(n, 20, 30, "Challenge 2 Complete", &PrizeDispenser::chooseRandomLTPrize);
            break;
        case 3:
            // The manager is tested because the address of its _hit flag is handed on; without a
            // manager, challenge 3 does nothing in this call.
            if (AdManager* adm = _adm.get()) {
                touchOnce(n, {&adm->_hit, "Run into or Land on an AdBoard", "Challenge 3 Complete!",
                              &PrizeDispenser::chooseRandomLTPrize});
            }
            break;
        case 4:
            noCoinRun(n, 25, "Challenge Complete! Collect all of the coins you like!",
                      &PrizeDispenser::winLTPrize);
            break;
        case 10:
            touchOnce(n, {&lc._hitcarrot, "Land on a carrot, you can do it!",
                          "Challenge 10 Complete", &PrizeDispenser::chooseRandomLTPrize});
            break;
        case 11:
            // The count of 3 and the words "the 4th" belong together, here and in challenge 12;
            // change one and the other must follow.
            passThenLand(
                n, {_totalBeets, BeetShoe, 3, " more Beets, then land on the 4th!",
                    "Land on the next Beet!", &lc._hitbeet, &PrizeDispenser::chooseRandomMTPrize});
            break;
        case 12:
            passThenLand(n, {_totalRobins, RobinShoe, 3, " more Robins, then land on the 4th!",
                             "Land on the next Robin!", &lc._hitRobin,
                             &PrizeDispenser::chooseRandomMTPrize});
            break;
        case 13:
            nightRun(n);
            break;
        // These four keep their tallies under saved keys, unlike challenges 11 and 12, which is
        // why they take a separate path.
        case 8:
        case 9:
        case 17:
        case 18:
            passCount(n);
            break;
        // Takes each number without a case above. dressedRun handles 5 to 7, 14 to 16 and 19 to
        // 21, and ignores others.
        default:
            dressedRun(n);
            break;
    }
}

// Stays silent for a value other than kBonus, and for kBonus until spawned is set.
void GardenChallenge::judgeOther(int value) {
    if (value == kBonus && spawned) say("BONUS CHALLENGE COMING SOON");
}

void GardenChallenge::nightRun(int n) {
    // Read again on each call, so a background changed after Start is noticed. Values 1 and 2
    // bring the reminder, 3 lets the run count, and others end the call silently.
    Bground = keys::Bground.read(world().prefs());
    if (Bground == 1 || Bground == 2) say("This challenge only works at night!");
    if (Bground != 3) return;
    _running = distance;
    say("You have ran " + std::to_string(distance) + " , Goal is 50!");
    // Uses the current distance alone, with no saved part. The goal is inclusive: 49 only reports
    // progress, 50 completes.
    if (distance >= 50) complete(n, "Challenge 13 Complete!", &PrizeDispenser::chooseRandomMTPrize);
}

// Works out from the numbers of the worn items which outfits apply, then hands the matching
// condition to runDressed. For example, _hair 9, _shoes 4, _pants 2 and _shirt 3 make an outfit
// but not the chef, whose _hair must lie between 1 and 6.
void GardenChallenge::dressedRun(int n) {
    const bool anyShoes = _shoes >= 1;
    const bool hair = _hair >= 1 && _hair <= 6;
    const bool outfit = _hair >= 1 && _shoes >= 1 && _pants >= 1 && _shirt >= 1;
    const bool chef = hair && anyShoes && _pants == 2 && _shirt == 3;
    engine::Prefs& prefs = world().prefs();
    switch (n) {
        case 5:
            // The shoe ranges do not overlap: 4 counts here and for any footwear in challenge 7,
            // but not for Boots, which are 1 and 2.
            runDressed(n,
                       {_shoes >= 3 && _shoes <= 9, _raninHT, garden("RanInHT"), 0, 100,
                        " in HighTops, put some on! Goal is 100!", " in HighTops, Goal is 100",
                        "Travelled over 100 in Hightops!", &PrizeDispenser::chooseRandomLTPrize});
            break;
        case 6:
            runDressed(n, {_shoes == 1 || _shoes == 2, _raninBoots, garden("RanInBoots"), 0, 200,
                           " in Boots, put some on! Goal is 200!", " in Boots, Goal is 200",
                           "Travelled over 200 in Boots!", &PrizeDispenser::chooseRandomMTPrize});
            break;
        case 7:
            // The total includes distance kept under two other keys, so their sum is passed along
            // with it. With 120, 80 and 50 saved, 200 of the 250 belongs to those keys and 50 to
            // RanInAnyShoes. On a true result only RanInAnyShoes is cleared.
            if (runDressed(
                    n, {anyShoes, _ranwithFootWear, garden("RanInAnyShoes"), _raninHT + _raninBoots,
                        500, " in FootWear, put some on! Goal is 500!", " in FootWear, Goal is 500",
                        "Travelled over 500 in Any FootWear!",
                        &PrizeDispenser::chooseRandomTTPrize})) {
                garden("RanInAnyShoes").write(prefs, 0);
            }
            break;
        case 14:
            runDressed(n, {hair, _raninHair, garden("RanInHair"), 0, 100,
                           " with Hair, put some on! Goal is 100!", " with hair, Goal is 100",
                           "Travelled over 100 with Hair!", &PrizeDispenser::chooseRandomMTPrize});
            break;
        case 15:
            if (runDressed(
                    n, {_goggles >= 1 && _goggles <= 8, _raningoggles, garden("RanInGoggles"), 0,
                        200, " in Goggles, put some on! Goal is 200!", " in Goggles, Goal is 200",
                        "Travelled over 200 in Goggles!", &PrizeDispenser::winTTPrize})) {
                garden("RanInGoggles").write(prefs, 0);
            }
            break;
        case 16:
            // The range contains that of challenge 14: _hair 3 counts for both, 12 only here.
            // _raninHair is the part of the total that has its own key.
            runDressed(n, {_hair >= 1 && _hair <= 20, _totalHeadwear, garden("RanInAnyHeadwear"),
                           _raninHair, 250, " with a Hat Or Hair, put some on! Goal is 250!",
                           " with a Hat or Hair, Goal is " + std::to_string(250),
                           "Travelled over 250 with a Hat or Hair!", &PrizeDispenser::winTTPrize});
            break;
        case 19:
            runDressed(n,
                       {outfit, _raninOutfit, garden("RanInOutfit"), 0, 100,
                        " in an OUTFIT, put one on! Goal is 100!", " in an OUTFIT, Goal is 100",
                        "Travelled over 100 in an OUTFIT!", &PrizeDispenser::chooseRandomTTPrize});
            break;
        case 20:
            // Challenge 19 uses the same field and key with a goal of 100 and does not clear the
            // key here, so its distance can carry on towards these 250.
            if (runDressed(n,
                           {outfit, _raninOutfit, garden("RanInOutfit"), 0, 250,
                            " in an OUTFIT, put one on! Goal is 250!", " in an OUTFIT, Goal is 250",
                            "Travelled over 250 in an OUTFIT!", &PrizeDispenser::Jackpot})) {
                garden("RanInOutfit").write(prefs, 0);
            }
            break;
        case 21:
            if (runDressed(n, {chef, _ranasChef, garden("RanAsChef"), 0, 300,
                               " as The Chef, Goal is 300!", " as The Chef, Goal is 300",
                               "Travelled over 300 as The Chef! NEW CHALLENGE UNLOCKED!",
                               &PrizeDispenser::Jackpot})) {
                garden("RanAsChef").write(prefs, 0);
                // BonusButton reads this key each frame and shows its button once it holds 1.
                keys::bonus(kGarden).write(prefs, 1);
            }
            break;
        default:
            break;
    }
}

// Each tally gets its total, its saved key, its counter and a goal of 10. The true or false value
// after the goal is the clothing condition, simply true where no clothes are asked for.
void GardenChallenge::passCount(int n) {
    switch (n) {
        case 8:
            tallyPasses(n,
                        {_totalBJs, keys::BlueJays, BJbackpack, 10, true, "Duck under ",
                         " more BlueJays!", "", "Challenge Complete! You Ducked under 10 BlueJays!",
                         &PrizeDispenser::winMTPrize});
            break;
        case 9:
            tallyPasses(n, {_totalCarrots, keys::Carrots, CarrotShoe, 10, true, "Jump Over ",
                            " more Carrots!", "", "Challenge Complete! You Jumped over 10 Carrots!",
                            &PrizeDispenser::winMTPrize});
            break;
        case 17:
            tallyPasses(n, {_totalBeets2, keys::Beets, BeetShoe, 10, _pants >= 1, "Jump Over ",
                            " more Beets while wearing Pants!", "",
                            "Challenge Complete! You Jumped over 10 Beets While Wearing Pants!",
                            &PrizeDispenser::chooseRandomMTPrize});
            break;
        case 18:
            // Shares its total and key with challenge 9. CarrotShoe does not look at clothes, so
            // the shirt matters only through the condition passed here.
            tallyPasses(n, {_totalCarrots, keys::Carrots, CarrotShoe, 10, _shirt >= 1, "Jump Over ",
                            " more Carrots While Wearing a Shirt or Jacket!",
                            "Jump Over 10 Carrots While Wearing a Shirt or Jacket, put one on!",
                            "Challenge Complete! You Jumped over 10 Carrots!",
                            &PrizeDispenser::chooseRandomTTPrize});
            break;
        default:
            break;
    }
}

// Adds the four counter objects to the base class's fields. The totals are not registered, since
// Start sets them.
void GardenChallenge::reflect(engine::ClassBuilder<GardenChallenge>& c) {
    WorldChallenge::reflect(c);
    c.field("BJbackpack", &GardenChallenge::BJbackpack)
        .required()
        .field("CarrotShoe", &GardenChallenge::CarrotShoe)
        .required()
        .field("BeetShoe", &GardenChallenge::BeetShoe)
        .required()
        .field("RobinShoe", &GardenChallenge::RobinShoe)
        .required();
}

}  // namespace game
