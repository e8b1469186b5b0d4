#pragma once

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Registry.hpp"

namespace game {

// Keeps the audio source of its own object at the one music volume that the slider sets. The
// volume is shared by every scene of a launch and is not saved.
class VolumeValueChange : public engine::Component {
public:
    static inline float musicVolume = 1.0f;

    engine::Ref<engine::AudioSource> backgroundMusic;

    void Start() override;
    void Update() override;

    void SetVolume(float vol);

    static void reflect(engine::ClassBuilder<VolumeValueChange>& c);
};

}  // namespace game
