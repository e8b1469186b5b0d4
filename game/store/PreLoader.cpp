/*
 * Marks a slot full at start-up when its stored item number is above 0. It reads the same keys as
 * LoadPanel but creates no button; slots with 0 or less are left as they are.
 */
#include "game/store/PreLoader.hpp"

#include "engine/core/World.hpp"
#include "game/powerups/Inventory.hpp"
#include "game/state/Keys.hpp"

namespace game {

void PreLoader::reflect(engine::ClassBuilder<PreLoader>& c) {
    c.field("inventory", &PreLoader::inventory)
        .required()
        .field("type", &PreLoader::type)
        .required()
        .field("savename", &PreLoader::savename)
        .field("valueAtSlot", &PreLoader::valueAtSlot);
}

void PreLoader::Start() {
    savename = "slot";
    for (std::size_t i = 0; i < inventory->size(); ++i) {
        valueAtSlot = keys::inventorySlot(type, static_cast<std::int32_t>(i)).read(world().prefs());
        if (valueAtSlot > 0) inventory->setFull(i, true);
    }
}

}  // namespace game
