#pragma once

namespace engine {
class Registry;
}  // namespace engine

namespace game {

// Levels and the finish line, world selection and warps, the menus and the loading screens.
void registerLevelComponents(engine::Registry& registry);

}  // namespace game
