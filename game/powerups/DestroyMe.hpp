#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// On a sauce icon in a power-up slot: an icon of a sauce the player has none of goes at once, and
// takes its slot with it, so that no power button stands for an empty stock.
class DestroyMe : public engine::Component {
public:
    // The stock's key in the progress store ("SauceBottlez", "GreenSauce"...).
    std::string nameOfPowerup;
    std::int32_t redbot = 0;
    std::string mySlot;

    static void reflect(engine::ClassBuilder<DestroyMe>& c);

    void Start() override;
};

}  // namespace game
