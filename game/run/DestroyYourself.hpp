#pragma once

#include "game/run/TimedRemoval.hpp"

namespace game {

// Removes its object 2 scaled seconds after it starts.
class DestroyYourself : public TimedRemoval {
public:
    DestroyYourself() : TimedRemoval(2.0f) {}
};

}  // namespace game
