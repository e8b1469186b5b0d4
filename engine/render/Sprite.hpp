#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Math.hpp"

namespace engine {

// A named drawing: an SVG file drawn at a size in world units around a pivot, optionally with
// some of its colours replaced (one drawing, many coloured variants).
struct Sprite {
    std::string name;
    std::filesystem::path file;
    Vec2 size{1.0f, 1.0f};
    Vec2 pivot{0.5f, 0.5f};                      // 0..1 from the bottom left
    std::map<std::string, std::string> recolor;  // "#rrggbb" -> "#rrggbb"

    // Identifies the drawing and its colours, for caching rendered textures.
    std::string key() const;
};

}  // namespace engine
