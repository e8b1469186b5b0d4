/*
 * Stores one number under five configurable keys at each press, then plays a click. The sound
 * component is looked up once by tag in Start, and a failed lookup costs only the sound.
 */
#include "game/wardrobe/DoItforACCSA.hpp"

#include "engine/core/World.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/state/StoreKey.hpp"

namespace game {

void DoItforACCSA::reflect(engine::ClassBuilder<DoItforACCSA>& c) {
    c.field("name1", &DoItforACCSA::name1)
        .required()
        .field("name2", &DoItforACCSA::name2)
        .required()
        .field("name3", &DoItforACCSA::name3)
        .required()
        .field("name4", &DoItforACCSA::name4)
        .required()
        .field("name5", &DoItforACCSA::name5)
        .required()
        .field("number", &DoItforACCSA::number)
        .operation("makeItHappen", &DoItforACCSA::makeItHappen);
}

void DoItforACCSA::Start() {
    Soundz = world().componentWithTag<SoundArray>("SoundManager");
}

void DoItforACCSA::makeItHappen() {
    engine::Prefs& prefs = world().prefs();
    // The list holds pointers to the members, so no string is copied. All five keys get the same
    // number, so the order does not matter, and a key entered twice is just written twice with the
    // same value.
    for (const std::string* key : {&name1, &name2, &name3, &name4, &name5}) {
        IntKey(*key).write(prefs, number);
    }
    // Comes after the loop, so the values are written whether or not there is a sound component.
    if (SoundArray* sounds = Soundz.get()) sounds->softButtonclickCLOSED();
}

}  // namespace game
