/*
 * Builds clips from given samples, from a WAV file or from a synthesis function, and answers for
 * their samples. Finished samples and pending synthesis both sit behind one shared ClipSamples, so
 * playback and reading need not know which kind they have. A default clip has no such object and
 * acts as ready and empty.
 */
#include "engine/audio/AudioClip.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/audio/AudioError.hpp"
#include "engine/audio/ClipSamples.hpp"

namespace engine {

namespace {

struct WavBufferDeleter {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

AudioError wavError(const std::string& path, const std::string& reason) {
    return AudioError(path + ": " + reason);
}

// Static, so the references and pointers handed out for default clips stay valid.
const std::vector<float>& noSamples() {
    static const std::vector<float> none;
    return none;
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels) {
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument("AudioClip " + name_ + ": channels must be 1 or 2");
    }
    if (samples.size() % std::size_t(channels) != 0) {
        throw std::invalid_argument("AudioClip " + name_ + ": samples do not fill whole frames");
    }
    // A frame is one sample per channel: 88200 stereo samples make 44100 frames.
    frames_ = std::int64_t(samples.size()) / channels;
    samples_ = std::make_shared<ClipSamples>(std::move(samples));
}

AudioClip AudioClip::synthesised(std::string name, std::int64_t frames, Synthesis synthesis,
                                 bool ahead) {
    if (frames < 0 || !synthesis) {
        throw std::invalid_argument("AudioClip " + name +
                                    ": a synthesis needs a length and a maker");
    }
    AudioClip clip;
    clip.name_ = std::move(name);
    clip.frames_ = frames;
    // The length is fixed here, before any sample exists, so `frames` and `duration` can answer at
    // once.
    clip.samples_ =
        std::make_shared<ClipSamples>(clip.name_, std::size_t(frames), std::move(synthesis));
    if (ahead) clip.samples_->queue(false);
    return clip;
}

bool AudioClip::ready() const {
    return readySamples() != nullptr;
}

bool AudioClip::failed() const {
    return samples_ && samples_->failed();
}

// Null means not there yet, while a default clip gives a pointer to an empty vector and so counts
// as ready.
const std::vector<float>* AudioClip::readySamples() const {
    return samples_ ? samples_->ifReady() : &noSamples();
}

const std::vector<float>& AudioClip::samples() const {
    return samples_ ? samples_->wait() : noSamples();
}

void AudioClip::hurry() const {
    if (samples_) samples_->queue(true);
}

AudioClip AudioClip::loadWav(const std::string& path) {
    SDL_AudioSpec source{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &source, &raw, &length) == nullptr) {
        throw wavError(path, std::string("cannot load WAV: ") + SDL_GetError());
    }
    // Owns SDL's buffer from here on, so the throws below still free it.
    const std::unique_ptr<Uint8, WavBufferDeleter> buffer(raw);
    if (source.channels == 0) throw wavError(path, "WAV has no channels");

    const int channels = source.channels >= 2 ? 2 : 1;
    // SDL_AudioCVT converts the whole buffer at once; this SDL's audio stream keeps the last few
    // hundred resampled frames back even after a flush.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_F32SYS,
                          Uint8(channels), kSampleRate) < 0) {
        throw wavError(path, std::string("cannot convert WAV: ") + SDL_GetError());
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size,
    // `len_mult` times the input.
    std::vector<Uint8> bytes(std::size_t(length) * std::size_t(std::max(1, cvt.len_mult)));
    std::memcpy(bytes.data(), buffer.get(), length);
    cvt.buf = bytes.data();
    cvt.len = int(length);
    // Preset for input that needs no conversion, where SDL_ConvertAudio is skipped and would not
    // fill it in. Otherwise SDL overwrites it: 1000 bytes of 16-bit mono at 44100 Hz become 2000
    // bytes, or 500 floats.
    cvt.len_cvt = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        throw wavError(path, std::string("cannot convert WAV: ") + SDL_GetError());
    }
    std::vector<float> samples(std::size_t(cvt.len_cvt) / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    // Drops a trailing partial frame, which the constructor would reject: 7 stereo floats become
    // 6.
    samples.resize(samples.size() - samples.size() % std::size_t(channels));
    return AudioClip(std::filesystem::path(path).stem().string(), channels, std::move(samples));
}

}  // namespace engine
