/*
 * Shrinks the caller's list in place, one pair per pass, starting over after each join because the
 * grown rectangle may now reach areas already checked.
 */
#include "engine/render/mergeOverlappingAreas.hpp"

#include <cstddef>

namespace engine {

void mergeOverlappingAreas(std::vector<SDL_Rect>& areas) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                // Nine disjoint areas become eight: the first two are joined whatever lies between
                // them.
                if (SDL_HasIntersection(&areas[i], &areas[j]) || areas.size() > 8) {
                    SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
                    areas.erase(areas.begin() + std::ptrdiff_t(j));
                    merged = true;
                    break;
                }
            }
        }
    }
}

}  // namespace engine
