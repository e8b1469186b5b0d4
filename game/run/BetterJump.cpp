/*
 * Adds to the body's vertical velocity each frame, on top of the physics engine's own gravity. A
 * velocity of exactly 0 is left alone, so a resting body stays at rest.
 */
#include "game/run/BetterJump.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics2D.hpp"

namespace game {

void BetterJump::reflect(engine::ClassBuilder<BetterJump>& c) {
    c.field("fallMultiplier", &BetterJump::fallMultiplier)
        .field("lowJumpMultiplier", &BetterJump::lowJumpMultiplier);
}

void BetterJump::Awake() {
    rb = engine::refTo(getComponent<engine::Rigidbody2D>());
}

void BetterJump::Update() {
    const float g = world().system<engine::Physics2D>()->gravity().y;
    const float dt = time().deltaTime;
    engine::Vec2 v = rb->velocity();
    if (v.y < 0.0f) {
        // With gravity -10 and a multiplier of 2.5 this adds -15 per second.
        v.y += g * (fallMultiplier - 1.0f) * dt;
        rb->setVelocity(v);
    } else if (v.y > 0.0f && !world().system<engine::Input>()->getButton("Jump")) {
        v.y += g * lowJumpMultiplier * dt;
        rb->setVelocity(v);
    }
}

}  // namespace game
