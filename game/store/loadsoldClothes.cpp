/*
 * Sorts clothing names between two sold markers by looking them up in two fixed tables. The tables
 * share no name, so the order of the searches does not affect the result.
 */
#include "game/store/loadsoldClothes.hpp"

#include <algorithm>
#include <array>

namespace game {
namespace {

// Marker entry 0.
constexpr std::array<std::string_view, 1> kMarker0Names = {"workshirt"};

// Marker entry 1.
constexpr std::array<std::string_view, 19> kMarker1Names = {
    "GJacket",  "CJacket",   "BJacket",   "CPants",    "DPants",    "BLKPants",  "BLUPants",
    "ORGPants", "BLKJacket", "BLUJacket", "ORGJacket", "PNKJacket", "PRPJacket", "REDJacket",
    "PNKPants", "PRPPants",  "REDPants",  "YLWJacket", "YLWPants"};

}  // namespace

// "workshirt" gives 0, "CPants" gives 1 and an unlisted name gives nullopt. Keep each array's size
// equal to its list: a spare entry would be an empty view, which matches an empty name.
std::optional<std::size_t> loadsoldClothes::markerFor(std::string_view name) const {
    if (std::find(kMarker0Names.begin(), kMarker0Names.end(), name) != kMarker0Names.end())
        return 0;
    if (std::find(kMarker1Names.begin(), kMarker1Names.end(), name) != kMarker1Names.end())
        return 1;
    return std::nullopt;
}

}  // namespace game
