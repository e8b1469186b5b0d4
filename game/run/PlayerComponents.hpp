#pragma once

namespace engine {
class Registry;
}

namespace game {

// The player character, the hazards, the coins, the scrolling scenery and the run's readouts.
void registerPlayerComponents(engine::Registry& registry);

}  // namespace game
