#pragma once

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioError.hpp"
#include "engine/audio/Mixer.hpp"

namespace audiotest {

constexpr int kRate = engine::AudioClip::kSampleRate;

inline int frames(double seconds) {
    return int(std::lround(seconds * kRate));
}

inline std::shared_ptr<const engine::AudioClip> constantClip(const std::string& name,
                                                             double seconds, float level) {
    return std::make_shared<const engine::AudioClip>(
        name, 1, std::vector<float>(std::size_t(frames(seconds)), level));
}

// Starts at zero when `phase` is 0.
inline std::shared_ptr<const engine::AudioClip> sineClip(const std::string& name, double seconds,
                                                         double hz, float amplitude,
                                                         double phase = 0.0) {
    std::vector<float> samples(std::size_t(frames(seconds)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] =
            amplitude * float(std::sin(2.0 * std::numbers::pi * hz * double(i) / kRate + phase));
    }
    return std::make_shared<const engine::AudioClip>(name, 1, std::move(samples));
}

// Renders in device-sized blocks and returns the left channel.
inline std::vector<float> renderLeft(engine::Mixer& mixer, int count, int block = 512) {
    std::vector<float> stereo(std::size_t(2 * block));
    std::vector<float> left;
    left.reserve(std::size_t(count));
    for (int done = 0; done < count; done += block) {
        const int n = std::min(block, count - done);
        mixer.render(stereo.data(), n);
        for (int i = 0; i < n; ++i) left.push_back(stereo[std::size_t(2 * i)]);
    }
    return left;
}

inline float maxJump(const std::vector<float>& samples, std::size_t from = 0,
                     std::size_t to = std::size_t(-1)) {
    float jump = 0.0f;
    to = std::min(to, samples.size());
    for (std::size_t i = std::max<std::size_t>(from, 1); i < to; ++i) {
        jump = std::max(jump, std::abs(samples[i] - samples[i - 1]));
    }
    return jump;
}

inline float peak(const std::vector<float>& samples) {
    float p = 0.0f;
    for (const float s : samples) p = std::max(p, std::abs(s));
    return p;
}

// Crossings from negative to non-negative per second over [from, to) seconds of a mono signal.
inline double risingCrossingsPerSecond(const std::vector<float>& mono, double from, double to) {
    const auto a = std::size_t(std::max(1, frames(from)));
    const auto b = std::min(mono.size(), std::size_t(frames(to)));
    int crossings = 0;
    for (std::size_t i = a; i < b; ++i) {
        if (mono[i - 1] < 0.0f && mono[i] >= 0.0f) ++crossings;
    }
    return crossings / (double(b - a) / kRate);
}

inline void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

// A RIFF WAV of interleaved `samples` (-1..1): PCM of 8 or 16 bits, or 32-bit float.
inline std::string wavBytes(int bits, bool floating, int channels, int rate,
                            const std::vector<float>& samples) {
    std::string data;
    for (const float s : samples) {
        if (floating) {
            std::uint32_t raw = 0;
            std::memcpy(&raw, &s, 4);
            put(data, raw, 4);
        } else if (bits == 8) {
            put(data, std::uint32_t(std::lround(128.0f + s * 127.0f)), 1);
        } else {
            put(data, std::uint32_t(std::uint16_t(std::int16_t(std::lround(s * 32767.0f)))), 2);
        }
    }
    const int blockAlign = channels * bits / 8;
    std::string out = "RIFF";
    put(out, std::uint32_t(36 + data.size()), 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, floating ? 3 : 1, 2);
    put(out, std::uint32_t(channels), 2);
    put(out, std::uint32_t(rate), 4);
    put(out, std::uint32_t(rate * blockAlign), 4);
    put(out, std::uint32_t(blockAlign), 2);
    put(out, std::uint32_t(bits), 2);
    out += "data";
    put(out, std::uint32_t(data.size()), 4);
    return out + data;
}

// The message of the AudioError that `load` throws, or "no error".
template <class Load>
std::string errorOf(Load load) {
    try {
        load();
    } catch (const engine::AudioError& e) {
        return e.what();
    }
    return "no error";
}

// A folder of its own for one test, removed afterwards.
class TempDir {
public:
    explicit TempDir(const std::string& tag)
        : path_(std::filesystem::temp_directory_path() /
                ("vorpello-audio-" + tag + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string write(const std::string& name, const std::string& bytes) const {
        const auto file = path_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace audiotest
