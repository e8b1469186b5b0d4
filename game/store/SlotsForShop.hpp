#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class Inventory;

// On an inventory slot: the slot reads as free once it holds no button.
class SlotsForShop : public engine::Component {
public:
    engine::Ref<Inventory> inventory;
    std::int32_t i = 0;

    static void reflect(engine::ClassBuilder<SlotsForShop>& c);

    void Update() override;
};

}  // namespace game
