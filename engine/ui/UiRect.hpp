#pragma once

#include <algorithm>

#include "engine/core/Math.hpp"

namespace engine {

// An axis-aligned rectangle in canvas units: (x, y) is the bottom-left corner, y up.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool empty() const { return width <= 0.0f || height <= 0.0f; }
    // Left and bottom edges belong to the rectangle, right and top edges do not.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    constexpr UiRect translated(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
    UiRect intersection(const UiRect& o) const {
        const float left = std::max(x, o.x);
        const float bottom = std::max(y, o.y);
        const float right = std::min(x + width, o.x + o.width);
        const float top = std::min(y + height, o.y + o.height);
        return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }
    constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace engine
