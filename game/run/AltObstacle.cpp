/*
 * Moves the hazard along x, destroys it beyond the left edge and ends the run when "Dino" touches
 * it. A negative moveSpeed is what carries it towards that edge, where it is removed.
 */
#include "game/run/AltObstacle.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/run/GameControl.hpp"

namespace game {

void AltObstacle::reflect(engine::ClassBuilder<AltObstacle>& c) {
    c.field("moveSpeed", &AltObstacle::moveSpeed);
}

void AltObstacle::Update() {
    engine::Vec2 p = transform().position();
    p.x += moveSpeed * time().deltaTime;
    transform().setPosition(p);
    if (p.x < kLeftEdge) world().destroy(object());
}

void AltObstacle::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().name() == "Dino") GameControl::instance->DinoHit();
}

}  // namespace game
