#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Random.hpp"

namespace game {

// Gives `source` a clip drawn uniformly from `clips`, then a pitch drawn uniformly from
// [low, high]. False, leaving the source as it was, when there is no clip to draw.
bool pickRandomClipAndPitch(engine::Random& random,
                            const std::vector<std::shared_ptr<const engine::AudioClip>>& clips,
                            float low, float high, engine::AudioSource& source);

}  // namespace game
