/*
 * Supplies the circle shape for the shared collider code.
 */
#include "engine/physics/CircleCollider2D.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/World.hpp"

namespace engine {

void CircleCollider2D::reflect(ClassBuilder<CircleCollider2D>& c) {
    reflectShared(c);
    c.field("radius", &CircleCollider2D::radius_);
}

Shape2D CircleCollider2D::shapeAt(Vec2 center, Vec2 scale) const {
    // Uneven scale still gives a circle: radius 0.5 at scale (2, -3) becomes 1.5.
    return Shape2D::circle(center, radius_ * std::max(std::abs(scale.x), std::abs(scale.y)));
}

void CircleCollider2D::checkSettings() {
    // Only logs: radius_ stays negative, and Shape2D::circle takes its absolute value.
    if (radius_ < 0.0f) {
        world().log().error(describe() + ": radius " + std::to_string(radius_) +
                            " is negative; using its magnitude");
    }
}

}  // namespace engine
