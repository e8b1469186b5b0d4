#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Plays one of its clips, chosen at random, at a random pitch between `min` and `max`.
class RandomSoundScript : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> audioClips;
    engine::Ref<engine::AudioSource> audiosource;
    float min = 1.0f;
    float max = 1.0f;

    void Start() override;

    void playASound();

    static void reflect(engine::ClassBuilder<RandomSoundScript>& c);
};

}  // namespace game
