/*
 * Reads both saved slot numbers once and has EquipPowerUp::placeIcon() show the positive ones.
 */
#include "game/powerups/LoadPowerUp.hpp"

#include "engine/core/World.hpp"
#include "game/powerups/EquipPowerUp.hpp"
#include "game/state/Keys.hpp"

namespace game {

void LoadPowerUp::reflect(engine::ClassBuilder<LoadPowerUp>& c) {
    c.field("loadpowerupButtons", &LoadPowerUp::loadpowerupButtons)
        .required()
        .field("Slot1", &LoadPowerUp::Slot1)
        .required()
        .field("Slot2", &LoadPowerUp::Slot2)
        .required()
        .field("s1", &LoadPowerUp::s1)
        .field("s2", &LoadPowerUp::s2);
}

void LoadPowerUp::Start() {
    s1 = keys::equipslot1.read(world().prefs());
    s2 = keys::equipslot2.read(world().prefs());
    // With 0 saved the call is skipped, so the holder keeps what it has; placeIcon() would have
    // emptied it.
    if (s1 > 0) EquipPowerUp::placeIcon(world(), *Slot1, loadpowerupButtons, s1);
    if (s2 > 0) EquipPowerUp::placeIcon(world(), *Slot2, loadpowerupButtons, s2);
}

}  // namespace game
