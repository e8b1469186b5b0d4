#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class Inventory;

// One slot holder of the pickup inventory (given by the scene that places it): it reads as free
// again once its item button is gone,
// and can drop its items back into the world.
class Slot : public engine::Component {
public:
    engine::Ref<Inventory> inventory;
    std::int32_t i = 0;

    static void reflect(engine::ClassBuilder<Slot>& c);

    void Update() override;
    void DropItem();
};

}  // namespace game
