#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {

class ClipSamples;

// A sound ready for the mixer: mono or interleaved stereo float samples at the mixer's rate.
// A synthesised clip (a synth recipe, a music pattern) knows its length at once and gets its
// samples from the synth worker a little later: `ready` tells without waiting, `samples` waits.
// Copies share the samples.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    // Makes the mono samples of a synthesised clip. Once `stop` is requested nobody wants them
    // any more: it may return early with anything.
    using Synthesis = std::function<std::vector<float>(std::stop_token stop)>;

    AudioClip() = default;
    // `samples` are interleaved when `channels` is 2; throws std::invalid_argument on a channel
    // count other than 1 or 2 or a sample count that does not fill whole frames.
    AudioClip(std::string name, int channels, std::vector<float> samples);

    // A mono clip of `frames` frames whose samples `synthesis` makes on the synth worker, which
    // begins on it at once; without `ahead`, only once something wants to play or read them.
    // Making another number of samples, or throwing, fails the clip.
    static AudioClip synthesised(std::string name, std::int64_t frames, Synthesis synthesis,
                                 bool ahead = true);

    // Reads a WAV file in any format SDL understands and converts it to float at kSampleRate;
    // more than two channels are mixed down to stereo. Named after the file's stem. Throws
    // AudioError naming the file and the reason.
    static AudioClip loadWav(const std::string& path);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    std::int64_t frames() const { return frames_; }
    float duration() const { return float(frames_) / float(kSampleRate); }
    bool empty() const { return frames_ == 0; }

    // Whether the samples are there. Never waits.
    bool ready() const;
    // Whether making the samples failed; `samples` then throws AudioError with the reason.
    bool failed() const;
    // The samples when they are there, else null. Never waits: for the audio thread.
    const std::vector<float>* readySamples() const;
    // The samples, waiting for the synth worker if it is making them, or making them on the
    // calling thread if it has not begun.
    const std::vector<float>& samples() const;
    float sample(std::int64_t frame, int channel) const {
        return samples()[std::size_t(frame * channels_ + (channels_ == 2 ? channel : 0))];
    }
    // Moves the clip to the front of the synth worker's queue: something wants to play it now.
    void hurry() const;

private:
    std::string name_;
    int channels_ = 1;
    std::int64_t frames_ = 0;
    std::shared_ptr<ClipSamples> samples_;  // null for the default empty clip
};

}  // namespace engine
