#include "game/sound/soundAndPitchonStart.hpp"

#include "engine/core/World.hpp"
#include "game/sound/RandomClipAndPitch.hpp"

namespace game {

void soundAndPitchonStart::reflect(engine::ClassBuilder<soundAndPitchonStart>& c) {
    c.field("audioClips", &soundAndPitchonStart::audioClips)
        .required()
        .field("min", &soundAndPitchonStart::min)
        .field("max", &soundAndPitchonStart::max);
}

// Chosen on waking when the source is already there, so that a source that plays on appearing
// (its own start-up) already plays the chosen clip whatever the order of the two components.
void soundAndPitchonStart::Awake() {
    if (getComponent<engine::AudioSource>() != nullptr) pick();
}

void soundAndPitchonStart::Start() {
    if (!picked_) pick();
}

void soundAndPitchonStart::pick() {
    audiosource = engine::refTo(getComponent<engine::AudioSource>());
    picked_ = pickRandomClipAndPitch(world().random(), audioClips, min, max, *audiosource);
}

}  // namespace game
