/*
 * Decides for one store page whether a stored sold name gets a marker: the names listed here share
 * one entry.
 */
#include "game/store/LoadSOLDslots.hpp"

#include <algorithm>
#include <array>

namespace game {
namespace {

// Marker entry 0.
constexpr std::array<std::string_view, 20> kMarker0Names = {
    "FBlonde",   "FBrown",    "FRed",      "MBlonde",   "MBrown", "MRed",      "pomp",
    "EmoBlue",   "EmoRed",    "cowboy",    "PRed",      "PPrp",   "BLKBeanie", "ORGBeanie",
    "PNKBeanie", "PRPBeanie", "REDBeanie", "YLWBeanie", "fez",    "BLUBeanie"};

}  // namespace

std::optional<std::size_t> LoadSOLDslots::markerFor(std::string_view name) const {
    if (std::find(kMarker0Names.begin(), kMarker0Names.end(), name) != kMarker0Names.end())
        return 0;
    // Zero is a real entry, so a name outside the list must return nothing; the loader then leaves
    // its position unmarked.
    return std::nullopt;
}

}  // namespace game
