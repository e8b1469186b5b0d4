/*
 * Instantiates a template once, unrotated, then reapplies a collision setting every frame.
 */
#include "game/run/SweetChildoMine.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/Physics2D.hpp"

namespace game {

void SweetChildoMine::reflect(engine::ClassBuilder<SweetChildoMine>& c) {
    c.field("child", &SweetChildoMine::child).required();
}

void SweetChildoMine::Start() {
    world().instantiate(child, kSpawnPosition, 0.0f);
}

void SweetChildoMine::Update() {
    // Repeating the call overrides any code that turned the pair back on; nothing here restores it
    // afterwards.
    world().system<engine::Physics2D>()->ignoreLayerCollision(kLayerA, kLayerB, true);
}

}  // namespace game
