/*
 * Filters trigger contacts down to countable passes: a judge must exist, the enemy must differ
 * from the last one counted, the player must duck if required, and counts() must accept it.
 */
#include "game/challenges/PassCounter.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/run/DinoControl.hpp"

namespace game {

void PassCounter::Start() {
    findJudge();
    _audio = engine::refTo(getComponent<engine::AudioSource>());
    if (needsDucking_) _dino = world().componentWithTag<DinoControl>("Bill");
}

void PassCounter::Update() {
    if (!needsDucking_) return;
    if (const DinoControl* dino = _dino.get()) _down = dino->IsDown;
}

void PassCounter::OnTriggerEnter2D(engine::Collider2D& other) {
    // In a scene whose level controller carries no judge of this world there is nothing to count.
    if (!hasJudge()) return;
    engine::Object& enemy = other.object();
    if (lastCounted_.get() == &enemy) return;
    if (needsDucking_ && !_down) return;
    if (!counts(enemy)) return;
    if (engine::AudioSource* source = _audio.get(); source != nullptr && _hit) {
        source->PlayOneShot(_hit);
    }
    addPass();
    // Set only after a counted pass, so an enemy first touched without ducking can still count on
    // a later touch.
    lastCounted_ = engine::refTo(&enemy);
}

}  // namespace game
