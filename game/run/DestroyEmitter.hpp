#pragma once

#include "game/run/TimedRemoval.hpp"

namespace game {

// Removes its object 5 scaled seconds after it starts.
class DestroyEmitter : public TimedRemoval {
public:
    DestroyEmitter() : TimedRemoval(5.0f) {}
};

}  // namespace game
