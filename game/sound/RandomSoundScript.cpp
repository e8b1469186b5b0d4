/*
 * Plays a random clip at a random pitch through the audio source of the script's own object. The
 * source is looked up at start-up, or by a play that comes sooner.
 */
#include "game/sound/RandomSoundScript.hpp"

#include "engine/core/World.hpp"
#include "game/sound/RandomClipAndPitch.hpp"

namespace game {

void RandomSoundScript::reflect(engine::ClassBuilder<RandomSoundScript>& c) {
    c.field("audioClips", &RandomSoundScript::audioClips)
        .required()
        .field("min", &RandomSoundScript::min)
        .field("max", &RandomSoundScript::max)
        .operation("playASound", &RandomSoundScript::playASound);
}

void RandomSoundScript::Start() {
    audiosource = engine::refTo(getComponent<engine::AudioSource>());
}

void RandomSoundScript::playASound() {
    // The player character's physics step may call this before this script has started.
    if (audiosource.empty()) Start();
    engine::AudioSource& source = *audiosource;
    // With no clips the pick returns false and nothing plays; otherwise clip and pitch are set
    // before Play, so the sound starts with both.
    if (pickRandomClipAndPitch(world().random(), audioClips, min, max, source)) source.Play();
}

}  // namespace game
