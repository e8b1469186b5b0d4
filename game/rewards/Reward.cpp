#include "game/rewards/Reward.hpp"

#include <limits>

#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"

namespace game {
namespace {

// The counts have no upper bound of their own; at the top of their 32 bits they stay there
// instead of wrapping round to a negative balance.
std::int32_t saturatingAdd(std::int32_t count, std::int32_t amount) {
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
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
    if (loaded_) return;
    loaded_ = true;
    const engine::Prefs& prefs = world().prefs();
    Coinz = prefs.getInt("Coinz");
    SauceBottlez = prefs.getInt("SauceBottlez");
    greenSauceBottles = prefs.getInt("GreenSauce");
    bluesauceBottles = prefs.getInt("BlueSauce");
    yellowsauceBottles = prefs.getInt("YellowSauce");
    orangesauceBottles = prefs.getInt("OrangeSauce");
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
    world().prefs().setInt("Coinz", Coinz);
}

void Reward::SaveDemSauces() {
    ensureLoaded();
    engine::Prefs& prefs = world().prefs();
    prefs.setInt("SauceBottlez", SauceBottlez);
    prefs.setInt("GreenSauce", greenSauceBottles);
    prefs.setInt("BlueSauce", bluesauceBottles);
    prefs.setInt("YellowSauce", yellowsauceBottles);
    prefs.setInt("OrangeSauce", orangesauceBottles);
}

void Reward::buy(std::int32_t price, std::int32_t& count, const std::string& key) {
    ensureLoaded();
    // A stock already at the top could not take the bottle the coins would pay for.
    if (Coinz < price || count == std::numeric_limits<std::int32_t>::max()) {
        Soundz->decline();
        return;
    }
    engine::Prefs& prefs = world().prefs();
    Coinz -= price;
    prefs.setInt("Coinz", Coinz);
    count += 1;
    prefs.setInt(key, count);
    Soundz->playsound2();
}

void Reward::buyRedSauce() {
    buy(kRedGreenPrice, SauceBottlez, "SauceBottlez");
}
void Reward::buyGreenSauce() {
    buy(kRedGreenPrice, greenSauceBottles, "GreenSauce");
}
void Reward::buyBlueSauce() {
    buy(kBlueYellowOrangePrice, bluesauceBottles, "BlueSauce");
}
void Reward::buyYellowSauce() {
    buy(kBlueYellowOrangePrice, yellowsauceBottles, "YellowSauce");
}
void Reward::buyOrangeSauce() {
    buy(kBlueYellowOrangePrice, orangesauceBottles, "OrangeSauce");
}

void Reward::JackPot() {
    ensureLoaded();
    if (Coinz >= kJackPotBelow) {
        Soundz->decline();
        return;
    }
    Coinz += kJackPot;
    world().prefs().setInt("Coinz", Coinz);
    Soundz->playsound1();
}

}  // namespace game
