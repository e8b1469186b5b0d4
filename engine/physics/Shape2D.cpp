/*
 * Decides whether two boxes or circles overlap and which vector moves the first out of the second.
 * separationFrom() picks a routine by the two kinds, and overlaps() reuses it except for two
 * boxes. The arithmetic relies on the non-negative half-sizes that both factories store.
 */
#include "engine/physics/Shape2D.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vec2 closestPointInBox(Vec2 point, const Shape2D& box) {
    return {std::clamp(point.x, box.min().x, box.max().x),
            std::clamp(point.y, box.min().y, box.max().y)};
}

std::optional<Vec2> boxOutOfBox(const Shape2D& moving, const Shape2D& fixed) {
    const Vec2 d = moving.center - fixed.center;
    // The overlap depth on each axis; zero means the edges only touch. Half-sizes (0.5, 0.5) and
    // (5, 0.5) with d = (0, 0.9) give px 5.5 and py 0.1, so the push is (0, 0.1).
    const float px = moving.halfSize.x + fixed.halfSize.x - std::abs(d.x);
    const float py = moving.halfSize.y + fixed.halfSize.y - std::abs(d.y);
    if (px <= 0.0f || py <= 0.0f) return std::nullopt;
    // The shallower axis wins; a tie goes vertical, and level centres go up.
    if (py <= px) return Vec2{0.0f, d.y >= 0.0f ? py : -py};
    return Vec2{d.x >= 0.0f ? px : -px, 0.0f};
}

std::optional<Vec2> circleOutOfCircle(const Shape2D& moving, const Shape2D& fixed) {
    const Vec2 d = moving.center - fixed.center;
    const float reach = moving.radius() + fixed.radius();
    const float distanceSquared = d.dot(d);
    if (distanceSquared >= reach * reach) return std::nullopt;
    // Shared centres give no direction and would divide by zero below, so the push is straight up.
    if (distanceSquared == 0.0f) return Vec2{0.0f, reach};
    const float distance = std::sqrt(distanceSquared);
    // Scales d to the missing distance: radii 1 and 1 with d = (1.5, 0) give (0.5, 0).
    return d * ((reach - distance) / distance);
}

std::optional<Vec2> circleOutOfBox(const Shape2D& circle, const Shape2D& box) {
    const float r = circle.radius();
    const Vec2 c = circle.center;
    const Vec2 d = c - closestPointInBox(c, box);
    // Clamping left the centre unchanged, so d has no direction to push along. Each exit distance
    // includes r to bring the whole circle out.
    if (d.x == 0.0f && d.y == 0.0f) {
        // The centre is inside the box: leave through the nearest face.
        const float up = box.max().y - c.y + r;
        const float down = c.y - box.min().y + r;
        const float right = box.max().x - c.x + r;
        const float left = c.x - box.min().x + r;
        const float least = std::min({up, down, right, left});
        // The exact comparison works because least is a copy of one of the four; ties resolve in
        // the order tested.
        if (least == up) return Vec2{0.0f, up};
        if (least == down) return Vec2{0.0f, -down};
        if (least == right) return Vec2{right, 0.0f};
        return Vec2{-left, 0.0f};
    }
    const float distanceSquared = d.dot(d);
    if (distanceSquared >= r * r) return std::nullopt;
    const float distance = std::sqrt(distanceSquared);
    return d * ((r - distance) / distance);
}

}  // namespace

Shape2D Shape2D::box(Vec2 center, Vec2 halfSize) {
    return {Kind::Box, center, {std::abs(halfSize.x), std::abs(halfSize.y)}};
}

Shape2D Shape2D::circle(Vec2 center, float radius) {
    const float r = std::abs(radius);
    return {Kind::Circle, center, {r, r}};
}

bool Shape2D::overlaps(const Shape2D& other) const {
    if (kind == Kind::Box && other.kind == Kind::Box) {
        return std::abs(center.x - other.center.x) < halfSize.x + other.halfSize.x &&
               std::abs(center.y - other.center.y) < halfSize.y + other.halfSize.y;
    }
    return separationFrom(other).has_value();
}

std::optional<Vec2> Shape2D::separationFrom(const Shape2D& fixed) const {
    if (kind == Kind::Box && fixed.kind == Kind::Box) return boxOutOfBox(*this, fixed);
    if (kind == Kind::Circle && fixed.kind == Kind::Circle) return circleOutOfCircle(*this, fixed);
    if (kind == Kind::Circle) return circleOutOfBox(*this, fixed);
    // Only relative movement matters, so the circle's way out of the box, reversed, is the box's
    // way out of the circle.
    const std::optional<Vec2> circleMove = circleOutOfBox(fixed, *this);
    if (!circleMove) return std::nullopt;
    return -*circleMove;
}

}  // namespace engine
