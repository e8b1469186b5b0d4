#pragma once

namespace engine {
class Registry;
}  // namespace engine

namespace game {

// The prize dispenser and its bubbles.
void registerPrizeComponents(engine::Registry& registry);

}  // namespace game
