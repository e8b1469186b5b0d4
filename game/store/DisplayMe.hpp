#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class Reward;

// The count label of a sauce icon in a power-up slot. It shows the live stock and, once the
// stock is used up, removes the icon and empties its slot.
class DisplayMe : public engine::Component {
public:
    std::int32_t powerupValue = 0;
    engine::Ref<engine::Text> mytext;
    // "redsauce", "greensauce", "bluesauce", "yellowsauce" or "orangesauce".
    std::string nameOfPowerup;
    std::string mySlot;
    engine::Ref<Reward> rewardz;

    static void reflect(engine::ClassBuilder<DisplayMe>& c);

    void Start() override;
    void Update() override;

private:
    void readStock();
    void show();
};

}  // namespace game
