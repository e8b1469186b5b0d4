#pragma once

namespace engine {
class Registry;
}  // namespace engine

namespace game {

// The wallet, the prize dispenser and its bubbles, and the video-ad wrapper and its panels.
void registerRewardsComponents(engine::Registry& registry);

}  // namespace game
