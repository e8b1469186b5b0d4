/*
 * Builds the store keys whose names depend on a world, a category or a number. The joined text is
 * what saves are stored under, so changing a fixed part makes older values read as zero.
 */
#include "game/state/Keys.hpp"

namespace game::keys {

IntKey worldLevel(const std::string& world) {
    return IntKey(world);
}

IntKey ULW(std::int32_t world) {
    return IntKey("ULW" + std::to_string(world));
}

IntKey activeChallenge(const std::string& world) {
    return IntKey(world + "challenge");
}

// Only the capital C and the number set this apart from activeChallenge: "Garden" gives
// "Gardenchallenge" there and "GardenChallenge8" here for 8.
IntKey challengeDone(const std::string& world, std::int32_t n) {
    return IntKey(world + "Challenge" + std::to_string(n));
}

IntKey bonus(const std::string& world) {
    return IntKey(world + "Bonus");
}

IntKey ranDressed(const std::string& world, const std::string& measure) {
    return IntKey(world + measure);
}

IntKey inventorySlot(const std::string& category, std::int32_t slot) {
    return IntKey(category + "slot" + std::to_string(slot));
}

TextKey soldElement(const std::string& category, std::int32_t position) {
    return TextKey(category + "element" + std::to_string(position));
}

}  // namespace game::keys
