#include "game/state/Keys.hpp"

namespace game::keys {

IntKey worldLevel(const std::string& world) {
    return IntKey(world);
}

IntKey ULW(std::int32_t world) {
    return IntKey("ULW" + std::to_string(world));
}

}  // namespace game::keys
