/*
 * Raises two garden totals per beet: GardenChallenge starts _totalBeets at 0 for challenge 11 and
 * loads _totalBeets2 from a saved key for challenge 17.
 */
#include "game/challenges/BeetShoe.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/challenges/GardenChallenge.hpp"

namespace game {

bool BeetShoe::findJudge() {
    _gardenC = world().componentWithTag<GardenChallenge>("LevelController");
    return hasJudge();
}

bool BeetShoe::counts(const engine::Object& other) const {
    const std::string& name = other.name();
    return name == "Beet(Clone)";
}

void BeetShoe::addPass() {
    _gardenC->_totalBeets += 1;
    _gardenC->_totalBeets2 += 1;
}

}  // namespace game
