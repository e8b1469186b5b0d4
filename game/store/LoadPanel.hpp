#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

class Inventory;

// Puts the bought items' buttons of one category back into their inventory slots.
class LoadPanel : public engine::Component {
public:
    engine::Ref<Inventory> inventory;
    std::string type;
    std::string savename;
    std::int32_t valueAtSlot = 0;
    // Indexed by item number; entry 0 is never placed.
    std::vector<engine::Template> buttonsToPlace;

    static void reflect(engine::ClassBuilder<LoadPanel>& c);

    void Start() override;
};

}  // namespace game
