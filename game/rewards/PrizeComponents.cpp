/*
 * Registers the dispenser and its bubble under their class names, so the registry knows both after
 * one call.
 */
#include "game/rewards/PrizeComponents.hpp"

#include "engine/reflect/Registry.hpp"
#include "game/rewards/PrizeBubbleMovement.hpp"
#include "game/rewards/PrizeDispenser.hpp"

namespace game {

void registerPrizeComponents(engine::Registry& registry) {
    registry.add<PrizeDispenser>("PrizeDispenser");
    registry.add<PrizeBubbleMovement>("PrizeBubbleMovement");
}

}  // namespace game
