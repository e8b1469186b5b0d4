#pragma once

#include "game/run/ObstacleControl.hpp"

namespace game {

// The same hazard as ObstacleControl, under the name some hazard templates carry.
class AltObstacle : public ObstacleControl {};

}  // namespace game
