/*
 * Turns a slot holder, or the parent of an icon, into the saved integer key of its equipment slot
 * by comparing tags, with an empty optional when nothing matches.
 */
#include "game/powerups/PowerSlotKey.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "game/state/Keys.hpp"

namespace game {

std::optional<IntKey> PowerSlotKey::ofHolder(const engine::Object* holder) {
    if (holder == nullptr) return std::nullopt;
    if (holder->compareTag("Slot1")) return keys::equipslot1;
    if (holder->compareTag("Slot2")) return keys::equipslot2;
    return std::nullopt;
}

std::optional<IntKey> PowerSlotKey::ofIcon(const engine::Object& icon) {
    const engine::Transform* parent = icon.transform().parent();
    // An icon without a parent passes null on, which ofHolder answers with nullopt, so callers
    // have a single empty case to handle.
    return ofHolder(parent != nullptr ? &parent->object() : nullptr);
}

}  // namespace game
