/*
 * Adds one to the tundra judge's _totalOwls, the count behind challenge 8, when PassCounter
 * accepts a pass and the object's name is exactly "Owl(Clone)".
 */
#include "game/challenges/OwlBackpack.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/challenges/Tundrachallenge.hpp"

namespace game {

bool OwlBackpack::findJudge() {
    _TC = world().componentWithTag<Tundrachallenge>("LevelController");
    return hasJudge();
}

bool OwlBackpack::counts(const engine::Object& other) const {
    const std::string& name = other.name();
    return name == "Owl(Clone)";
}

void OwlBackpack::addPass() {
    _TC->_totalOwls += 1;
}

}  // namespace game
