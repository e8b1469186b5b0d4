#include "game/worlds/LevelComponents.hpp"

#include "engine/reflect/Registry.hpp"
#include "game/worlds/GoalPostControl.hpp"
#include "game/worlds/LevelController.hpp"

namespace game {

void registerLevelComponents(engine::Registry& registry) {
    registry.add<LevelController>("LevelController");
    registry.add<GoalPostControl>("GoalPostControl");
}

}  // namespace game
