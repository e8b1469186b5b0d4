#include "game/powerups/lifeofpowerup.hpp"

#include "engine/core/World.hpp"
#include "game/run/GameControl.hpp"
#include "game/state/Keys.hpp"

namespace game {

void lifeofpowerup::reflect(engine::ClassBuilder<lifeofpowerup>& c) {
    c.field("waiting", &lifeofpowerup::waiting)
        .operation("Stop", static_cast<void (lifeofpowerup::*)(float)>(&lifeofpowerup::Stop));
}

void lifeofpowerup::Stop(float duration, float timeScale) {
    if (waiting) return;
    world().setTimeScale(timeScale);
    startRoutine(freeze(duration));
}

void lifeofpowerup::Stop(float duration) {
    Stop(duration, 0.0f);
}

engine::Routine lifeofpowerup::freeze(float duration) {
    waiting = true;
    co_await engine::waitReal(duration);
    // A run paused or ended meanwhile must stay still behind its menu; a paused one resumes at the
    // speed the freeze ends on.
    if (GameControl::gameStopped) {
        keys::ourCurrentSpeed.write(world().prefs(), 1.0f);
    } else {
        world().setTimeScale(1.0f);
    }
    waiting = false;
}

}  // namespace game
