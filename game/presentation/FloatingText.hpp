#pragma once

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Rises by scaled time and removes its object once it is above the top of the canvas.
class FloatingText : public engine::Component {
public:
    float moveSpeed = 25.0f;

    void Update() override;

    static void reflect(engine::ClassBuilder<FloatingText>& c);
};

}  // namespace game
