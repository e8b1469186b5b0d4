/*
 * Moves an item from the world into the Inventory found by the "Player" tag, then destroys its own
 * object.
 */
#include "game/powerups/Pickup.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/powerups/Inventory.hpp"

namespace game {

void Pickup::reflect(engine::ClassBuilder<Pickup>& c) {
    c.field("itemButton", &Pickup::itemButton).required();
}

void Pickup::Start() {
    inventory = world().componentWithTag<Inventory>("Player");
}

void Pickup::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.object().compareTag("Player") || !inventory) return;
    const auto free = inventory->firstFree();
    if (!free) return;
    engine::Object* holder = inventory->slot(*free);
    // Tested before the flag is set, so a missing holder or template leaves both slot and item
    // unchanged.
    if (holder == nullptr || !itemButton) return;
    inventory->setFull(*free, true);
    world().instantiate(*itemButton.get(), holder->transform());
    world().destroy(object());
}

}  // namespace game
