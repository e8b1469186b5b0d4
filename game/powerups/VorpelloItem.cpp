/*
 * Creates the effect at the current position of the player, who is looked up by tag at start, then
 * destroys its own object.
 */
#include "game/powerups/VorpelloItem.hpp"

#include "engine/core/World.hpp"

namespace game {

void VorpelloItem::reflect(engine::ClassBuilder<VorpelloItem>& c) {
    c.field("effect", &VorpelloItem::effect).required().operation("UseIt", &VorpelloItem::UseIt);
}

void VorpelloItem::Start() {
    player = engine::refTo(world().findWithTag("Player"));
}

void VorpelloItem::UseIt() {
    if (player && effect) world().instantiate(effect, player->transform().position(), 0.0f);
    // This runs even if no effect was created, so a use spends the button either way.
    world().destroy(object());
}

}  // namespace game
