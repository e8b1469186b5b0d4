#include "game/powerups/PowerupsComponents.hpp"

#include "engine/reflect/Registry.hpp"
#include "game/powerups/ForceFieldController.hpp"
#include "game/powerups/LiftBoots.hpp"
#include "game/powerups/PowerUpMenuController.hpp"
#include "game/powerups/SlowmoField.hpp"
#include "game/powerups/lifeofpowerup.hpp"

namespace game {

void registerPowerupsComponents(engine::Registry& registry) {
    registry.add<PowerUpMenuController>("PowerUpMenuController");
    registry.add<ForceFieldController>("ForceFieldController");
    registry.add<LiftBoots>("LiftBoots");
    registry.add<SlowmoField>("SlowmoField");
    registry.add<lifeofpowerup>("lifeofpowerup");
}

}  // namespace game
