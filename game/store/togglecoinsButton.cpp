/*
 * Flips a panel's visibility on each press and plays a sound chosen by a separate flag, spclfx.
 */
#include "game/store/togglecoinsButton.hpp"

#include "game/sound/SoundArray.hpp"

namespace game {

void togglecoinsButton::reflect(engine::ClassBuilder<togglecoinsButton>& c) {
    c.field("Panel", &togglecoinsButton::Panel)
        .field("spclfx", &togglecoinsButton::spclfx)
        .field("soundz", &togglecoinsButton::soundz)
        .required()
        .operation("OpenPanel", &togglecoinsButton::OpenPanel);
}

void togglecoinsButton::OpenPanel() {
    // The panel goes by its own active state and the sound by spclfx, so the two agree only if
    // spclfx starts true exactly when the panel starts open.
    if (Panel) Panel->setActive(!Panel->activeSelf());
    if (spclfx) {
        spclfx = false;
        soundz->fxClose();
    } else {
        spclfx = true;
        soundz->fxOpen();
    }
}

}  // namespace game
