#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// The wardrobe preview's headwear: watches "Hats" every frame and shows the matching template on
// the preview's head point. A shown hat changes only after `getReady` has taken it off.
class UIHats : public engine::Component {
public:
    static constexpr std::int32_t kLastHat = 20;

    std::int32_t Hats = 0;
    std::vector<engine::Template> hats;  // by item value; entry 0 unused
    engine::Ref<engine::Object> spawnPoint1;
    bool spawned = false;

    void Update() override;
    void getReady();

    static void reflect(engine::ClassBuilder<UIHats>& c);
};

}  // namespace game
