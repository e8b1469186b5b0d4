#include "game/run/RewardControl.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/worlds/LevelController.hpp"

namespace game {

void RewardControl::reflect(engine::ClassBuilder<RewardControl>& c) {
    c.field("moveSpeed", &RewardControl::moveSpeed);
}

void RewardControl::Start() {
    const engine::Object* holder = world().findWithTag("LevelController");
    _LC = engine::refTo(holder ? holder->getComponent<LevelController>() : nullptr);
}

void RewardControl::Update() {
    engine::Vec2 p = transform().position();
    p.x += moveSpeed * time().deltaTime;
    transform().setPosition(p);
    if (p.x < kLeftEdge) world().destroy(object());
}

void RewardControl::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().name() == "Dino") collected();
    if (other.object().compareTag("Liftboots")) collected();
}

void RewardControl::collected() {
    _LC->_hitCoin = true;
    world().destroy(object());
}

}  // namespace game
