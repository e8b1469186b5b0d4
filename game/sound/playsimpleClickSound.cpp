#include "game/sound/playsimpleClickSound.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace game {

void playsimpleClickSound::reflect(engine::ClassBuilder<playsimpleClickSound>& c) {
    c.operation("playSound", &playsimpleClickSound::playSound);
}

void playsimpleClickSound::Start() {
    const engine::Object* manager = world().findWithTag("SoundManager");
    Soundz = engine::refTo(manager ? manager->getComponent<SoundArray>() : nullptr);
}

void playsimpleClickSound::playSound() {
    Soundz->softButtonclickCLOSED();
}

}  // namespace game
