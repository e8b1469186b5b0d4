/*
 * Ends the run through GameControl::instance; the character is matched by object name, so renaming
 * "Dino" disarms the hazard.
 */
#include "game/run/ObstacleControl.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/run/GameControl.hpp"

namespace game {

void ObstacleControl::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().name() == "Dino") GameControl::instance->DinoHit();
}

}  // namespace game
