#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/Text.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/state/StoreKey.hpp"

namespace game {

// The wallet: the coins and the five sauce stocks of the running scene. The counts are the live
// values that other scripts change directly; they reach the progress store only at save points,
// purchases and the jackpot.
class Reward : public engine::Component {
public:
    static constexpr std::int32_t kRedGreenPrice = 150;
    static constexpr std::int32_t kBlueYellowOrangePrice = 250;
    static constexpr std::int32_t kJackPotBelow = 100;
    static constexpr std::int32_t kJackPot = 1500;

    engine::Ref<engine::Text> CoinsText;
    std::int32_t Coinz = 0;
    std::int32_t SauceBottlez = 0;
    std::int32_t greenSauceBottles = 0;
    std::int32_t bluesauceBottles = 0;
    std::int32_t yellowsauceBottles = 0;
    std::int32_t orangesauceBottles = 0;
    engine::Ref<SoundArray> Soundz;

    void Start() override;
    void Update() override;

    void CoinHit();
    void DimeHit();
    void SaveDemCoins();
    void SaveDemSauces();
    void buyRedSauce();
    void buyGreenSauce();
    void buyBlueSauce();
    void buyYellowSauce();
    void buyOrangeSauce();
    void JackPot();

    static void reflect(engine::ClassBuilder<Reward>& c);

private:
    // Reads the counts once: at start-up, or at the first use if that comes earlier, so that a
    // save point can never write counts that were never read.
    void ensureLoaded();
    void credit(std::int32_t coins);
    void buy(std::int32_t price, std::int32_t& count, const IntKey& key);

    bool loaded_ = false;
};

}  // namespace game
