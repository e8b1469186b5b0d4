/*
 * Registers the run's component classes with the reflection registry, one add call per class, each
 * under a string equal to its C++ class name.
 */
#include "game/run/RunComponents.hpp"

#include "engine/reflect/Registry.hpp"
#include "game/run/AdboardControl.hpp"
#include "game/run/AltObstacle.hpp"
#include "game/run/BetterJump.hpp"
#include "game/run/DestroyEmitter.hpp"
#include "game/run/DestroyYourself.hpp"
#include "game/run/DinoControl.hpp"
#include "game/run/Dinopoweredup.hpp"
#include "game/run/FirstRunHint.hpp"
#include "game/run/GameControl.hpp"
#include "game/run/MoveLeftCycle.hpp"
#include "game/run/ObstacleControl.hpp"
#include "game/run/RewardControl.hpp"
#include "game/run/SpeedBehavior.hpp"
#include "game/run/SweetChildoMine.hpp"
#include "game/run/movetheGrot.hpp"

namespace game {

// The names are separate literals, so renaming a class in C++ leaves its registered name alone
// until the string is changed too. The shared bases LeftDrifter and TimedRemoval are not added
// here.
void registerRunComponents(engine::Registry& registry) {
    registry.add<GameControl>("GameControl");
    registry.add<DinoControl>("DinoControl");
    registry.add<BetterJump>("BetterJump");
    registry.add<Dinopoweredup>("Dinopoweredup");
    // ObstacleControl declares no reflect of its own and inherits LeftDrifter's template, which
    // casts the member pointer so that moveSpeed becomes a field of the derived class.
    registry.add<ObstacleControl>("ObstacleControl");
    registry.add<AltObstacle>("AltObstacle");
    registry.add<AdboardControl>("AdboardControl");
    registry.add<RewardControl>("RewardControl");
    registry.add<MoveLeftCycle>("MoveLeftCycle");
    registry.add<SpeedBehavior>("SpeedBehavior");
    registry.add<movetheGrot>("movetheGrot");
    registry.add<SweetChildoMine>("SweetChildoMine");
    registry.add<DestroyYourself>("DestroyYourself");
    registry.add<DestroyEmitter>("DestroyEmitter");
    registry.add<FirstRunHint>("FirstRunHint");
}

}  // namespace game
