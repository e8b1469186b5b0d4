/*
 * Copies one shared music volume into the object's own audio source on every update.
 */
#include "game/sound/VolumeValueChange.hpp"

namespace game {

void VolumeValueChange::reflect(engine::ClassBuilder<VolumeValueChange>& c) {
    c.operation("SetVolume", &VolumeValueChange::SetVolume);
}

void VolumeValueChange::Start() {
    backgroundMusic = engine::refTo(getComponent<engine::AudioSource>());
}

void VolumeValueChange::Update() {
    backgroundMusic->volume = musicVolume;
}

// Stores the value without clamping it; the sources take it over at their next Update.
void VolumeValueChange::SetVolume(float vol) {
    musicVolume = vol;
}

}  // namespace game
