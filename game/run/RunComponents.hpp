#pragma once

namespace engine {
class Registry;
}  // namespace engine

namespace game {

// The run controller.
void registerRunComponents(engine::Registry& registry);

}  // namespace game
