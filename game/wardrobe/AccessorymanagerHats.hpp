#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Puts the worn headwear ("Hats" 1 to 20) on the character's head point when a play scene starts.
class AccessorymanagerHats : public engine::Component {
public:
    static constexpr std::int32_t kLastHat = 20;

    std::int32_t Hats = 0;
    std::vector<engine::Template> hats;  // by item value; entry 0 unused
    engine::Ref<engine::Object> spawnPoint1;

    void Start() override;

    static void reflect(engine::ClassBuilder<AccessorymanagerHats>& c);
};

}  // namespace game
