/*
 * Takes the headwear off by storing 0 under the Hats key; UIHats reads that key every frame and
 * removes its shown hat on 0, so no preview call is needed here.
 */
#include "game/wardrobe/HatMenuController.hpp"

#include "engine/core/World.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/state/Keys.hpp"

namespace game {

void HatMenuController::reflect(engine::ClassBuilder<HatMenuController>& c) {
    c.operation("hatsOff", &HatMenuController::hatsOff);
}

void HatMenuController::Start() {
    Soundz = world().componentWithTag<SoundArray>("SoundManager");
}

void HatMenuController::hatsOff() {
    keys::Hats.write(world().prefs(), 0);
    if (SoundArray* sounds = Soundz.get()) sounds->softButtonclickCLOSED();
}

}  // namespace game
