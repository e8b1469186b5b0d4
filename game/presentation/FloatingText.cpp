/*
 * Each update lifts the object by moveSpeed times the frame's delta time and then destroys it when
 * its height has passed 1000.
 */
#include "game/presentation/FloatingText.hpp"

#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

namespace game {

namespace {

constexpr float kGoneAbove = 1000.0f;

}  // namespace

void FloatingText::Update() {
    const engine::Vec2 at = transform().position();
    transform().setPosition({at.x, at.y + moveSpeed * time().deltaTime});
    // Reads the height after the move; exactly 1000 still stays.
    if (transform().position().y > kGoneAbove) world().destroy(object());
}

void FloatingText::reflect(engine::ClassBuilder<FloatingText>& c) {
    c.field("moveSpeed", &FloatingText::moveSpeed);
}

}  // namespace game
