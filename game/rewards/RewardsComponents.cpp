/*
 * Adds five reward component classes to the registry it is given, each under a string equal to its
 * class name, so string and type must stay paired.
 */
#include "game/rewards/RewardsComponents.hpp"

#include "engine/reflect/Registry.hpp"
#include "game/rewards/AdManager.hpp"
#include "game/rewards/AdSpawner.hpp"
#include "game/rewards/PrizeBubbleMovement.hpp"
#include "game/rewards/PrizeDispenser.hpp"
#include "game/rewards/Reward.hpp"

namespace game {

void registerRewardsComponents(engine::Registry& registry) {
    registry.add<Reward>("Reward");
    registry.add<PrizeDispenser>("PrizeDispenser");
    registry.add<PrizeBubbleMovement>("PrizeBubbleMovement");
    registry.add<AdManager>("AdManager");
    registry.add<AdSpawner>("AdSpawner");
}

}  // namespace game
