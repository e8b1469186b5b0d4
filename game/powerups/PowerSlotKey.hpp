#pragma once

#include <optional>

#include "game/state/StoreKey.hpp"

namespace engine {
class Object;
}  // namespace engine

namespace game {

// Which equipment slot a power-up slot holder stands for, told by its tag: "Slot1" is the key
// "equipslot1", "Slot2" "equipslot2"; any other holder has no slot.
class PowerSlotKey {
public:
    static std::optional<IntKey> ofHolder(const engine::Object* holder);
    // The holder an icon sits in is its parent.
    static std::optional<IntKey> ofIcon(const engine::Object& icon);
};

}  // namespace game
