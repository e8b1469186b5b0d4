#pragma once

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {
class Collider2D;
}

namespace game {

// A hazard that drifts left, removes itself past x = -13 and ends the run when it touches the
// character.
class ObstacleControl : public engine::Component {
public:
    static constexpr float kLeftEdge = -13.0f;

    float moveSpeed = -5.0f;

    static void reflect(engine::ClassBuilder<ObstacleControl>& c);

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
