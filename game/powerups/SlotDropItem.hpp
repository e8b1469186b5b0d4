#pragma once

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// On a power-up slot holder: empties that slot, icon and key.
class SlotDropItem : public engine::Component {
public:
    static void reflect(engine::ClassBuilder<SlotDropItem>& c);

    void DropItem();
};

}  // namespace game
