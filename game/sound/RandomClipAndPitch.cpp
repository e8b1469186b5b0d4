/*
 * Gives a source a random clip and pitch without playing it.
 */
#include "game/sound/RandomClipAndPitch.hpp"

namespace game {

bool pickRandomClipAndPitch(engine::Random& random,
                            const std::vector<std::shared_ptr<const engine::AudioClip>>& clips,
                            float low, float high, engine::AudioSource& source) {
    // An empty list would make the bounds 0 and -1, so the source is left untouched and false
    // returned.
    if (clips.empty()) return false;
    const int index = random.range(0, int(clips.size()) - 1);
    source.clip = clips[std::size_t(index)];
    source.pitch = random.range(low, high);
    return true;
}

}  // namespace game
