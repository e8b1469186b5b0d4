/*
 * Counts trigger contacts with objects tagged "Enemy", destroying each one, and ends itself at the
 * set number. It holds `puOn` of the shared PowerUpMenuController false from Start() until that
 * last hit.
 */
#include "game/powerups/ForceFieldController.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/powerups/PowerUpMenuController.hpp"
#include "game/sound/SoundArray.hpp"

namespace game {

void ForceFieldController::reflect(engine::ClassBuilder<ForceFieldController>& c) {
    c.field("shield", &ForceFieldController::shield)
        .field("wawa", &ForceFieldController::wawa)
        .field("hitz", &ForceFieldController::hitz);
}

void ForceFieldController::Start() {
    audiosource = engine::refTo(getComponent<engine::AudioSource>());
    audiosource->PlayOneShot(shield);
    audiosource->PlayOneShot(wawa);
    soundz = world().componentWithTag<SoundArray>("SoundManager");
    _pumc = world().componentWithTag<PowerUpMenuController>("PUMC");
    _pumc->puOn = false;
    hitz = 0;
}

void ForceFieldController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.object().compareTag("Enemy")) return;
    hitz += 1;
    world().destroy(other.object());
    soundz->poppedForcefield();
    // An equality test, so a further contact would still remove its enemy but not raise `puOn` a
    // second time.
    if (hitz == kHitsToBurst) {
        _pumc->puOn = true;
        world().destroy(object());
    }
}

}  // namespace game
