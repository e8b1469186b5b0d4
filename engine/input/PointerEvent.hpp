#pragma once

#include "engine/core/Math.hpp"

namespace engine {

// One pointer happening in canvas units (1920x1080, origin bottom-left, y up). Pointer 0 is the
// mouse; each touch finger has its own id for as long as it stays down.
struct PointerEvent {
    enum class Type { Down, Move, Up, Scroll };

    Type type = Type::Down;
    int pointerId = 0;
    Vec2 position;
    // Scroll only: wheel steps, x to the right and y away from the player.
    Vec2 scrollDelta;
};

}  // namespace engine
