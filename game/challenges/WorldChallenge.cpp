/*
 * Runs a world's active challenge and supplies the rules its judge picks from. A subclass calls
 * startJudging() from Start(), which loads the challenge number, worn items and scene partners.
 * Update() then refreshes distance and calls judge() each frame, and the rule called there sets
 * the text and tests for the win. Wins end in complete(), which clears spawned so that judging
 * stops. The rules share _flip as a one-time switch, which works because a single challenge is
 * judged per start.
 */
#include "game/challenges/WorldChallenge.hpp"

#include <utility>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/powerups/PowerUpMenuController.hpp"
#include "game/rewards/AdManager.hpp"
#include "game/rewards/PrizeDispenser.hpp"
#include "game/rewards/Reward.hpp"
#include "game/run/GameControl.hpp"
#include "game/state/Keys.hpp"
#include "game/worlds/LevelController.hpp"

namespace game {

void WorldChallenge::startJudging(std::string world) {
    engine::World& w = Component::world();
    _pd = w.componentWithTag<PrizeDispenser>("PrizeDispenser");
    // The parameter is emptied by the move, so the key lookup below has to use _world.
    _world = std::move(world);
    _challenge = keys::activeChallenge(_world).read(w.prefs());
    _audio = engine::refTo(getComponent<engine::AudioSource>());
    _GC = w.componentWithTag<GameControl>("GameControl");
    _PUMC = w.componentWithTag<PowerUpMenuController>("PUMC");
    _adm = w.componentWithTag<AdManager>("AdManager");
    _LC = w.componentWithTag<LevelController>("LevelController");
    wallet_ = w.componentWithTag<Reward>("RewardManager");
    spawned = true;
    _flip = true;
    windowOpened_ = false;

    const engine::Prefs& prefs = w.prefs();
    _shoes = keys::Shoes.read(prefs);
    _hair = keys::Hats.read(prefs);
    _goggles = keys::Accs.read(prefs);
    _pants = keys::Pants.read(prefs);
    _shirt = keys::Shirts.read(prefs);
}

void WorldChallenge::Update() {
    if (const GameControl* gc = _GC.get()) distance = gc->yourScore;
    if (_challenge == 0) {
        say("There Is No Active Challenge");
    } else if (_challenge >= 1 && _challenge <= lastChallenge()) {
        // judge() runs again every frame, so rules must tolerate repeated calls. The _LC check is
        // what lets them dereference it.
        if (spawned && _LC) judge(_challenge);
    } else {
        judgeOther(_challenge);
    }
}

void WorldChallenge::judgeOther(int) {}

void WorldChallenge::challengeComplete() {
    if (engine::AudioSource* source = _audio.get(); source != nullptr && drumroll) {
        source->PlayOneShot(drumroll);
    }
}

void WorldChallenge::say(std::string text) {
    if (engine::Text* label = challengeText.get()) label->text = std::move(text);
}

bool WorldChallenge::stopped() const {
    return time().timeScale == 0.0f;
}

void WorldChallenge::complete(int n, const std::string& text, Prize prize) {
    challengeComplete();
    say(text);
    // Pays out before the wallet is saved below, so the save can include the prize.
    if (PrizeDispenser* pd = _pd.get()) (pd->*prize)();
    engine::Prefs& prefs = world().prefs();
    keys::challengeDone(_world, n).write(prefs, 1);
    keys::activeChallenge(_world).write(prefs, 0);
    // _challenge keeps its number, so this flag alone prevents a second prize in the next frame.
    // The completion text also stays until judging starts anew.
    spawned = false;
    // A win in the frame that ends the run comes after the run's own save point, and a restart
    // saves nothing: the prize is kept here.
    if (Reward* wallet = wallet_.get()) {
        wallet->SaveDemCoins();
        wallet->SaveDemSauces();
    }
}

void WorldChallenge::show(const engine::Ref<engine::Object>& counter, bool shown) {
    if (engine::Object* o = counter.get()) o->setActive(shown);
}

// Adds this run's distance to the sum of earlier runs and returns true only in the winning frame,
// so a caller can clear its key then.
bool WorldChallenge::runDressed(int n, const DressedRun& run) {
    say("Travelled " + std::to_string(run.base) + run.idle);
    if (!run.dressed) return false;
    _running = distance;
    _total = run.base + distance;
    say("Travelled " + std::to_string(_total) + run.progress);
    // The base does not change during the run, so repeated writes while stopped store the same
    // value. With base 90, distance 30 and 20 counted elsewhere, the key gets 100.
    if (_total < run.goal && stopped()) {
        run.key.write(world().prefs(), _total - run.countedElsewhere);
    }
    // Reaches or passes: the red sauce adds several points in one frame.
    if (_total >= run.goal) {
        complete(n, run.done, run.prize);
        return true;
    }
    return false;
}

bool WorldChallenge::tallyPasses(int n, const Tally& tally) {
    _difference = tally.goal - tally.count;
    const std::string countText = tally.before + std::to_string(_difference) + tally.after;
    if (!tally.undressed.empty()) {
        say(tally.undressed);
        if (tally.dressed) say(countText);
    } else {
        say(countText);
    }
    // Undressed players get the text only: the counter is not shown, and even a count already at
    // the goal does not win.
    if (!tally.dressed) return false;
    show(tally.counter, true);
    if (tally.count < tally.goal && stopped()) tally.key.write(world().prefs(), tally.count);
    if (tally.count >= tally.goal) {
        complete(n, tally.done, tally.prize);
        show(tally.counter, false);
        // Later runs start from 0; otherwise the last saved partial count would carry over.
        tally.key.write(world().prefs(), 0);
        return true;
    }
    return false;
}

// The first frame at the goal spends _flip and clears the landing flag; a landing seen in a later
// frame wins. With goal 5, a count of 6 fails for the rest of the run.
bool WorldChallenge::passThenLand(int n, const Landing& landing) {
    show(landing.counter, true);
    if (landing.count < landing.goal && _flip) {
        _difference = landing.goal - landing.count;
        say("Jump Over " + std::to_string(_difference) + landing.suffix);
    }
    // Exactly the goal: one pass more means the enemy to land on was jumped over instead.
    if (landing.count != landing.goal) return false;
    if (_flip) {
        // Only a landing after the last pass counts.
        say(landing.landText);
        *landing.landed = false;
        _flip = false;
        return false;
    }
    if (*landing.landed) {
        complete(n, "Challenge Complete!", landing.prize);
        show(landing.counter, false);
        return true;
    }
    return false;
}

bool WorldChallenge::touchOnce(int n, const Touch& touch) {
    _running = distance;
    // Happens once, in the first frame with distance above 0; clearing the flag every frame would
    // erase the touch being waited for.
    if (_flip && distance > 0) {
        // A flag raised before the run got under way does not count.
        *touch.flag = false;
        _flip = false;
    }
    say(touch.goalText);
    if (*touch.flag) {
        complete(n, touch.done, touch.prize);
        return true;
    }
    return false;
}

void WorldChallenge::noSauceRun(int n, int goal, const std::string& done, Prize prize) {
    say("Travel " + std::to_string(goal) + " Distance without using a sauce");
    // Repeated each frame until the goal, so a change made elsewhere does not last; the win below
    // sets it back to true.
    if (_PUMC) _PUMC->puOn = false;
    if (distance >= goal) {
        complete(n, done, prize);
        if (_PUMC) _PUMC->puOn = true;
    }
}

void WorldChallenge::sauceWindow(int n, int from, int to, const std::string& done, Prize prize) {
    PowerUpMenuController* pumc = _PUMC.get();
    say("Use a sauce between " + std::to_string(from) + " and " + std::to_string(to) + " Distance");
    // Cleared once as the window opens, so that a sauce used before it does not count but one
    // used while the distance still reads `from` does.
    if (!windowOpened_ && distance >= from) {
        if (pumc != nullptr) pumc->used = false;
        windowOpened_ = true;
    }
    const bool used = pumc != nullptr && pumc->used;
    if (windowOpened_ && distance >= from && distance <= to && used) {
        complete(n, done, prize);
        return;
    }
    if (distance > to && !used) say("Too Late, Try Again!");
}

void WorldChallenge::noCoinRun(int n, int goal, const std::string& done, Prize prize) {
    LevelController& lc = *_LC;
    _running = distance;
    _difference = goal - distance;
    // A coin flag left from before the run is dropped once. Later coins keep the flag set, as
    // _flip is now false.
    if (_flip && distance > 0) {
        lc._hitCoin = false;
        _flip = false;
    }
    say("Travel " + std::to_string(goal) + " without collecting coins. Only " +
        std::to_string(_difference) + " to go!");
    if (_running < goal && lc._hitCoin) {
        say("You collected a coin too early, try again next round!");
    }
    // One early coin therefore blocks the win for the whole run, even when distance reaches the
    // goal.
    if (_running >= goal && !lc._hitCoin) complete(n, done, prize);
}

}  // namespace game
