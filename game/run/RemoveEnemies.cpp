/*
 * Walks the list the tag search returns and has the world destroy each entry.
 */
#include "game/run/RemoveEnemies.hpp"

#include "engine/core/World.hpp"

namespace game {

void removeEnemies(engine::World& world) {
    for (engine::Object* enemy : world.findAllWithTag("Enemy")) world.destroy(*enemy);
}

}  // namespace game
