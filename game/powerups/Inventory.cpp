/*
 * Tracks which slots are taken, counting a slot without a flag as free.
 */
#include "game/powerups/Inventory.hpp"

namespace game {

void Inventory::reflect(engine::ClassBuilder<Inventory>& c) {
    c.field("isFull", &Inventory::isFull).field("slots", &Inventory::slots);
}

void Inventory::Awake() {
    if (isFull.size() < slots.size()) isFull.resize(slots.size(), false);
}

void Inventory::setFull(std::size_t k, bool value) {
    // Writing slot 4 with three flags grows the list to five, and slot 3 starts empty.
    if (k >= isFull.size()) isFull.resize(k + 1, false);
    isFull[k] = value;
}

std::optional<std::size_t> Inventory::firstFree() const {
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (!full(k)) return k;
    }
    return std::nullopt;
}

}  // namespace game
