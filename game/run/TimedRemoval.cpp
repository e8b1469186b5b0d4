/*
 * Leaves the wait to the world's delayed destroy, keeping no countdown here.
 */
#include "game/run/TimedRemoval.hpp"

#include "engine/core/World.hpp"

namespace game {

void TimedRemoval::Start() {
    world().destroy(object(), lifetime_);
}

}  // namespace game
