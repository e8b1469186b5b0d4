#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class Reward;

// The owned-sauce panel: shows the entry and count label of each sauce the player holds.
class PowerUpsInventoryController : public engine::Component {
public:
    // Red, green, blue, yellow, orange.
    std::vector<engine::Ref<engine::Object>> PowerUpSlots;
    engine::Ref<engine::Text> saucevalue;
    engine::Ref<engine::Text> greensaucevalue;
    engine::Ref<engine::Text> bluesaucevalue;
    engine::Ref<engine::Text> yellowsaucevalue;
    engine::Ref<engine::Text> orangesaucevalue;
    engine::Ref<Reward> rewardz;

    static void reflect(engine::ClassBuilder<PowerUpsInventoryController>& c);

    void Start() override;
    void Update() override;

private:
    void showIfHeld(std::size_t entry, int count, const engine::Ref<engine::Text>& label);
};

}  // namespace game
