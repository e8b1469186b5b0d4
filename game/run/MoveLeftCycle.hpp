#pragma once

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Scenery that scrolls and, once past the left way point, jumps back to the right one.
class MoveLeftCycle : public engine::Component {
public:
    float moveSpeed = 5.0f;
    float leftWayPointX = -8.0f;
    float rightWayPointX = 8.0f;

    static void reflect(engine::ClassBuilder<MoveLeftCycle>& c);

    void Update() override;
};

}  // namespace game
