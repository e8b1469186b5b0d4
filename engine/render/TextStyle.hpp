#pragma once

#include "engine/core/Math.hpp"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text is drawn: the size is the font's em size in pixels.
struct TextStyle {
    int pixelSize = 36;
    bool bold = false;
    Color color{};
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    // Wrap lines to the width of the rectangle; otherwise only "\n" breaks lines.
    bool wrap = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
