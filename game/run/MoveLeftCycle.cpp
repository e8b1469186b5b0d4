#include "game/run/MoveLeftCycle.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"

namespace game {

void MoveLeftCycle::reflect(engine::ClassBuilder<MoveLeftCycle>& c) {
    c.field("moveSpeed", &MoveLeftCycle::moveSpeed)
        .field("leftWayPointX", &MoveLeftCycle::leftWayPointX)
        .field("rightWayPointX", &MoveLeftCycle::rightWayPointX);
}

void MoveLeftCycle::Update() {
    engine::Vec2 p = transform().position();
    p.x += moveSpeed * time().deltaTime;
    // The overshoot is dropped: every wrap starts exactly at the right way point.
    if (p.x < leftWayPointX) p.x = rightWayPointX;
    transform().setPosition(p);
}

}  // namespace game
