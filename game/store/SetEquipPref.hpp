#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// A sauce's "equip" button on the store's power-up page: picks that sauce for the equip panel.
class SetEquipPref : public engine::Component {
public:
    std::int32_t setitto = 0;
    std::int32_t view = 0;

    static void reflect(engine::ClassBuilder<SetEquipPref>& c);

    void Update() override;
    void setthatPref();
};

}  // namespace game
