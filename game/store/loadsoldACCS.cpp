/*
 * Decides which sold marker an accessory name gets: the names in the table all share marker 0, and
 * other names get none.
 */
#include "game/store/loadsoldACCS.hpp"

#include <algorithm>
#include <array>

namespace game {
namespace {

// Marker entry 0.
constexpr std::array<std::string_view, 20> kMarker0Names = {
    "glasses",    "BLKGoggles", "BLUGoggles", "ORGGoggles", "PNKGoggles",
    "PRPGoggles", "REDGoggles", "YLWGoggles", "BLKBoots",   "boots",
    "BLKHT",      "BLUHT",      "ORGHT",      "PNKHT",      "PRPHT",
    "REDHT",      "YLWHT",      "hp",         "watch",      "bling"};

}  // namespace

// The match is exact and case-sensitive: "boots" gives 0, "Boots" gives nullopt. Index 0 is a real
// result, so callers must test whether the optional holds a value, not whether the index is
// nonzero.
std::optional<std::size_t> loadsoldACCS::markerFor(std::string_view name) const {
    if (std::find(kMarker0Names.begin(), kMarker0Names.end(), name) != kMarker0Names.end())
        return 0;
    return std::nullopt;
}

}  // namespace game
