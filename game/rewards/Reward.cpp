/*
 * Moves the coin and sauce counts between memory and the preferences. Each operation that changes
 * or saves a count first calls ensureLoaded, so it works on stored values even when it runs before
 * Start. Coin hits change memory only and wait for the two save operations, while purchases and
 * the jackpot write through at once. A refused purchase or jackpot plays the decline sound and
 * changes nothing.
 */
#include "game/rewards/Reward.hpp"

#include <limits>

#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/state/Keys.hpp"

namespace game {
namespace {

// The counts have no upper bound of their own; at the top of their 32 bits they stay there
// instead of wrapping round to a negative balance.
std::int32_t saturatingAdd(std::int32_t count, std::int32_t amount) {
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    // Comparing with top - amount avoids computing a sum that overflows: adding 10 to 2147483640
    // exceeds the limit of 2147483637, so the result is 2147483647. This needs an amount of zero
    // or more, since subtracting a negative one would itself overflow.
    return count > top - amount ? top : count + amount;
}

}  // namespace

void Reward::reflect(engine::ClassBuilder<Reward>& c) {
    c.field("CoinsText", &Reward::CoinsText)
        .required()
        .field("Soundz", &Reward::Soundz)
        .required()
        .operation("CoinHit", &Reward::CoinHit)
        .operation("DimeHit", &Reward::DimeHit)
        .operation("SaveDemCoins", &Reward::SaveDemCoins)
        .operation("SaveDemSauces", &Reward::SaveDemSauces)
        .operation("buyRedSauce", &Reward::buyRedSauce)
        .operation("buyGreenSauce", &Reward::buyGreenSauce)
        .operation("buyBlueSauce", &Reward::buyBlueSauce)
        .operation("buyYellowSauce", &Reward::buyYellowSauce)
        .operation("buyOrangeSauce", &Reward::buyOrangeSauce)
        .operation("JackPot", &Reward::JackPot);
}

void Reward::Start() {
    ensureLoaded();
}

void Reward::ensureLoaded() {
    // A second read would replace the live counts with the stored ones and drop coins collected
    // since the last save.
    if (loaded_) return;
    loaded_ = true;
    const engine::Prefs& prefs = world().prefs();
    Coinz = keys::Coinz.read(prefs);
    SauceBottlez = keys::SauceBottlez.read(prefs);
    greenSauceBottles = keys::GreenSauce.read(prefs);
    bluesauceBottles = keys::BlueSauce.read(prefs);
    yellowsauceBottles = keys::YellowSauce.read(prefs);
    orangesauceBottles = keys::OrangeSauce.read(prefs);
}

void Reward::Update() {
    CoinsText->text = "X" + std::to_string(Coinz);
}

// The coin is counted before its sound, so a sound that fails cannot lose it.
void Reward::credit(std::int32_t coins) {
    ensureLoaded();
    Coinz = saturatingAdd(Coinz, coins);
    Soundz->prize();
}

void Reward::CoinHit() {
    credit(1);
}
void Reward::DimeHit() {
    credit(10);
}

void Reward::SaveDemCoins() {
    ensureLoaded();
    keys::Coinz.write(world().prefs(), Coinz);
}

void Reward::SaveDemSauces() {
    ensureLoaded();
    engine::Prefs& prefs = world().prefs();
    keys::SauceBottlez.write(prefs, SauceBottlez);
    keys::GreenSauce.write(prefs, greenSauceBottles);
    keys::BlueSauce.write(prefs, bluesauceBottles);
    keys::YellowSauce.write(prefs, yellowsauceBottles);
    keys::OrangeSauce.write(prefs, orangesauceBottles);
}

// The reference and the key must name the same sauce, because the new count is stored under that
// key.
void Reward::buy(std::int32_t price, std::int32_t& count, const IntKey& key) {
    ensureLoaded();
    // A stock already at the top could not take the bottle the coins would pay for.
    if (Coinz < price || count == std::numeric_limits<std::int32_t>::max()) {
        Soundz->decline();
        return;
    }
    engine::Prefs& prefs = world().prefs();
    // The check above keeps the balance from going below zero. Storing it here also saves coins
    // picked up since the last save point.
    Coinz -= price;
    keys::Coinz.write(prefs, Coinz);
    count += 1;
    key.write(prefs, count);
    Soundz->playsound2();
}

void Reward::buyRedSauce() {
    buy(kRedGreenPrice, SauceBottlez, keys::SauceBottlez);
}
void Reward::buyGreenSauce() {
    buy(kRedGreenPrice, greenSauceBottles, keys::GreenSauce);
}
void Reward::buyBlueSauce() {
    buy(kBlueYellowOrangePrice, bluesauceBottles, keys::BlueSauce);
}
void Reward::buyYellowSauce() {
    buy(kBlueYellowOrangePrice, yellowsauceBottles, keys::YellowSauce);
}
void Reward::buyOrangeSauce() {
    buy(kBlueYellowOrangePrice, orangesauceBottles, keys::OrangeSauce);
}

void Reward::JackPot() {
    ensureLoaded();
    // Only a poor wallet is topped up: 99 coins become 1599, while 100 are declined. The limit
    // also keeps this plain addition far from overflow.
    if (Coinz >= kJackPotBelow) {
        Soundz->decline();
        return;
    }
    Coinz += kJackPot;
    keys::Coinz.write(world().prefs(), Coinz);
    Soundz->playsound1();
}

}  // namespace game
