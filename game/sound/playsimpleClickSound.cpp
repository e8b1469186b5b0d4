/*
 * Forwards a button's click to the shared sound array, which is found by its tag at start-up.
 */
#include "game/sound/playsimpleClickSound.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace game {

void playsimpleClickSound::reflect(engine::ClassBuilder<playsimpleClickSound>& c) {
    c.operation("playSound", &playsimpleClickSound::playSound);
}

void playsimpleClickSound::Start() {
    Soundz = world().componentWithTag<SoundArray>("SoundManager");
}

// Needs Start to have run, as there is no later lookup.
void playsimpleClickSound::playSound() {
    Soundz->softButtonclickCLOSED();
}

}  // namespace game
