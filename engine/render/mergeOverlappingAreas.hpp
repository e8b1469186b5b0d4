#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// Joins overlapping areas until none overlap, so that no pixel is drawn twice in a frame; past a
// handful of areas one area around them all is cheaper than many small ones.
void mergeOverlappingAreas(std::vector<SDL_Rect>& areas);

}  // namespace engine
