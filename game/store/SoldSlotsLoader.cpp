/*
 * Reads the sold name stored for each position at start-up, asks the page's markerFor for a marker
 * entry and instantiates that marker there; the length of itemnames sets how many positions are
 * read.
 */
#include "game/store/SoldSlotsLoader.hpp"

#include "engine/core/World.hpp"
#include "game/powerups/Inventory.hpp"
#include "game/state/Keys.hpp"

namespace game {

void SoldSlotsLoader::Start() {
    for (std::size_t i = 0; i < itemnames.size(); ++i) {
        nameatSlot = keys::soldElement(myname, static_cast<std::int32_t>(i)).read(world().prefs());
        itemnames[i] = nameatSlot;
        const auto marker = markerFor(nameatSlot);
        if (!marker || *marker >= soldbuttons.size() || !soldbuttons[*marker]) continue;
        engine::Object* position = inventory->slot(i);
        if (position == nullptr) continue;
        world().instantiate(*soldbuttons[*marker].get(), position->transform());
    }
}

}  // namespace game
