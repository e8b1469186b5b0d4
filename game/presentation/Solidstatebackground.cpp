#include "game/presentation/Solidstatebackground.hpp"

#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "game/sound/justclick.hpp"

namespace game {

void Solidstatebackground::Start() {
    cm = engine::refTo(getComponent<engine::Camera>());
    if (engine::Object* sound = world().findWithTag("SoundManager")) {
        Soundz = engine::refTo(sound->getComponent<justclick>());
    }
    Bground = world().prefs().getInt("Bground");
    world().prefs().setInt("Bground", 1);
}

void Solidstatebackground::Update() {
    Bground = world().prefs().getInt("Bground");
    if (Bground == 1) {
        if (engine::Camera* camera = cm.get()) camera->backgroundColor = color1;
    }
}

void Solidstatebackground::reflect(engine::ClassBuilder<Solidstatebackground>& c) {
    c.field("color1", &Solidstatebackground::color1);
}

}  // namespace game
