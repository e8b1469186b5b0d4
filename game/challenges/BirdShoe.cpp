/*
 * Tallies owls and plovers together in the tundra judge's _totalBirds, comparing the full object
 * name, so a name with another ending is not counted.
 */
#include "game/challenges/BirdShoe.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/challenges/Tundrachallenge.hpp"

namespace game {

bool BirdShoe::findJudge() {
    _TC = world().componentWithTag<Tundrachallenge>("LevelController");
    return hasJudge();
}

bool BirdShoe::counts(const engine::Object& other) const {
    const std::string& name = other.name();
    return name == "Owl(Clone)" || name == "Plover(Clone)";
}

void BirdShoe::addPass() {
    _TC->_totalBirds += 1;
}

}  // namespace game
