/*
 * Registers the two challenge judges and the eleven pass counters that feed them, each under a
 * string name. The same thirteen pairs stand in registerChallengesComponents, so a type added to
 * or renamed in one list has to be changed in the other to keep them equal.
 */
#include "game/challenges/ChallengeJudges.hpp"

#include "engine/reflect/Registry.hpp"
#include "game/challenges/BearShoe.hpp"
#include "game/challenges/BeetShoe.hpp"
#include "game/challenges/BirdShoe.hpp"
#include "game/challenges/BlueJayBackPack.hpp"
#include "game/challenges/CarrotShoe.hpp"
#include "game/challenges/EnemyBackpack.hpp"
#include "game/challenges/EnemyShoe.hpp"
#include "game/challenges/GardenChallenge.hpp"
#include "game/challenges/OwlBackpack.hpp"
#include "game/challenges/OwlShoe.hpp"
#include "game/challenges/RobinBackpack.hpp"
#include "game/challenges/RobinShoe.hpp"
#include "game/challenges/Tundrachallenge.hpp"

namespace game {

// The strings are separate from the C++ names: renaming a class leaves its registered name as it
// was until the string is edited too.
void registerChallengeJudges(engine::Registry& registry) {
    registry.add<GardenChallenge>("GardenChallenge");
    registry.add<Tundrachallenge>("Tundrachallenge");
    registry.add<CarrotShoe>("CarrotShoe");
    registry.add<BeetShoe>("BeetShoe");
    registry.add<RobinShoe>("RobinShoe");
    registry.add<BlueJayBackPack>("BlueJayBackPack");
    registry.add<RobinBackpack>("RobinBackpack");
    registry.add<BearShoe>("BearShoe");
    registry.add<BirdShoe>("BirdShoe");
    registry.add<OwlShoe>("OwlShoe");
    registry.add<OwlBackpack>("OwlBackpack");
    registry.add<EnemyShoe>("EnemyShoe");
    registry.add<EnemyBackpack>("EnemyBackpack");
}

}  // namespace game
