/*
 * Alternates a stored integer between two values, one write per press. The onx flag picks the
 * value and is flipped after the write; it is not read back from the prefs, so the sequence starts
 * from the flag's initial value.
 */
#include "game/store/toggleinventorybutton.hpp"

#include "engine/core/World.hpp"
#include "game/sound/SoundArray.hpp"
#include "game/state/StoreKey.hpp"

namespace game {

void toggleinventorybutton::reflect(engine::ClassBuilder<toggleinventorybutton>& c) {
    c.field("name", &toggleinventorybutton::name)
        .required()
        .field("number1", &toggleinventorybutton::number1)
        .field("number2", &toggleinventorybutton::number2)
        .field("onx", &toggleinventorybutton::onx)
        .operation("makeItHappen", &toggleinventorybutton::makeItHappen);
}

void toggleinventorybutton::Start() {
    Soundz = world().componentWithTag<SoundArray>("SoundManager");
}

void toggleinventorybutton::makeItHappen() {
    const IntKey key(name);
    // With number1 = 1, number2 = 0 and onx false, successive presses write 0, 1, 0.
    key.write(world().prefs(), onx ? number1 : number2);
    // The value is already written here, so a scene with no tagged sound object only loses the
    // click.
    if (Soundz) Soundz->softButtonclickCLOSED();
    onx = !onx;
}

}  // namespace game
