/*
 * Schedules its own object's destruction at Start, after kLifetime.
 */
#include "game/run/DestroyYourself.hpp"

#include "engine/core/World.hpp"

namespace game {

void DestroyYourself::Start() {
    world().destroy(object(), kLifetime);
}

}  // namespace game
