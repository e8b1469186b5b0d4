/*
 * Adds the wardrobe's component types to the engine registry, each under a string spelled like its
 * class. WornItem has no entry because it is a set of static helpers and not a component.
 */
#include "game/wardrobe/WardrobeComponents.hpp"

#include "engine/reflect/Registry.hpp"
#include "game/wardrobe/AccessoryManagerAccessories.hpp"
#include "game/wardrobe/AccessoryManagerClothes.hpp"
#include "game/wardrobe/AccessorymanagerHats.hpp"
#include "game/wardrobe/DoItForTheClothes.hpp"
#include "game/wardrobe/DoItforACCSA.hpp"
#include "game/wardrobe/DoSomething.hpp"
#include "game/wardrobe/DressingRoomPanelsController.hpp"
#include "game/wardrobe/HatMenuController.hpp"
#include "game/wardrobe/TestAccessory.hpp"
#include "game/wardrobe/UIHats.hpp"
#include "game/wardrobe/UIJackets.hpp"

namespace game {

// The template argument picks the type and the string gives its registered name. The two are
// independent: renaming a class leaves its registered name as it was until the string is edited
// too.
void registerWardrobeComponents(engine::Registry& registry) {
    registry.add<AccessorymanagerHats>("AccessorymanagerHats");
    registry.add<AccessoryManagerClothes>("AccessoryManagerClothes");
    registry.add<AccessoryManagerAccessories>("AccessoryManagerAccessories");
    registry.add<UIHats>("UIHats");
    registry.add<UIJackets>("UIJackets");
    registry.add<DoSomething>("DoSomething");
    registry.add<DoItForTheClothes>("DoItForTheClothes");
    registry.add<DoItforACCSA>("DoItforACCSA");
    registry.add<TestAccessory>("TestAccessory");
    registry.add<HatMenuController>("HatMenuController");
    registry.add<DressingRoomPanelsController>("DressingRoomPanelsController");
}

}  // namespace game
