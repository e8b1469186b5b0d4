/*
 * Matches by the tag "Enemy" instead of by name, so different kinds of enemy share the tundra
 * judge's _totalEnemies.
 */
#include "game/challenges/EnemyBackpack.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/challenges/Tundrachallenge.hpp"

namespace game {

bool EnemyBackpack::findJudge() {
    _TC = world().componentWithTag<Tundrachallenge>("LevelController");
    return hasJudge();
}

bool EnemyBackpack::counts(const engine::Object& other) const {
    return other.tag() == "Enemy";
}

void EnemyBackpack::addPass() {
    _TC->_totalEnemies += 1;
}

}  // namespace game
