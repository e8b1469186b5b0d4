/*
 * Dresses the character from stored wardrobe values, once, in Start. It sets the draw orders,
 * collects the shoe templates' renderers and reads the five values, then attaches a copy for each
 * value in range. Shoes take a longer path, because one template is copied twice with a different
 * draw order each time.
 */
#include "game/wardrobe/AccessoryManagerAccessories.hpp"

#include <array>

#include "engine/core/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/state/Keys.hpp"
#include "game/wardrobe/WornItem.hpp"

namespace game {
namespace {

using ShoeField = engine::Ref<engine::SpriteRenderer> AccessoryManagerAccessories::*;

// The shoe renderer fields in the order of the shoe values 1 to 9.
constexpr std::array<ShoeField, AccessoryManagerAccessories::kLastShoes> kShoeFields{
    &AccessoryManagerAccessories::boot,  &AccessoryManagerAccessories::blkboot,
    &AccessoryManagerAccessories::blkHT, &AccessoryManagerAccessories::bluHT,
    &AccessoryManagerAccessories::orgHT, &AccessoryManagerAccessories::pnkHT,
    &AccessoryManagerAccessories::prpHT, &AccessoryManagerAccessories::redHT,
    &AccessoryManagerAccessories::ylwHT};

}  // namespace

void AccessoryManagerAccessories::reflect(engine::ClassBuilder<AccessoryManagerAccessories>& c) {
    c.field("accessories", &AccessoryManagerAccessories::accessories)
        .field("shoes", &AccessoryManagerAccessories::shoes)
        .field("spawnPoint1", &AccessoryManagerAccessories::spawnPoint1)
        .required()
        .field("spawnPoint2", &AccessoryManagerAccessories::spawnPoint2)
        .required()
        .field("spawnPoint3", &AccessoryManagerAccessories::spawnPoint3)
        .required()
        .field("spawnPoint4", &AccessoryManagerAccessories::spawnPoint4)
        .required()
        .field("spawnPoint5", &AccessoryManagerAccessories::spawnPoint5)
        .required();
}

void AccessoryManagerAccessories::Start() {
    // The clothes manager uses 4 and 8 for the leg pieces, so on each side the shoe is drawn just
    // above its leg: 9 over 8 near, 5 over 4 far.
    sortingOrder1 = 5;
    sortingOrder2 = 9;
    fetchShoeRenderers();
    readWardrobe();
    engine::World& w = world();
    // The upper bound matters because entries 9 to 12 of the same list are other items: without
    // it, a stored 9 would attach the headphones as eyewear.
    if (_accs >= 1 && _accs <= kLastEyewear) WornItem::attach(w, accessories, _accs, spawnPoint1);
    if (_hp == 1) WornItem::attach(w, accessories, kHeadphones, spawnPoint1);
    if (_watch == 1) WornItem::attach(w, accessories, kWatch, spawnPoint3);
    // One stored value covers both items, so the chain and the head item cannot be worn together.
    if (_bling == 1) {
        WornItem::attach(w, accessories, kGoldChain, spawnPoint2);
    } else if (_bling == 2) {
        WornItem::attach(w, accessories, kHeadBling, spawnPoint1);
    }
    // This range check is what keeps the index in putOnShoes within the table.
    if (_shoes >= 1 && _shoes <= kLastShoes) putOnShoes();
}

void AccessoryManagerAccessories::fetchShoeRenderers() {
    // Shoe values start at 1 and the table at 0, so index 0 takes the renderer of template 1 into
    // boot.
    for (std::size_t i = 0; i < kShoeFields.size(); ++i) {
        this->*kShoeFields[i] = WornItem::rendererOf(shoes, static_cast<int>(i) + 1);
    }
}

void AccessoryManagerAccessories::readWardrobe() {
    const engine::Prefs& prefs = world().prefs();
    _accs = keys::Accs.read(prefs);
    _shoes = keys::Shoes.read(prefs);
    _watch = keys::Watch.read(prefs);
    _bling = keys::Bling.read(prefs);
    _hp = keys::HP.read(prefs);
}

void AccessoryManagerAccessories::putOnShoes() {
    // Shoe value 3 gives index 2, the blkHT renderer.
    const engine::Ref<engine::SpriteRenderer> renderer =
        this->*kShoeFields[static_cast<std::size_t>(_shoes) - 1];
    // The order is set on the template's renderer before each copy, since a copy takes the order
    // the template has at that moment. Moving both calls ahead of the copies would give the two
    // shoes the same order.
    WornItem::setOrder(renderer, sortingOrder2);
    WornItem::attach(world(), shoes, _shoes, spawnPoint4);
    WornItem::setOrder(renderer, sortingOrder1);
    WornItem::attach(world(), shoes, _shoes, spawnPoint5);
}

}  // namespace game
