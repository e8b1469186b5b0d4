/*
 * Registers sixteen component types with the registry passed in, each under a string equal to its
 * class name. It is a flat list without conditions and keeps no state of its own.
 */
#include "engine/reflect/Registry.hpp"
#include "game/powerups/DestroyMe.hpp"
#include "game/powerups/EquipPowerUp.hpp"
#include "game/powerups/ForceFieldController.hpp"
#include "game/powerups/Inventory.hpp"
#include "game/powerups/LiftBoots.hpp"
#include "game/powerups/LoadPowerUp.hpp"
#include "game/powerups/Pickup.hpp"
#include "game/powerups/PowerUpMenuController.hpp"
#include "game/powerups/PowerUpsInventoryController.hpp"
#include "game/powerups/PowerupCanvasController.hpp"
#include "game/powerups/Slot.hpp"
#include "game/powerups/SlotDropItem.hpp"
#include "game/powerups/SlowmoField.hpp"
#include "game/powerups/Spawn.hpp"
#include "game/powerups/VorpelloItem.hpp"
#include "game/powerups/lifeofpowerup.hpp"

namespace game {

// The string and the class are matched by hand, so renaming a class leaves its registered name as
// it was. A new component needs its header included above and one line here.
void registerPowerupsComponents(engine::Registry& registry) {
    registry.add<PowerUpMenuController>("PowerUpMenuController");
    registry.add<ForceFieldController>("ForceFieldController");
    registry.add<LiftBoots>("LiftBoots");
    registry.add<SlowmoField>("SlowmoField");
    registry.add<lifeofpowerup>("lifeofpowerup");
    registry.add<EquipPowerUp>("EquipPowerUp");
    registry.add<LoadPowerUp>("LoadPowerUp");
    registry.add<DestroyMe>("DestroyMe");
    registry.add<SlotDropItem>("SlotDropItem");
    registry.add<PowerUpsInventoryController>("PowerUpsInventoryController");
    registry.add<PowerupCanvasController>("PowerupCanvasController");
    registry.add<Inventory>("Inventory");
    registry.add<Pickup>("Pickup");
    // Slot works with two of its neighbours here: it reports to an Inventory and calls the Spawn
    // on its child items.
    registry.add<Slot>("Slot");
    registry.add<Spawn>("Spawn");
    registry.add<VorpelloItem>("VorpelloItem");
}

}  // namespace game
