#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Puts the icons of the two equipped sauces back into their slot holders when a scene opens.
class LoadPowerUp : public engine::Component {
public:
    // Indexed by sauce value; entry 0 is never placed.
    std::vector<engine::Template> loadpowerupButtons;
    engine::Ref<engine::Object> Slot1;
    engine::Ref<engine::Object> Slot2;
    std::int32_t s1 = 0;
    std::int32_t s2 = 0;

    static void reflect(engine::ClassBuilder<LoadPowerUp>& c);

    void Start() override;
};

}  // namespace game
