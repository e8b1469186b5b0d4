/*
 * Adds one to _totalOwls2 for an object named exactly "Owl(Clone)"; Tundrachallenge::Start()
 * zeroes that count and challenge 12 reads it.
 */
#include "game/challenges/OwlShoe.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/challenges/Tundrachallenge.hpp"

namespace game {

bool OwlShoe::findJudge() {
    _TC = world().componentWithTag<Tundrachallenge>("LevelController");
    return hasJudge();
}

bool OwlShoe::counts(const engine::Object& other) const {
    const std::string& name = other.name();
    return name == "Owl(Clone)";
}

void OwlShoe::addPass() {
    _TC->_totalOwls2 += 1;
}

}  // namespace game
