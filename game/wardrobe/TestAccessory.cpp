/*
 * Writes one shared field, _accsNumber, to the preferences; the operation called decides only
 * which of seven keys receives it. Nothing is cached, so a change to the field matters from the
 * next call on.
 */
#include "game/wardrobe/TestAccessory.hpp"

#include "engine/core/World.hpp"
#include "game/state/Keys.hpp"

namespace game {

void TestAccessory::reflect(engine::ClassBuilder<TestAccessory>& c) {
    c.field("_accsNumber", &TestAccessory::_accsNumber)
        .operation("setAccs", &TestAccessory::setAccs)
        .operation("setHP", &TestAccessory::setHP)
        .operation("setBling", &TestAccessory::setBling)
        .operation("setShoes", &TestAccessory::setShoes)
        .operation("setWatch", &TestAccessory::setWatch)
        .operation("setclothes", &TestAccessory::setclothes)
        .operation("setPants", &TestAccessory::setPants);
}

void TestAccessory::setAccs() {
    keys::Accs.write(world().prefs(), _accsNumber);
}
void TestAccessory::setHP() {
    keys::HP.write(world().prefs(), _accsNumber);
}
void TestAccessory::setBling() {
    keys::Bling.write(world().prefs(), _accsNumber);
}
void TestAccessory::setShoes() {
    keys::Shoes.write(world().prefs(), _accsNumber);
}
void TestAccessory::setWatch() {
    keys::Watch.write(world().prefs(), _accsNumber);
}
// Stores under Shirts, the key UIJackets reads every frame. With nothing shown, 3 makes it attach
// entry 3 of its body and sleeve lists; 0 makes it clear both points.
void TestAccessory::setclothes() {
    keys::Shirts.write(world().prefs(), _accsNumber);
}
void TestAccessory::setPants() {
    keys::Pants.write(world().prefs(), _accsNumber);
}

}  // namespace game
