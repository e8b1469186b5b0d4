/*
 * Hands out prizes in three tiers, LT, MT and TT, plus a jackpot and a level unlock. A choose
 * method rolls and calls a win method, which credits the Reward object and then announces the
 * prize with a label, a bubble, a particle burst and sounds. Prizes with a second part start a
 * routine that shows it after a delay. All labels are copies of the one prizevalue, so its text
 * must be set before each copy is made.
 */
#include "game/rewards/PrizeDispenser.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/rewards/Reward.hpp"

namespace game {

namespace {

std::string coinLabel(int amount) {
    return "+" + std::to_string(amount) + "!";
}

}  // namespace

void PrizeDispenser::Start() {
    _audio = engine::refTo(getComponent<engine::AudioSource>());
    rewardz = world().componentWithTag<Reward>("RewardManager");
}

// A roll of 0 is thrown again, so it never reaches the switch; 1 pays coins, 2 gives red sauce and
// anything else green.
void PrizeDispenser::chooseRandomLTPrize() {
    do {
        dice = world().random().range(0, 3);
    } while (dice == 0);
    switch (dice) {
        case 1:
            winLTPrize();
            break;
        case 2:
            winRedSauce();
            break;
        default:
            winGreenSauce();
            break;
    }
}

// Two rolls lead to coins (0 and 1), two to the red and green pack (2 and 3), and what is left to
// the red and blue pack.
void PrizeDispenser::chooseRandomMTPrize() {
    dice2 = world().random().range(0, 4);
    if (dice2 <= 1) {
        winMTPrize();
    } else if (dice2 <= 3) {
        win2packsauce1();
    } else {
        win2packsauce2();
    }
}

void PrizeDispenser::chooseRandomTTPrize() {
    dice3 = world().random().range(0, 5);
    switch (dice3) {
        // A 0 drops to the MT tier, which rolls again for its own prize.
        case 0:
            chooseRandomMTPrize();
            break;
        case 1:
            winTTPrize();
            break;
        case 2:
            winTT2packSauce1();
            break;
        case 3:
            winTT2packSauce2();
            break;
        case 4:
            winTT2packSauce3();
            break;
        default:
            winTT2packSauce4();
            break;
    }
}

// Returns the same roll it credits, so the label matches the payment. Without a Reward object
// nothing is credited, but the amount is still returned and shown.
int PrizeDispenser::payCoins(int low, int high) {
    const int amount = world().random().range(low, high);
    if (Reward* wallet = rewardz.get()) wallet->Coinz += amount;
    return amount;
}

void PrizeDispenser::winLTPrize() {
    // A roll of 170 adds 170 coins and shows "+170!".
    LTRange = payCoins(150, 199);
    announce(coinLabel(LTRange), LTPrizes, 0, 0, spawn);
}

void PrizeDispenser::winRedSauce() {
    if (Reward* wallet = rewardz.get()) wallet->SauceBottlez += 1;
    announce("+ 1 RedSauce!", LTPrizes, 1, 0, redsauce);
}

void PrizeDispenser::winGreenSauce() {
    if (Reward* wallet = rewardz.get()) wallet->greenSauceBottles += 1;
    announce("+ 1 GreenSauce!", LTPrizes, 2, 0, greensauce);
}

void PrizeDispenser::winMTPrize() {
    MTRange = payCoins(250, 349);
    announce(coinLabel(MTRange), MTPrizes, 0, 1, spawn);
}

// Both bottles are credited at once; only the news of the green one is delayed. The routine is
// started after announce because both write the same label text, and announce would replace the
// second message.
void PrizeDispenser::win2packsauce1() {
    if (Reward* wallet = rewardz.get()) {
        wallet->SauceBottlez += 1;
        wallet->greenSauceBottles += 1;
    }
    announce("+ 1 RedSauce!", MTPrizes, 1, 1, redsauce);
    startRoutine(Load2packsauce1());
}

void PrizeDispenser::win2packsauce2() {
    if (Reward* wallet = rewardz.get()) {
        wallet->SauceBottlez += 1;
        wallet->bluesauceBottles += 1;
    }
    announce("+ 1 RedSauce!", MTPrizes, 2, 1, redsauce);
    startRoutine(Load2packsauce2());
}

void PrizeDispenser::winTTPrize() {
    TTRange = payCoins(400, 499);
    announce(coinLabel(TTRange), TTPrizes, 0, 2, spawn);
}

void PrizeDispenser::winTT2packSauce1() {
    if (Reward* wallet = rewardz.get()) {
        wallet->SauceBottlez += 1;
        wallet->greenSauceBottles += 1;
    }
    announce("+ 1 RedSauce!", TTPrizes, 1, 2, redsauce);
    startRoutine(LoadTTsauce1());
}

void PrizeDispenser::winTT2packSauce2() {
    if (Reward* wallet = rewardz.get()) {
        wallet->SauceBottlez += 1;
        wallet->bluesauceBottles += 1;
    }
    announce("+ 1 RedSauce!", TTPrizes, 2, 2, redsauce);
    startRoutine(LoadTTsauce2());
}

void PrizeDispenser::winTT2packSauce3() {
    if (Reward* wallet = rewardz.get()) {
        wallet->SauceBottlez += 1;
        wallet->yellowsauceBottles += 1;
    }
    announce("+ 1 RedSauce!", TTPrizes, 3, 2, redsauce);
    startRoutine(LoadTTsauce3());
}

// The one pack without red sauce: blue is announced first and yellow follows from the routine.
void PrizeDispenser::winTT2packSauce4() {
    if (Reward* wallet = rewardz.get()) {
        wallet->bluesauceBottles += 1;
        wallet->yellowsauceBottles += 1;
    }
    announce("+ 1 BlueSauce!", TTPrizes, 4, 2, bluesauce);
    startRoutine(LoadTTsauce4());
}

// Pays its coins with the TT coin bubble and burst, then LoadJP adds a TT prize on top.
void PrizeDispenser::Jackpot() {
    JPRange = payCoins(500, 599);
    announce(coinLabel(JPRange), TTPrizes, 0, 2, spawn);
    startRoutine(LoadJP());
}

void PrizeDispenser::levelunlock() {
    JPRange = payCoins(500, 599);
    announce(coinLabel(JPRange), TTPrizes, 0, 2, spawn);
    startRoutine(LoadText());
}

// Takes the text and clip by value because the routine outlives the call that made it; a reference
// could dangle after the wait. The first label is already a separate copy, so changing the text
// here leaves it alone.
engine::Routine PrizeDispenser::secondBottle(std::string label,
                                             std::shared_ptr<const engine::AudioClip> clip) {
    setLabel(label);
    co_await engine::wait(0.8f);
    showLabel();
    play(clip);
}

// Not a coroutine itself: it passes on the routine that secondBottle creates.
engine::Routine PrizeDispenser::Load2packsauce1() {
    return secondBottle("+ 1 GreenSauce!", greensauce);
}

engine::Routine PrizeDispenser::Load2packsauce2() {
    return secondBottle("+ 1 BlueSauce!", bluesauce);
}

// Shows two further parts: the green bottle after 0.8 seconds and 50 coins after 1.6. Unlike the
// bottles, the coins are credited only when their label appears.
engine::Routine PrizeDispenser::LoadTTsauce1() {
    setLabel("+ 1 GreenSauce!");
    co_await engine::wait(0.8f);
    showLabel();
    play(greensauce);
    setLabel("+ 50 !");
    co_await engine::wait(0.8f);
    if (Reward* wallet = rewardz.get()) wallet->Coinz += 50;
    showLabel();
    play(spawn);
}

engine::Routine PrizeDispenser::LoadTTsauce2() {
    return secondBottle("+ 1 BlueSauce!", bluesauce);
}

engine::Routine PrizeDispenser::LoadTTsauce3() {
    return secondBottle("+ 1 YellowSauce!", yellowsauce);
}

engine::Routine PrizeDispenser::LoadTTsauce4() {
    return secondBottle("+ 1 YellowSauce!", yellowsauce);
}

// The pause lets the jackpot's own label and bubble be seen before the extra prize arrives.
engine::Routine PrizeDispenser::LoadJP() {
    co_await engine::wait(4.0f);
    chooseRandomTTPrize();
}

// Runs on a timeline: extra prize at 4 seconds, unlock message at 8, closing message at 12.
engine::Routine PrizeDispenser::LoadText() {
    co_await engine::wait(4.0f);
    chooseRandomTTPrize();
    // The longest routine that the extra prize can start takes 1.6 seconds, so it has finished
    // with the shared label text before this wait ends.
    co_await engine::wait(4.0f);
    setLabel("New World Unlocked!");
    copyAtSpawnpoint(TTPrizes, 5);
    showLabel();
    copyAtSpawnpoint(emitter, 2);
    play(bubblespopping);
    co_await engine::wait(4.0f);
    setLabel("World Replay Will Be Faster!!!");
    showLabel();
}

// The bubble argument picks an entry in the tier's list, with 0 for coins and higher numbers for
// sauces; burst picks the emitter, 0 for LT, 1 for MT and 2 for TT. The text is set before
// showLabel copies it.
void PrizeDispenser::announce(const std::string& label,
                              const std::vector<engine::Template>& bubbles, std::size_t bubble,
                              std::size_t burst,
                              const std::shared_ptr<const engine::AudioClip>& firstClip) {
    setLabel(label);
    copyAtSpawnpoint(bubbles, bubble);
    showLabel();
    copyAtSpawnpoint(emitter, burst);
    play(firstClip);
    play(bubblespopping);
}

// Changes prizevalue itself, not the labels already on screen; a missing object or text component
// makes it do nothing.
void PrizeDispenser::setLabel(const std::string& text) {
    engine::Object* label = prizevalue.get();
    if (auto* t = label ? label->getComponent<engine::Text>() : nullptr) t->text = text;
}

// Places the copy at spawnpoint2 and makes it a child of that object, so it moves along with it.
void PrizeDispenser::showLabel() {
    engine::Object* at = spawnpoint2.get();
    if (at == nullptr || !prizevalue) return;
    engine::Transform& parent = at->transform();
    world().instantiate(prizevalue, parent.position(), parent.rotation(), &parent);
}

void PrizeDispenser::copyAtSpawnpoint(const std::vector<engine::Template>& templates,
                                      std::size_t index) {
    const engine::Object* at = Spawnpoint.get();
    // A list that is too short or an empty entry just leaves out that effect, while the rest of
    // the announcement goes on.
    if (at == nullptr || index >= templates.size() || !templates[index]) return;
    world().instantiate(templates[index], at->transform().position(), 0.0f);
}

void PrizeDispenser::play(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (engine::AudioSource* source = _audio.get()) source->PlayOneShot(clip);
}

// The win methods are exposed next to the choose methods, so a fixed prize can be triggered
// without a roll. The Load routines are not listed; they start from the win methods, Jackpot and
// levelunlock.
void PrizeDispenser::reflect(engine::ClassBuilder<PrizeDispenser>& c) {
    c.field("LTPrizes", &PrizeDispenser::LTPrizes)
        .field("MTPrizes", &PrizeDispenser::MTPrizes)
        .field("TTPrizes", &PrizeDispenser::TTPrizes)
        .field("emitter", &PrizeDispenser::emitter)
        .field("spawn", &PrizeDispenser::spawn)
        .field("redsauce", &PrizeDispenser::redsauce)
        .field("greensauce", &PrizeDispenser::greensauce)
        .field("bubblespopping", &PrizeDispenser::bubblespopping)
        .field("bluesauce", &PrizeDispenser::bluesauce)
        .field("yellowsauce", &PrizeDispenser::yellowsauce)
        .field("prizevalue", &PrizeDispenser::prizevalue)
        .field("Spawnpoint", &PrizeDispenser::Spawnpoint)
        .field("spawnpoint2", &PrizeDispenser::spawnpoint2)
        .operation("chooseRandomLTPrize", &PrizeDispenser::chooseRandomLTPrize)
        .operation("chooseRandomMTPrize", &PrizeDispenser::chooseRandomMTPrize)
        .operation("chooseRandomTTPrize", &PrizeDispenser::chooseRandomTTPrize)
        .operation("winLTPrize", &PrizeDispenser::winLTPrize)
        .operation("winMTPrize", &PrizeDispenser::winMTPrize)
        .operation("winTTPrize", &PrizeDispenser::winTTPrize)
        .operation("Jackpot", &PrizeDispenser::Jackpot)
        .operation("levelunlock", &PrizeDispenser::levelunlock)
        .operation("winRedSauce", &PrizeDispenser::winRedSauce)
        .operation("winGreenSauce", &PrizeDispenser::winGreenSauce)
        .operation("win2packsauce1", &PrizeDispenser::win2packsauce1)
        .operation("win2packsauce2", &PrizeDispenser::win2packsauce2)
        .operation("winTT2packSauce1", &PrizeDispenser::winTT2packSauce1)
        .operation("winTT2packSauce2", &PrizeDispenser::winTT2packSauce2)
        .operation("winTT2packSauce3", &PrizeDispenser::winTT2packSauce3)
        .operation("winTT2packSauce4", &PrizeDispenser::winTT2packSauce4);
}

}  // namespace game
