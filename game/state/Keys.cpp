#include "game/state/Keys.hpp"

namespace game::keys {

IntKey worldLevel(const std::string& world) {
    return IntKey(world);
}

IntKey ULW(std::int32_t world) {
    return IntKey("ULW" + std::to_string(world));
}

IntKey inventorySlot(const std::string& category, std::int32_t slot) {
    return IntKey(category + "slot" + std::to_string(slot));
}

TextKey soldElement(const std::string& category, std::int32_t position) {
    return TextKey(category + "element" + std::to_string(position));
}

}  // namespace game::keys
