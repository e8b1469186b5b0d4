#pragma once

#include <optional>

#include "engine/core/Math.hpp"

namespace engine {

// A collider's shape in world space. Boxes are axis-aligned: the game never turns a collider, so
// rotation is left out of the physics altogether.
struct Shape2D {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Box;
    Vec2 center;
    Vec2 halfSize;  // a box's half extents; a circle's radius on both axes (its bounds)

    static Shape2D box(Vec2 center, Vec2 halfSize);
    static Shape2D circle(Vec2 center, float radius);

    float radius() const { return halfSize.x; }
    Vec2 min() const { return center - halfSize; }
    Vec2 max() const { return center + halfSize; }

    // True when the shapes share some area; shapes that only touch do not overlap.
    bool overlaps(const Shape2D& other) const;
    // The shortest move that takes this shape out of `fixed`, or nothing when they do not overlap.
    // Between boxes it is always along x or y, whichever needs the smaller move (y on a tie).
    std::optional<Vec2> separationFrom(const Shape2D& fixed) const;
};

}  // namespace engine
