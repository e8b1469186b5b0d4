/*
 * Resets one category of stored store state in two passes. clearEmOut first writes 0 to each
 * inventory slot, counted by the inventory's size, then clearSoldPositions searches the stored
 * entries themselves for the category's sold positions and blanks them. Both passes build their
 * keys from type, so it must name the category exactly.
 */
#include "game/store/clearslotprefs.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/World.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/powerups/Inventory.hpp"
#include "game/state/Keys.hpp"

namespace game {

void clearslotprefs::reflect(engine::ClassBuilder<clearslotprefs>& c) {
    c.field("inventory", &clearslotprefs::inventory)
        .required()
        .field("type", &clearslotprefs::type)
        .required()
        .field("savename", &clearslotprefs::savename)
        .operation("clearEmOut", &clearslotprefs::clearEmOut);
}

void clearslotprefs::Start() {
    savename = "slot";
}

void clearslotprefs::clearEmOut() {
    for (std::size_t i = 0; i < inventory->size(); ++i) {
        keys::inventorySlot(type, static_cast<std::int32_t>(i)).write(world().prefs(), 0);
    }
    clearSoldPositions();
}

// Every stored position of the category, whatever the length of the page that sold it.
void clearslotprefs::clearSoldPositions() {
    engine::Prefs& prefs = world().prefs();
    const std::string stem = type + "element";
    for (const auto& [key, value] : prefs.entries()) {
        // A key equal to the stem is skipped too, so position below is never empty; all_of would
        // accept an empty one.
        if (key.size() <= stem.size() || key.compare(0, stem.size(), stem) != 0) continue;
        const std::string position = key.substr(stem.size());
        // With type "Hats" the stem is "Hatselement": "Hatselement12" leaves "12" and is blanked,
        // while "Hatselementx" is kept. The lambda takes unsigned char because isdigit is
        // undefined for negative values.
        const bool decimal = std::all_of(position.begin(), position.end(),
                                         [](unsigned char ch) { return std::isdigit(ch) != 0; });
        // The key comes from the entries being walked, so this replaces a value and adds no key.
        if (decimal) prefs.setString(key, "");
    }
}

}  // namespace game
