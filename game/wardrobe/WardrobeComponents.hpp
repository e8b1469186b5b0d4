#pragma once

namespace engine {
class Registry;
}  // namespace engine

namespace game {

void registerWardrobeComponents(engine::Registry& registry);

}  // namespace game
