/*
 * Checks one sauce's stock once, at start-up; at zero or below it destroys the icon's object and
 * writes 0 to the slot's key.
 */
#include "game/powerups/DestroyMe.hpp"

#include "engine/core/World.hpp"
#include "game/powerups/PowerSlotKey.hpp"

namespace game {

void DestroyMe::reflect(engine::ClassBuilder<DestroyMe>& c) {
    c.field("nameOfPowerup", &DestroyMe::nameOfPowerup)
        .required()
        .field("redbot", &DestroyMe::redbot)
        .field("mySlot", &DestroyMe::mySlot);
}

void DestroyMe::Start() {
    // A slot found from the icon replaces the scene's `mySlot`, which otherwise stands.
    if (const auto slot = PowerSlotKey::ofIcon(object())) mySlot = slot->name();
    redbot = IntKey(nameOfPowerup).read(world().prefs());
    if (redbot > 0) return;
    world().destroy(object());
    if (!mySlot.empty()) IntKey(mySlot).write(world().prefs(), 0);
}

}  // namespace game
