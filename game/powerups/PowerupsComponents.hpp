#pragma once

namespace engine {
class Registry;
}

namespace game {

// The power buttons and the effects of the five sauces, the loadout of the two power slots, and
// the pickup inventory.
void registerPowerupsComponents(engine::Registry& registry);

}  // namespace game
