#pragma once

namespace engine {
class Registry;
}

namespace game {

// The wallet and the ad wrapper, under their scene names.
void registerRewardsComponents(engine::Registry& registry);

}  // namespace game
