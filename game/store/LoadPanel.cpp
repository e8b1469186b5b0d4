/*
 * Reads the stored item number of each inventory slot at start-up, instantiates the matching
 * button under that slot and marks the slot full. A number below 1 means no item, and valueAtSlot
 * is overwritten on each pass.
 */
#include "game/store/LoadPanel.hpp"

#include "engine/core/World.hpp"
#include "game/powerups/Inventory.hpp"
#include "game/state/Keys.hpp"

namespace game {

void LoadPanel::reflect(engine::ClassBuilder<LoadPanel>& c) {
    c.field("inventory", &LoadPanel::inventory)
        .required()
        .field("type", &LoadPanel::type)
        .required()
        .field("savename", &LoadPanel::savename)
        .field("valueAtSlot", &LoadPanel::valueAtSlot)
        .field("buttonsToPlace", &LoadPanel::buttonsToPlace)
        .required();
}

void LoadPanel::Start() {
    savename = "slot";
    for (std::size_t i = 0; i < inventory->size(); ++i) {
        valueAtSlot = keys::inventorySlot(type, static_cast<std::int32_t>(i)).read(world().prefs());
        if (valueAtSlot < 1) continue;
        engine::Object* slot = inventory->slot(i);
        const auto item = static_cast<std::size_t>(valueAtSlot);
        // An item needs a slot object and a button at its own index: with 5 entries, item 4 can be
        // placed but item 5 is skipped, and its slot is not marked full.
        if (slot == nullptr || item >= buttonsToPlace.size() || !buttonsToPlace[item]) continue;
        // A purchase made while this panel was still hidden has placed the button already.
        if (slot->transform().childCount() == 0)
            world().instantiate(*buttonsToPlace[item].get(), slot->transform());
        inventory->setFull(i, true);
    }
}

}  // namespace game
