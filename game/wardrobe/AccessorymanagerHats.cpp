/*
 * Reads the stored headwear value once, in Start, and attaches the matching template to the head
 * point.
 */
#include "game/wardrobe/AccessorymanagerHats.hpp"

#include "engine/core/World.hpp"
#include "game/state/Keys.hpp"
#include "game/wardrobe/WornItem.hpp"

namespace game {

void AccessorymanagerHats::reflect(engine::ClassBuilder<AccessorymanagerHats>& c) {
    c.field("hats", &AccessorymanagerHats::hats)
        .field("spawnPoint1", &AccessorymanagerHats::spawnPoint1)
        .required();
}

void AccessorymanagerHats::Start() {
    Hats = keys::Hats.read(world().prefs());
    // Values 1 to 20 go on to index the list directly; 0, a negative value or 21 leaves the head
    // bare.
    if (Hats < 1 || Hats > kLastHat) return;
    WornItem::attach(world(), hats, Hats, spawnPoint1);
}

}  // namespace game
