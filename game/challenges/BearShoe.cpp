/*
 * Supplies PassCounter with the tundra judge from the LevelController tag, the two exact clone
 * names that match a bear, and the total that a pass raises.
 */
#include "game/challenges/BearShoe.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/challenges/Tundrachallenge.hpp"

namespace game {

bool BearShoe::findJudge() {
    _TC = world().componentWithTag<Tundrachallenge>("LevelController");
    return hasJudge();
}

bool BearShoe::counts(const engine::Object& other) const {
    const std::string& name = other.name();
    return name == "PolarBear(Clone)" || name == "PBAngry(Clone)";
}

void BearShoe::addPass() {
    _TC->_totalBears += 1;
}

}  // namespace game
