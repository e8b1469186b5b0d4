/*
 * Looks up the player by tag once at start and, on request, creates the item 3 units above the
 * player's current position.
 */
#include "game/powerups/Spawn.hpp"

#include "engine/core/World.hpp"

namespace game {

void Spawn::reflect(engine::ClassBuilder<Spawn>& c) {
    c.field("item", &Spawn::item).required();
}

void Spawn::Start() {
    player = engine::refTo(world().findWithTag("Player"));
}

void Spawn::SpawnDroppedItem() {
    // Without a player or an item nothing is spawned, and the caller gets no sign of it.
    if (!player || !item) return;
    const engine::Vec2 at = player->transform().position();
    world().instantiate(item, {at.x, at.y + kDropHeight}, 0.0f);
}

}  // namespace game
