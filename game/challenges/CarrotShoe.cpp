/*
 * Feeds the garden judge's _totalCarrots, one tally that challenges 9 and 18 share; the shirt that
 * 18 asks for is checked there, not here.
 */
#include "game/challenges/CarrotShoe.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/challenges/GardenChallenge.hpp"

namespace game {

bool CarrotShoe::findJudge() {
    _gardenC = world().componentWithTag<GardenChallenge>("LevelController");
    return hasJudge();
}

bool CarrotShoe::counts(const engine::Object& other) const {
    const std::string& name = other.name();
    return name == "Carrot(Clone)";
}

void CarrotShoe::addPass() {
    _gardenC->_totalCarrots += 1;
}

}  // namespace game
