/*
 * Credits the garden judge's _totalBJs, the tally behind challenge 8, for objects with the exact
 * name of a blue jay clone.
 */
#include "game/challenges/BlueJayBackPack.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/challenges/GardenChallenge.hpp"

namespace game {

bool BlueJayBackPack::findJudge() {
    _gardenC = world().componentWithTag<GardenChallenge>("LevelController");
    return hasJudge();
}

bool BlueJayBackPack::counts(const engine::Object& other) const {
    const std::string& name = other.name();
    return name == "BlueJay(Clone)";
}

// Needs _gardenC set, so findJudge must have succeeded first.
void BlueJayBackPack::addPass() {
    _gardenC->_totalBJs += 1;
}

}  // namespace game
