/*
 * Stores setitto as the equipped power-up when setthatPref runs, while Update copies the stored
 * value into view every frame, so view also follows changes made elsewhere.
 */
#include "game/store/SetEquipPref.hpp"

#include "engine/core/World.hpp"
#include "game/state/Keys.hpp"

namespace game {

void SetEquipPref::reflect(engine::ClassBuilder<SetEquipPref>& c) {
    c.field("setitto", &SetEquipPref::setitto)
        .field("view", &SetEquipPref::view)
        .operation("setthatPref", &SetEquipPref::setthatPref);
}

void SetEquipPref::Update() {
    view = keys::EquipPowerUP.read(world().prefs());
}

void SetEquipPref::setthatPref() {
    keys::EquipPowerUP.write(world().prefs(), setitto);
}

}  // namespace game
