#include "game/run/ObstacleControl.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/run/GameControl.hpp"

namespace game {

void ObstacleControl::reflect(engine::ClassBuilder<ObstacleControl>& c) {
    c.field("moveSpeed", &ObstacleControl::moveSpeed);
}

void ObstacleControl::Update() {
    engine::Vec2 p = transform().position();
    p.x += moveSpeed * time().deltaTime;
    transform().setPosition(p);
    if (p.x < kLeftEdge) world().destroy(object());
}

void ObstacleControl::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().name() == "Dino") GameControl::instance->DinoHit();
}

}  // namespace game
