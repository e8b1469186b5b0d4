#pragma once

namespace engine {
class Registry;
}

namespace app {

// Every component class that scene data may name: the engine's and the game's.
void registerAllComponents(engine::Registry& registry);
void registerEngineComponents(engine::Registry& registry);
void registerGameComponents(engine::Registry& registry);

}  // namespace app
