/*
 * Supplies the box shape for the shared collider code.
 */
#include "engine/physics/BoxCollider2D.hpp"

#include "engine/core/World.hpp"

namespace engine {

void BoxCollider2D::reflect(ClassBuilder<BoxCollider2D>& c) {
    reflectShared(c);
    c.field("size", &BoxCollider2D::size_);
}

Shape2D BoxCollider2D::shapeAt(Vec2 center, Vec2 scale) const {
    // Shape2D::box takes half-extents: size (2, 1) at scale (3, 1) gives (3, 0.5).
    return Shape2D::box(center, size_.scaled(scale) * 0.5f);
}

void BoxCollider2D::checkSettings() {
    // Only logs: size_ keeps its sign, and Shape2D::box drops it.
    if (size_.x < 0.0f || size_.y < 0.0f) {
        world().log().error(describe() + ": size (" + std::to_string(size_.x) + ", " +
                            std::to_string(size_.y) + ") is negative; using its magnitude");
    }
}

}  // namespace engine
