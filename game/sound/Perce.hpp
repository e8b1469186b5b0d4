#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/Slider.hpp"

namespace game {

// Keeps a slider showing the shared music volume.
class Perce : public engine::Component {
public:
    engine::Ref<engine::Slider> volumeadjuster;

    static void reflect(engine::ClassBuilder<Perce>& c);

    void Update() override;
};

}  // namespace game
