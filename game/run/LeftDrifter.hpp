#pragma once

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Drifts left at `moveSpeed` world units per scaled second and removes its object once it is
// past the left edge of the play field: the body the hazards, the coins and the finish line
// share. Each keeps its own class name for scene data and adds its own contact.
class LeftDrifter : public engine::Component {
public:
    static constexpr float kLeftEdge = -13.0f;

    float moveSpeed = -5.0f;

    template <class T>
    static void reflect(engine::ClassBuilder<T>& c) {
        c.field("moveSpeed", static_cast<float T::*>(&LeftDrifter::moveSpeed));
    }

    void Update() override;
};

}  // namespace game
