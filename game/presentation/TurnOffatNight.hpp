#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

// Tints its own renderer by the stored time of day.
class TurnOffatNight : public engine::Component {
public:
    int timeofday = 0;
    engine::Ref<engine::SpriteRenderer> rend;
    engine::Color colorToTurnTo{1.0f, 1.0f, 1.0f, 1.0f};

    void Start() override;
    void Update() override;

    static void reflect(engine::ClassBuilder<TurnOffatNight>& c);
};

}  // namespace game
