/*
 * Steps x by speed times frame time, so at -5 a drift from 11 to -13 takes 4.8 seconds.
 */
#include "game/run/LeftDrifter.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"

namespace game {

void LeftDrifter::Update() {
    engine::Vec2 p = transform().position();
    p.x += moveSpeed * time().deltaTime;
    transform().setPosition(p);
    if (p.x < kLeftEdge) world().destroy(object());
}

}  // namespace game
