/*
 * Finds the garden judge and adds one to its _totalRobins for an object named exactly
 * "Robin(Clone)", the same field that RobinShoe adds to.
 */
#include "game/challenges/RobinBackpack.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/challenges/GardenChallenge.hpp"

namespace game {

bool RobinBackpack::findJudge() {
    _gardenC = world().componentWithTag<GardenChallenge>("LevelController");
    return hasJudge();
}

bool RobinBackpack::counts(const engine::Object& other) const {
    const std::string& name = other.name();
    return name == "Robin(Clone)";
}

void RobinBackpack::addPass() {
    _gardenC->_totalRobins += 1;
}

}  // namespace game
