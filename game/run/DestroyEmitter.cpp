/*
 * Schedules the object's removal at Start, kLifetime later.
 */
#include "game/run/DestroyEmitter.hpp"

#include "engine/core/World.hpp"

namespace game {

void DestroyEmitter::Start() {
    world().destroy(object(), kLifetime);
}

}  // namespace game
