#pragma once

namespace engine {
class Registry;
}

namespace game {

// The power buttons and the effects of the five sauces.
void registerPowerupsComponents(engine::Registry& registry);

}  // namespace game
