#include "game/powerups/SlotDropItem.hpp"

#include <vector>

#include "engine/core/World.hpp"
#include "game/powerups/PowerSlotKey.hpp"

namespace game {

void SlotDropItem::reflect(engine::ClassBuilder<SlotDropItem>& c) {
    c.operation("DropItem", &SlotDropItem::DropItem);
}

// Only this holder's own slot is emptied; the other slot keeps its sauce.
void SlotDropItem::DropItem() {
    std::vector<engine::Object*> icons;
    for (std::size_t k = 0; k < transform().childCount(); ++k) {
        icons.push_back(&transform().child(k).object());
    }
    for (engine::Object* icon : icons) world().destroy(*icon);
    if (const auto slot = PowerSlotKey::ofHolder(&object())) slot->write(world().prefs(), 0);
}

}  // namespace game
