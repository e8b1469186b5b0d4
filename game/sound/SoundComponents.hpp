#pragma once

namespace engine {
class Registry;
}

namespace game {

// The sound services, the music and its volume slider, and the small per-object sound scripts.
void registerSoundComponents(engine::Registry& registry);

}  // namespace game
