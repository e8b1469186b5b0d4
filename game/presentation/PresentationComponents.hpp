#pragma once

namespace engine {
class Registry;
}  // namespace engine

namespace game {

void registerPresentationComponents(engine::Registry& registry);

}  // namespace game
