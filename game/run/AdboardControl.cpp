#include "game/run/AdboardControl.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/rewards/AdManager.hpp"
#include "game/run/GameControl.hpp"

namespace game {

void AdboardControl::reflect(engine::ClassBuilder<AdboardControl>& c) {
    c.field("moveSpeed", &AdboardControl::moveSpeed)
        .operation("thehappens", &AdboardControl::thehappens);
}

void AdboardControl::Update() {
    engine::Vec2 p = transform().position();
    p.x += moveSpeed * time().deltaTime;
    transform().setPosition(p);
    if (p.x < kLeftEdge) world().destroy(object());
}

void AdboardControl::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().name() == "Dino") thehappens();
}

void AdboardControl::thehappens() {
    _adm = world().componentWithTag<AdManager>("AdManager");
    _adm->_hit = true;
    _adm->DisplayVideoAd();
    GameControl::instance->AdHit();
}

}  // namespace game
