#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Template.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// The wardrobe preview's top: watches "Shirts" every frame and shows the body piece and sleeve of
// the matching entry on the preview's body and arm points, changing only once emptied.
class UIJackets : public engine::Component {
public:
    static constexpr std::int32_t kLastJacket = 11;

    std::int32_t _jackets = 0;
    std::vector<engine::Template> Jackets;
    std::vector<engine::Template> Arms;  // the sleeves, same entries
    engine::Ref<engine::Object> spawnPoint;
    engine::Ref<engine::Object> armSpawnPoint;
    bool spawned = false;

    void Update() override;
    void getReady();

    static void reflect(engine::ClassBuilder<UIJackets>& c);
};

}  // namespace game
