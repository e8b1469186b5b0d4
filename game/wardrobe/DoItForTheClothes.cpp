/*
 * Stores one number under two configurable keys at each press, then plays a click. Start finds the
 * sound component by its tag, and makeItHappen does the rest from the fields set in the scene.
 */
#include "game/wardrobe/DoItForTheClothes.hpp"

#include "engine/core/World.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/state/StoreKey.hpp"

namespace game {

void DoItForTheClothes::reflect(engine::ClassBuilder<DoItForTheClothes>& c) {
    c.field("name1", &DoItForTheClothes::name1)
        .required()
        .field("name2", &DoItForTheClothes::name2)
        .required()
        .field("number", &DoItForTheClothes::number)
        .operation("makeItHappen", &DoItForTheClothes::makeItHappen);
}

void DoItForTheClothes::Start() {
    Soundz = world().componentWithTag<SoundArray>("SoundManager");
}

void DoItForTheClothes::makeItHappen() {
    // The clothes manager reads its values only in its Start, so a change made here shows on a
    // character when that next runs.
    IntKey(name1).write(world().prefs(), number);
    IntKey(name2).write(world().prefs(), number);
    if (SoundArray* sounds = Soundz.get()) sounds->softButtonclickCLOSED();
}

}  // namespace game
