#include "game/wardrobe/UIHats.hpp"

#include "engine/core/World.hpp"
#include "game/state/Keys.hpp"
#include "game/wardrobe/WornItem.hpp"

namespace game {

void UIHats::reflect(engine::ClassBuilder<UIHats>& c) {
    c.field("hats", &UIHats::hats)
        .field("spawnPoint1", &UIHats::spawnPoint1)
        .required()
        .operation("getReady", &UIHats::getReady);
}

void UIHats::Update() {
    Hats = keys::Hats.read(world().prefs());
    if (Hats >= 1) {
        if (spawned) return;
        // A value with no item still counts as shown, so it shows nothing until the next change.
        if (Hats <= kLastHat) WornItem::attach(world(), hats, Hats, spawnPoint1);
        spawned = true;
    } else if (Hats == 0) {
        getReady();
    }
}

void UIHats::getReady() {
    WornItem::removeFirstChild(world(), spawnPoint1);
    spawned = false;
}

}  // namespace game
