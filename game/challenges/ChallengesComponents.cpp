/*
 * Registers the eighteen component types of the challenges: five for the boards, then the two
 * judges, then the eleven counters of passed enemies and vegetables. Each type is bound to a
 * string name that the registry receives along with the class.
 */
#include "game/challenges/ChallengesComponents.hpp"

#include "engine/reflect/Registry.hpp"
#include "game/challenges/BearShoe.hpp"
#include "game/challenges/BeetShoe.hpp"
#include "game/challenges/BirdShoe.hpp"
#include "game/challenges/BlueJayBackPack.hpp"
#include "game/challenges/BonusButton.hpp"
#include "game/challenges/CarrotShoe.hpp"
#include "game/challenges/ChallengeDoneMark.hpp"
#include "game/challenges/ChallengesCanvasController.hpp"
#include "game/challenges/EnemyBackpack.hpp"
#include "game/challenges/EnemyShoe.hpp"
#include "game/challenges/GardenChallenge.hpp"
#include "game/challenges/OwlBackpack.hpp"
#include "game/challenges/OwlShoe.hpp"
#include "game/challenges/RobinBackpack.hpp"
#include "game/challenges/RobinShoe.hpp"
#include "game/challenges/SetResetChalleng.hpp"
#include "game/challenges/Tundrachallenge.hpp"
#include "game/challenges/worldchallenges.hpp"

namespace game {

// The strings repeat the class names letter for letter, SetResetChalleng and the lower-case
// worldchallenges included. Correcting a spelling here would register the type under a different
// name.
void registerChallengesComponents(engine::Registry& registry) {
    registry.add<ChallengesCanvasController>("ChallengesCanvasController");
    registry.add<worldchallenges>("worldchallenges");
    registry.add<BonusButton>("BonusButton");
    registry.add<SetResetChalleng>("SetResetChalleng");
    registry.add<ChallengeDoneMark>("ChallengeDoneMark");
    // From here to the end the entries are those of registerChallengeJudges, in the same order; a
    // new counter belongs in both.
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
