#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace app {

// The state of a running game for automation: frame, scene, time scale, every store key, the
// text of every active label, every active object by path, and whether the ad card shows.
nlohmann::json dumpState(engine::World& world, std::int64_t frame);

}  // namespace app
