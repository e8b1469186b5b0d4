#pragma once

namespace engine {
class Registry;
}  // namespace engine

namespace game {

// The level controller and the finish line.
void registerLevelComponents(engine::Registry& registry);

}  // namespace game
