/*
 * Marks its inventory slot free in each frame in which it has no children, and on DropItem spawns
 * and then destroys each child. Dropping does not touch the inventory itself; Update does so once
 * the children are gone.
 */
#include "game/powerups/Slot.hpp"

#include <vector>

#include "engine/core/World.hpp"
#include "game/powerups/Inventory.hpp"
#include "game/powerups/Spawn.hpp"

namespace game {

void Slot::reflect(engine::ClassBuilder<Slot>& c) {
    c.field("inventory", &Slot::inventory)
        .field("i", &Slot::i)
        .operation("DropItem", &Slot::DropItem);
}

void Slot::Update() {
    // The sign test must come before the cast, which would turn -1 into a huge index.
    if (inventory && transform().childCount() == 0 && i >= 0)
        inventory->setFull(static_cast<std::size_t>(i), false);
}

void Slot::DropItem() {
    // Collecting the children first keeps the loop independent of changes that destroying makes to
    // the child list.
    std::vector<engine::Object*> items;
    for (std::size_t k = 0; k < transform().childCount(); ++k) {
        items.push_back(&transform().child(k).object());
    }
    for (engine::Object* item : items) {
        // Spawning comes first because the Spawn component belongs to the item about to be
        // destroyed.
        if (auto* spawn = item->getComponent<Spawn>()) spawn->SpawnDroppedItem();
        world().destroy(*item);
    }
}

}  // namespace game
