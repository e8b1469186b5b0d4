#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/Button.hpp"

namespace game {

// Holds the advertisement panels and their two answer buttons, all hidden when the scene starts.
class AdSpawner : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> adPanels;
    engine::Ref<engine::Button> Yes;
    engine::Ref<engine::Button> No;

    void Start() override;

    static void reflect(engine::ClassBuilder<AdSpawner>& c);
};

}  // namespace game
