/*
 * Finds the garden judge and adds one to _totalRobins for an object named exactly "Robin(Clone)",
 * so its passes and RobinBackpack's form one sum.
 */
#include "game/challenges/RobinShoe.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/challenges/GardenChallenge.hpp"

namespace game {

bool RobinShoe::findJudge() {
    _gardenC = world().componentWithTag<GardenChallenge>("LevelController");
    return hasJudge();
}

bool RobinShoe::counts(const engine::Object& other) const {
    const std::string& name = other.name();
    return name == "Robin(Clone)";
}

void RobinShoe::addPass() {
    _gardenC->_totalRobins += 1;
}

}  // namespace game
