#pragma once

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

class AudioClip;
class AudioSystem;

// A sound emitter on an object: one main voice (Play restarts it, Stop ends it) plus overlapping
// one-shots. Volume and pitch apply live; audio ignores the time scale.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Play();
    void Stop();
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    bool isPlaying() const;
    // For buttons and sliders in scene data: its own clip as a one-shot, and the volume.
    void playClipOnce();
    void setVolume(float value);

    static void reflect(ClassBuilder<AudioSource>& c);

private:
    AudioSystem* audio() const;
    int ensureOwner();

    int owner_ = 0;
    float appliedVolume_ = -1.0f;
    float appliedPitch_ = -1.0f;
};

}  // namespace engine
