/*
 * Plays single clips as one-shots through the audio source on the same object. The operations only
 * choose a clip; playOnce does the work for all of them and fetches the source itself if Start has
 * not run yet. A new sound needs a clip field, an operation and an entry for each in reflect.
 */
#include "game/sound/justclick.hpp"

namespace game {

void justclick::reflect(engine::ClassBuilder<justclick>& c) {
    // None of the clips is marked required, and playOnce passes its clip on without a null check,
    // so an unset one reaches PlayOneShot as a null pointer.
    c.field("openclick", &justclick::openclick)
        .field("closeclick", &justclick::closeclick)
        .field("fastsauce", &justclick::fastsauce)
        .field("slowsauce", &justclick::slowsauce)
        .field("drumroll", &justclick::drumroll)
        .field("pop", &justclick::pop)
        .operation("openit", &justclick::openit)
        .operation("closeit", &justclick::closeit)
        .operation("phast", &justclick::phast)
        .operation("zlow", &justclick::zlow)
        .operation("drumrollz", &justclick::drumrollz)
        .operation("justapop", &justclick::justapop);
}

void justclick::Start() {
    audiosource = engine::refTo(getComponent<engine::AudioSource>());
}

void justclick::playOnce(const std::shared_ptr<const engine::AudioClip>& clip) {
    // Another script's start-up may click before this one has started.
    if (audiosource.empty()) Start();
    audiosource->PlayOneShot(clip);
}

void justclick::openit() {
    playOnce(openclick);
}
void justclick::closeit() {
    playOnce(closeclick);
}
void justclick::phast() {
    playOnce(fastsauce);
}
void justclick::zlow() {
    playOnce(slowsauce);
}
void justclick::drumrollz() {
    playOnce(drumroll);
}
void justclick::justapop() {
    playOnce(pop);
}

}  // namespace game
