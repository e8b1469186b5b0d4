/*
 * Runs the finish line until it is crossed. Start finds the level controller, the player and the
 * sound component, and starts the drum roll. Each Update then moves the line, checks the player's
 * distance and removes enemies, until a recognised touch raises the level and destroys the object.
 */
#include "game/worlds/GoalPostControl.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/run/RemoveEnemies.hpp"
#include "game/sound/justclick.hpp"
#include "game/worlds/LevelController.hpp"

namespace game {

void GoalPostControl::Start() {
    _level = world().componentWithTag<LevelController>("LevelController");
    if (engine::Object* player = world().findWithTag("Bill")) {
        _anim = engine::refTo(player->getComponent<engine::Animator>());
        Zorvin = player->ref();
    }
    soundz = world().componentWithTag<justclick>("SoundManager");
    if (justclick* click = soundz.get()) click->drumrollz();
}

void GoalPostControl::Update() {
    // This override replaces the base Update, so the scrolling stops without this call.
    LeftDrifter::Update();
    findZorvin();
    detectenemy();
}

void GoalPostControl::findZorvin() {
    const engine::Object* player = Zorvin.get();
    if (player == nullptr) return;
    const float gap = (player->transform().position() - transform().position()).length();
    // Only a narrow band of distances counts: a gap of 7.8 sets the trigger, while 7.6 and 8.1 do
    // not.
    if (gap >= 7.7f && gap <= 8.0f) {
        if (engine::Animator* anim = _anim.get()) {
            anim->setTrigger("winning");
            anim->resetTrigger("notwinning");
        }
    }
}

void GoalPostControl::detectenemy() {
    removeEnemies(world());
}

void GoalPostControl::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::Object& touched = other.object();
    if (touched.name() == "Dino") crossed();
    if (touched.compareTag("Liftboots")) crossed();
    if (touched.compareTag("bubble")) crossed();
}

void GoalPostControl::crossed() {
    if (LevelController* lc = _level.get()) lc->levelWon();
    world().destroy(object());
}

}  // namespace game
