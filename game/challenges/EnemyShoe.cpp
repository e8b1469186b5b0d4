/*
 * Applies the same tag test as EnemyBackpack but raises _totalEnemies2, which keeps the two
 * counters' tallies apart in the tundra judge.
 */
#include "game/challenges/EnemyShoe.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/challenges/Tundrachallenge.hpp"

namespace game {

bool EnemyShoe::findJudge() {
    _TC = world().componentWithTag<Tundrachallenge>("LevelController");
    return hasJudge();
}

bool EnemyShoe::counts(const engine::Object& other) const {
    return other.tag() == "Enemy";
}

void EnemyShoe::addPass() {
    _TC->_totalEnemies2 += 1;
}

}  // namespace game
