#include "game/wardrobe/UIJackets.hpp"

#include "engine/core/World.hpp"
#include "game/state/Keys.hpp"
#include "game/wardrobe/WornItem.hpp"

namespace game {

void UIJackets::reflect(engine::ClassBuilder<UIJackets>& c) {
    c.field("Jackets", &UIJackets::Jackets)
        .field("Arms", &UIJackets::Arms)
        .field("spawnPoint", &UIJackets::spawnPoint)
        .required()
        .field("armSpawnPoint", &UIJackets::armSpawnPoint)
        .required()
        .operation("getReady", &UIJackets::getReady);
}

void UIJackets::Update() {
    _jackets = keys::Shirts.read(world().prefs());
    if (_jackets >= 1) {
        if (spawned) return;
        if (_jackets <= kLastJacket) {
            WornItem::attach(world(), Jackets, _jackets, spawnPoint);
            WornItem::attach(world(), Arms, _jackets, armSpawnPoint);
        }
        spawned = true;
    } else if (_jackets == 0) {
        getReady();
    }
}

// Each point is checked on its own: a top without a sleeve (or a sleeve without a body piece)
// leaves one of them empty, and the other still has to be cleared.
void UIJackets::getReady() {
    WornItem::removeFirstChild(world(), spawnPoint);
    WornItem::removeFirstChild(world(), armSpawnPoint);
    spawned = false;
}

}  // namespace game
