#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Image.hpp"
#include "engine/ui/UiRect.hpp"

namespace contenttest {

// The engine showcase as laid out by its scene file: where its controls are on the canvas, and
// where a canvas point falls in a screenshot.
class ShowcaseLayout {
public:
    static constexpr int kScene = 6;

    // The canvas rectangles of the UI objects at these paths, hidden ones included, from one load
    // of the scene in memory.
    static std::map<std::string, engine::UiRect> rectsOf(const std::vector<std::string>& paths);
    static engine::Vec2 centreOf(const std::string& path) { return rectsOf({path})[path].center(); }

    // The screenshot pixel under a canvas point (canvas units, origin at the bottom left).
    static SDL_Color pixelAt(const engine::Image& shot, engine::Vec2 canvasPoint);
};

}  // namespace contenttest
