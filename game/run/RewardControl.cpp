/*
 * Looks up the level controller by tag at start, then on contact raises its flag and destroys the
 * coin.
 */
#include "game/run/RewardControl.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/worlds/LevelController.hpp"

namespace game {

void RewardControl::Start() {
    _LC = world().componentWithTag<LevelController>("LevelController");
}

void RewardControl::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().name() == "Dino") collected();
    if (other.object().compareTag("Liftboots")) collected();
}

void RewardControl::collected() {
    // A flag, not a count: two coins touched before it is cleared leave the same true.
    _LC->_hitCoin = true;
    world().destroy(object());
}

}  // namespace game
