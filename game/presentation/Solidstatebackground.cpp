/*
 * Resets the stored sky to 1 at start, then rereads it on each update and paints the camera with
 * color1 while it is 1. Another stored value leaves the background as it is.
 */
#include "game/presentation/Solidstatebackground.hpp"

#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "game/sound/justclick.hpp"
#include "game/state/Keys.hpp"

namespace game {

void Solidstatebackground::Start() {
    cm = engine::refTo(getComponent<engine::Camera>());
    Soundz = world().componentWithTag<justclick>("SoundManager");
    // Read before the reset, so the field holds the previous sky until the first update.
    Bground = keys::Bground.read(world().prefs());
    keys::Bground.write(world().prefs(), 1);
}

void Solidstatebackground::Update() {
    Bground = keys::Bground.read(world().prefs());
    if (Bground == 1) {
        if (engine::Camera* camera = cm.get()) camera->backgroundColor = color1;
    }
}

void Solidstatebackground::reflect(engine::ClassBuilder<Solidstatebackground>& c) {
    c.field("color1", &Solidstatebackground::color1);
}

}  // namespace game
