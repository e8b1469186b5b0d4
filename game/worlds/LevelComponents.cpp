/*
 * Adds nine component types for levels, menus and loading to the engine registry, each under a
 * string spelled like its class. Changing a string changes the registered name without touching
 * the type, and renaming a class does not change its string.
 */
#include "game/worlds/LevelComponents.hpp"

#include "engine/reflect/Registry.hpp"
#include "game/worlds/GOTOMenu.hpp"
#include "game/worlds/GoalPostControl.hpp"
#include "game/worlds/LevelController.hpp"
#include "game/worlds/LevelSelector.hpp"
#include "game/worlds/LockUnlockLevels.hpp"
#include "game/worlds/MenuController.hpp"
#include "game/worlds/Warpcontroller.hpp"
#include "game/worlds/gobacktomenu.hpp"
#include "game/worlds/loadingscene.hpp"

namespace game {

void registerLevelComponents(engine::Registry& registry) {
    registry.add<LevelController>("LevelController");
    registry.add<GoalPostControl>("GoalPostControl");
    registry.add<LevelSelector>("LevelSelector");
    registry.add<Warpcontroller>("Warpcontroller");
    registry.add<LockUnlockLevels>("LockUnlockLevels");
    registry.add<MenuController>("MenuController");
    registry.add<loadingscene>("loadingscene");
    registry.add<GOTOMenu>("GOTOMenu");
    registry.add<gobacktomenu>("gobacktomenu");
}

}  // namespace game
