/*
 * Ends the run when the object named "Dino" enters the board's trigger, first asking the tagged ad
 * manager for its video and then telling the shared GameControl.
 */
#include "game/run/AdboardControl.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/rewards/AdManager.hpp"
#include "game/run/GameControl.hpp"

namespace game {

void AdboardControl::reflect(engine::ClassBuilder<AdboardControl>& c) {
    LeftDrifter::reflect(c);
    c.operation("thehappens", &AdboardControl::thehappens);
}

void AdboardControl::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().name() == "Dino") thehappens();
}

void AdboardControl::thehappens() {
    _adm = world().componentWithTag<AdManager>("AdManager");
    // Raised before the call, so DisplayVideoAd already finds it set.
    _adm->_hit = true;
    _adm->DisplayVideoAd();
    GameControl::instance->AdHit();
}

}  // namespace game
