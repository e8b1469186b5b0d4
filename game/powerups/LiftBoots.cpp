#include "game/powerups/LiftBoots.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/run/RemoveEnemies.hpp"
#include "game/state/Keys.hpp"
#include "game/worlds/GoalPostControl.hpp"
#include "game/worlds/LevelController.hpp"

namespace game {

void LiftBoots::reflect(engine::ClassBuilder<LiftBoots>& c) {
    c.field("shield", &LiftBoots::shield).field("wawa", &LiftBoots::wawa);
}

void LiftBoots::Start() {
    startRoutine(invincibleTimer());
    world().system<engine::Physics2D>()->ignoreLayerCollision(kHazardLayer, kBootsLayer, true);
    audiosource = engine::refTo(getComponent<engine::AudioSource>());
    audiosource->PlayOneShot(shield);
    audiosource->PlayOneShot(wawa);
    _level = world().componentWithTag<LevelController>("LevelController");
}

engine::Routine LiftBoots::invincibleTimer() {
    co_await engine::wait(kDuration);
    world().system<engine::Physics2D>()->ignoreLayerCollision(kHazardLayer, kBootsLayer, false);
    removeEnemies(world());
    world().destroy(object());
}

void LiftBoots::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& line = other.object();
    // A finish line with its own crossing rule counts the dinosaur and the boots' tag as well,
    // and goes at the first crossing: one that has gone has had this crossing counted, and one
    // the boots cross first goes now, so that the level rises once.
    // The level controller places the finish line as a copy of its template.
    const bool finishline = line.name() == "Finishline" || line.name() == "Finishline(Clone)";
    if (!finishline || line.destroyed()) return;
    LevelController* level = _level.get();
    if (level == nullptr) return;
    level->level += 1;
    keys::worldLevel(level->world).write(world().prefs(), level->level);
    if (line.getComponent<GoalPostControl>() != nullptr) world().destroy(line);
}

}  // namespace game
