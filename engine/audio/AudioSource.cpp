/*
 * Gives a scene object its voice in the mixer: the component holds just an owner number, and
 * plays, stops and settings go to the world's AudioSystem under it. Play sends the clip and
 * settings at once, while Update compares the fields with the values last sent and forwards only
 * what differs, clamped. In a world without an AudioSystem these calls do nothing and isPlaying
 * answers false.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace engine {

void AudioSource::reflect(ClassBuilder<AudioSource>& c) {
    c.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .operation("Play", &AudioSource::Play)
        .operation("Stop", &AudioSource::Stop)
        .operation("PlayOneShot", &AudioSource::playClipOnce)
        .operation("setVolume", &AudioSource::setVolume);
}

AudioSystem* AudioSource::audio() const {
    return world().system<AudioSystem>();
}

// 0 means not registered yet, which works because AudioSystem counts owners from 1. Play and
// PlayOneShot come here too, so they do not depend on Awake having run.
int AudioSource::ensureOwner() {
    if (owner_ == 0) {
        if (AudioSystem* system = audio()) owner_ = system->registerSource(describe());
    }
    return owner_;
}

void AudioSource::Awake() {
    ensureOwner();
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    // Code changes volume and pitch as plain fields; hand changes to the mixer once per frame.
    AudioSystem* system = audio();
    if (system == nullptr || owner_ == 0) return;
    if (volume != appliedVolume_) {
        system->mixer().setVolume(owner_, std::clamp(volume, 0.0f, 1.0f));
        appliedVolume_ = volume;
    }
    if (pitch != appliedPitch_) {
        system->mixer().setPitch(owner_, std::clamp(pitch, 0.0f, Mixer::kMaxPitch));
        appliedPitch_ = pitch;
    }
}

// Unregistering fades out the main voice and the one-shots alike; with owner_ back at 0 a second
// call does nothing.
void AudioSource::OnDestroy() {
    if (AudioSystem* system = audio(); system != nullptr && owner_ != 0) {
        system->unregisterSource(owner_);
    }
    owner_ = 0;
}

void AudioSource::Play() {
    AudioSystem* system = audio();
    if (system == nullptr || ensureOwner() == 0) return;
    appliedVolume_ = std::clamp(volume, 0.0f, 1.0f);
    appliedPitch_ = std::clamp(pitch, 0.0f, Mixer::kMaxPitch);
    system->mixer().play(owner_, clip, appliedVolume_, appliedPitch_, loop);
}

void AudioSource::Stop() {
    if (AudioSystem* system = audio(); system != nullptr && owner_ != 0)
        system->mixer().stop(owner_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    AudioSystem* system = audio();
    if (system == nullptr || ensureOwner() == 0) return;
    // The mixer takes a one-shot's volume and pitch from its stored owner settings, so a field
    // changed since the last frame has to be sent first.
    Update();
    system->mixer().playOneShot(owner_, std::move(oneShot), volumeScale);
}

void AudioSource::playClipOnce() {
    PlayOneShot(clip, 1.0f);
}

void AudioSource::setVolume(float value) {
    volume = value;
}

bool AudioSource::isPlaying() const {
    AudioSystem* system = audio();
    return system != nullptr && owner_ != 0 && system->mixer().isPlaying(owner_);
}

}  // namespace engine
