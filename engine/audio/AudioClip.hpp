#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A sound ready for the mixer: mono or interleaved stereo float samples at the mixer's rate.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    // `samples` are interleaved when `channels` is 2; throws std::invalid_argument on a channel
    // count other than 1 or 2 or a sample count that does not fill whole frames.
    AudioClip(std::string name, int channels, std::vector<float> samples);

    // Reads a WAV file in any format SDL understands and converts it to float at kSampleRate;
    // more than two channels are mixed down to stereo. Named after the file's stem. Throws
    // AudioError naming the file and the reason.
    static AudioClip loadWav(const std::string& path);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    std::int64_t frames() const { return std::int64_t(samples_.size()) / channels_; }
    float duration() const { return float(frames()) / float(kSampleRate); }
    bool empty() const { return samples_.empty(); }
    const std::vector<float>& samples() const { return samples_; }
    float sample(std::int64_t frame, int channel) const {
        return samples_[std::size_t(frame * channels_ + (channels_ == 2 ? channel : 0))];
    }

private:
    std::string name_;
    int channels_ = 1;
    std::vector<float> samples_;
};

}  // namespace engine
