/*
 * Samples the axes into dirX and dirY in Update and applies them in FixedUpdate, so physics steps
 * between two frames reuse the last reading.
 */
#include "game/run/movetheGrot.hpp"

#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"

namespace game {

engine::Ref<engine::Rigidbody2D> movetheGrot::rb;

void movetheGrot::reflect(engine::ClassBuilder<movetheGrot>& c) {
    c.field("moveSpeed", &movetheGrot::moveSpeed)
        .field("dirX", &movetheGrot::dirX)
        .field("dirY", &movetheGrot::dirY);
}

void movetheGrot::Start() {
    rb = engine::refTo(getComponent<engine::Rigidbody2D>());
}

void movetheGrot::Update() {
    const engine::Input& input = *world().system<engine::Input>();
    dirX = input.getPlatformAxis("Horizontal") * moveSpeed;
    dirY = input.getPlatformAxis("Vertical") * moveSpeed;
}

void movetheGrot::FixedUpdate() {
    // Replaces the whole velocity, so an axis at 0 stops that direction; readings of 1 and 1 at
    // moveSpeed 5 give (5, 5), about 7.07 diagonally.
    rb->setVelocity({dirX, dirY});
}

}  // namespace game
