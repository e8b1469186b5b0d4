/*
 * Runs the mixer from one of two clocks. With an open device, SDL's callback pulls frames from it;
 * without one, advanceSilent moves it on by the frame time. A failure to open sound is logged as a
 * warning and leaves the device silent.
 */
#include "engine/audio/AudioDevice.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {
constexpr int kDeviceFrames = 512;
}  // namespace

AudioDevice::AudioDevice(Log& log, bool silent) {
    mixer_.setHeard(false);
    if (silent) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.warning(std::string("audio: cannot start SDL audio, running silent: ") +
                    SDL_GetError());
        return;
    }
    subsystemStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kDeviceFrames;
    wanted.callback = &AudioDevice::fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        log.warning(std::string("audio: no output device, running silent: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
        return;
    }
    // Devices open paused, so the mixer is marked as heard before the first callback can run.
    mixer_.setHeard(true);
    SDL_PauseAudioDevice(device_, 0);
}

// Closing the device stops the callback, which uses the mixer, before the members are destroyed.
AudioDevice::~AudioDevice() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::fill(void* self, Uint8* stream, int bytes) {
    auto* device = static_cast<AudioDevice*>(self);
    // A stereo float frame takes 8 bytes, so 4096 bytes ask for 512 frames.
    device->mixer_.render(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

void AudioDevice::advanceSilent(float realSeconds) {
    if (!isSilent() || !(realSeconds > 0.0f)) return;
    // A longer frame is a stall (a debugger, a suspended process), not sound to catch up on.
    constexpr float kLongestFrame = 10.0f;
    // Carries the fraction of a frame over: 0.03125 seconds is 1378.125 frames, so 1378 are played
    // and 0.125 waits for the next call.
    pendingFrames_ += double(std::min(realSeconds, kLongestFrame)) * AudioClip::kSampleRate;
    auto frames = std::int64_t(std::floor(pendingFrames_));
    pendingFrames_ -= double(frames);
    mixer_.advanceUnheard(int(frames));
}

}  // namespace engine
