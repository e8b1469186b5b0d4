#pragma once

#include "game/run/LeftDrifter.hpp"

namespace engine {
class Collider2D;
}

namespace game {

// A hazard that drifts left, removes itself past x = -13 and ends the run when it touches the
// character.
class ObstacleControl : public LeftDrifter {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
