#include "game/run/RunComponents.hpp"

#include "engine/reflect/Registry.hpp"
#include "game/run/GameControl.hpp"

namespace game {

void registerRunComponents(engine::Registry& registry) {
    registry.add<GameControl>("GameControl");
}

}  // namespace game
