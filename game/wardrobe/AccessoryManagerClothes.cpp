/*
 * Dresses the character in the stored top and pants, once, in Start. The draw orders and leg
 * renderers are prepared first, because putOnPants needs both. A top is a body piece and a sleeve
 * picked by one value; pants are a body piece and two copies of one leg template, with the
 * template's draw order changed between the copies.
 */
#include "game/wardrobe/AccessoryManagerClothes.hpp"

#include <array>

#include "engine/core/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/state/Keys.hpp"
#include "game/wardrobe/WornItem.hpp"

namespace game {
namespace {

using LegField = engine::Ref<engine::SpriteRenderer> AccessoryManagerClothes::*;

// The leg renderer fields in the order of the pants values 1 to 9.
constexpr std::array<LegField, AccessoryManagerClothes::kLegRenderers> kLegFields{
    &AccessoryManagerClothes::dLeg,   &AccessoryManagerClothes::chefLeg,
    &AccessoryManagerClothes::blkLeg, &AccessoryManagerClothes::bluLeg,
    &AccessoryManagerClothes::orgLeg, &AccessoryManagerClothes::pinkLeg,
    &AccessoryManagerClothes::prpLeg, &AccessoryManagerClothes::redLeg,
    &AccessoryManagerClothes::ylwLeg};

}  // namespace

void AccessoryManagerClothes::reflect(engine::ClassBuilder<AccessoryManagerClothes>& c) {
    c.field("shirts", &AccessoryManagerClothes::shirts)
        .field("sleeves", &AccessoryManagerClothes::sleeves)
        .field("pants", &AccessoryManagerClothes::pants)
        .field("legs", &AccessoryManagerClothes::legs)
        .field("spawnPoint1", &AccessoryManagerClothes::spawnPoint1)
        .required()
        .field("spawnPoint2", &AccessoryManagerClothes::spawnPoint2)
        .required()
        .field("rightleg", &AccessoryManagerClothes::rightleg)
        .required()
        .field("leftleg", &AccessoryManagerClothes::leftleg)
        .required();
}

void AccessoryManagerClothes::Start() {
    sortingOrder1 = 4;
    sortingOrder2 = 8;
    fetchLegRenderers();
    const engine::Prefs& prefs = world().prefs();
    _shirt = keys::Shirts.read(prefs);
    // Values 1 to 11 are worn; 0 or anything else outside the range attaches neither piece. The
    // same value indexes both lists, so shirts and sleeves must be kept in the same order.
    if (_shirt >= 1 && _shirt <= kLastShirt) {
        WornItem::attach(world(), shirts, _shirt, spawnPoint1);
        WornItem::attach(world(), sleeves, _shirt, spawnPoint2);
    }
    _pants = keys::Pants.read(prefs);
    // The lower bound also protects legRendererFor, which subtracts 1 from the value before
    // indexing.
    if (_pants >= 1 && _pants <= kLastPants) putOnPants();
}

void AccessoryManagerClothes::fetchLegRenderers() {
    // Fills the fields from templates 1 to 9. A further renderer needs its field in kLegFields, in
    // value order, and a larger kLegRenderers.
    for (std::size_t i = 0; i < kLegFields.size(); ++i) {
        this->*kLegFields[i] = WornItem::rendererOf(legs, static_cast<int>(i) + 1);
    }
}

engine::Ref<engine::SpriteRenderer> AccessoryManagerClothes::legRendererFor(
    std::int32_t value) const {
    // Value 2 gives index 1, chefLeg; value 10 is past the table's nine entries and returns dLeg
    // instead of indexing.
    if (value > kLegRenderers) return dLeg;
    return this->*kLegFields[static_cast<std::size_t>(value) - 1];
}

void AccessoryManagerClothes::putOnPants() {
    WornItem::attach(world(), pants, _pants, spawnPoint1);
    const engine::Ref<engine::SpriteRenderer> renderer = legRendererFor(_pants);
    // Order 8 has to be in place before the right leg is copied, and 4 before the left; swapping
    // these lines changes which leg is drawn in front.
    WornItem::setOrder(renderer, sortingOrder2);
    WornItem::attach(world(), legs, _pants, rightleg);
    WornItem::setOrder(renderer, sortingOrder1);
    WornItem::attach(world(), legs, _pants, leftleg);
}

}  // namespace game
