#pragma once

namespace engine {
class Registry;
}

namespace game {

// The sound services, the music and the small per-object sound scripts, under their scene names.
void registerSoundComponents(engine::Registry& registry);

}  // namespace game
