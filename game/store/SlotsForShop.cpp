/*
 * Clears the full mark of inventory slot i on each frame in which this object has no children.
 */
#include "game/store/SlotsForShop.hpp"

#include "engine/core/Transform.hpp"
#include "game/powerups/Inventory.hpp"

namespace game {

void SlotsForShop::reflect(engine::ClassBuilder<SlotsForShop>& c) {
    c.field("inventory", &SlotsForShop::inventory).required().field("i", &SlotsForShop::i);
}

void SlotsForShop::Update() {
    // A negative i is ruled out before the cast, which would turn -1 into a huge index.
    if (transform().childCount() == 0 && i >= 0)
        inventory->setFull(static_cast<std::size_t>(i), false);
}

}  // namespace game
