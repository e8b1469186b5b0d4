#pragma once

namespace engine {
class World;
}  // namespace engine

namespace game {

// Removes every active object tagged "Enemy": the hazards that the power effects and the level
// events clear from the screen.
void removeEnemies(engine::World& world);

}  // namespace game
