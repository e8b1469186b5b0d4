/*
 * Lifts the bubble by moveSpeed per second and, once it is above 5, plays a pop and destroys it.
 */
#include "game/rewards/PrizeBubbleMovement.hpp"

#include "engine/core/World.hpp"
#include "game/sound/justclick.hpp"

namespace game {

void PrizeBubbleMovement::Start() {
    soundz = world().componentWithTag<justclick>("SoundManager");
}

void PrizeBubbleMovement::Update() {
    engine::Transform& t = transform();
    const engine::Vec2 p = t.position();
    const float y = p.y + moveSpeed * time().deltaTime;
    t.setPosition({p.x, y});
    // At the default speed a bubble starting at 0 gets here after about five seconds.
    if (y > 5.0f) {
        if (justclick* click = soundz.get()) click->justapop();
        world().destroy(object());
    }
}

void PrizeBubbleMovement::reflect(engine::ClassBuilder<PrizeBubbleMovement>& c) {
    c.field("moveSpeed", &PrizeBubbleMovement::moveSpeed);
}

}  // namespace game
