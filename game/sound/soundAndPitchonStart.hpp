#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Gives the audio source of its own object a random clip and pitch when the object appears; the
// source's own settings decide whether it then plays.
class soundAndPitchonStart : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> audioClips;
    engine::Ref<engine::AudioSource> audiosource;
    float min = 1.0f;
    float max = 1.0f;

    void Awake() override;
    void Start() override;

    static void reflect(engine::ClassBuilder<soundAndPitchonStart>& c);

private:
    void pick();

    bool picked_ = false;
};

}  // namespace game
