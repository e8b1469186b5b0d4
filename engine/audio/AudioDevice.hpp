#pragma once

#include <SDL.h>

#include <vector>

#include "engine/audio/Mixer.hpp"
#include "engine/core/Log.hpp"

namespace engine {

// The sound output: SDL's default device, float stereo at AudioClip::kSampleRate, whose callback
// renders the mixer. Silent when asked (headless runs, tests) or when no device can be opened;
// the mixer then still takes plays, records them and moves its voices on in advanceSilent, without
// mixing (or synthesising) a sample.
class AudioDevice {
public:
    AudioDevice(Log& log, bool silent);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    Mixer& mixer() { return mixer_; }
    bool isSilent() const { return device_ == 0; }

    // Called once per frame with the real (unscaled) frame time. Silent, it plays that much sound
    // into nowhere, so non-looping voices end on time; with a device it does nothing.
    void advanceSilent(float realSeconds);

private:
    static void fill(void* self, Uint8* stream, int bytes);

    Mixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool subsystemStarted_ = false;
    double pendingFrames_ = 0.0;
};

}  // namespace engine
