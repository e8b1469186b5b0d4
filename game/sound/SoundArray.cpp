/*
 * Turns named sound operations into plays of the numbered audio sources in `soundfiles`. Each
 * operation passes a fixed index to play(), which checks it against the list before playing. The
 * order of the list therefore decides what is heard, so moving an entry changes the sounds without
 * any change to the code.
 */
#include "game/sound/SoundArray.hpp"

#include <stdexcept>
#include <string>

namespace game {

void SoundArray::reflect(engine::ClassBuilder<SoundArray>& c) {
    c.field("soundfiles", &SoundArray::soundfiles)
        .required()
        .operation("playsound1", &SoundArray::playsound1)
        .operation("decline", &SoundArray::decline)
        .operation("playsound2", &SoundArray::playsound2)
        .operation("ouch", &SoundArray::ouch)
        .operation("fxOpen", &SoundArray::fxOpen)
        .operation("prize", &SoundArray::prize)
        .operation("fxClose", &SoundArray::fxClose)
        .operation("boost", &SoundArray::boost)
        .operation("hardButtonClick", &SoundArray::hardButtonClick)
        .operation("softButtonClick", &SoundArray::softButtonClick)
        .operation("panelSlideOpen", &SoundArray::panelSlideOpen)
        .operation("softButtonclickCLOSED", &SoundArray::softButtonclickCLOSED)
        .operation("bybyebutton", &SoundArray::bybyebutton)
        .operation("poppedForcefield", &SoundArray::poppedForcefield);
}

// The length is checked on each call, not at start-up: a list of 10 sources serves indexes 0 to 9
// and throws only when, say, softButtonClick asks for 10.
void SoundArray::play(std::size_t index) const {
    // A short array is a scene-data fault; say which source is missing instead of reading past it.
    if (index >= soundfiles.size()) {
        throw std::out_of_range("SoundArray.soundfiles has no source " + std::to_string(index));
    }
    soundfiles[index]->Play();
}

void SoundArray::playsound1() {
    play(0);
}
void SoundArray::decline() {
    play(1);
}
void SoundArray::playsound2() {
    play(2);
}
void SoundArray::ouch() {
    play(3);
}
void SoundArray::fxOpen() {
    play(4);
}
void SoundArray::prize() {
    play(5);
}
void SoundArray::fxClose() {
    play(5);
}
void SoundArray::boost() {
    play(6);
}
// No operation uses indexes 7 and 8, yet both places must stay in the list, or the sounds from 9
// on would shift.
void SoundArray::hardButtonClick() {
    play(9);
}
void SoundArray::softButtonClick() {
    play(10);
}
void SoundArray::panelSlideOpen() {
    play(11);
}
void SoundArray::softButtonclickCLOSED() {
    play(12);
}
void SoundArray::bybyebutton() {
    play(13);
}
// The highest index in use, so the list needs at least 15 entries for this one to play.
void SoundArray::poppedForcefield() {
    play(14);
}

}  // namespace game
