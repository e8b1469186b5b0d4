#pragma once

namespace engine {
class Registry;
}  // namespace engine

namespace game {

// The run controller, the player character, the hazards, the coins, the scrolling scenery and
// the run's readouts.
void registerRunComponents(engine::Registry& registry);

}  // namespace game
