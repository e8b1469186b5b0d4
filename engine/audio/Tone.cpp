#include "engine/audio/Tone.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.hpp"

namespace engine {

namespace {

class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(double(state_) / 2147483647.5 - 1.0);
    }

private:
    std::uint32_t state_;
};

// Smooths the jump of a square or saw edge over one sample each side, which keeps high notes
// from sounding harsh and aliased.
double polyBlep(double phase, double dt) {
    if (dt <= 0.0 || dt >= 1.0) return 0.0;
    if (phase < dt) {
        const double x = phase / dt;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - dt) {
        const double x = (phase - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double level(const Envelope& e, double t, double duration) {
    double ads = e.sustain;
    if (t < e.attack) {
        ads = t / e.attack;
    } else if (t < e.attack + e.decay) {
        ads = 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
    }
    const double left = duration - t;
    const double tail = e.release > 0.0f ? std::clamp(left / e.release, 0.0, 1.0) : 1.0;
    return ads * tail;
}

class Oscillator {
public:
    Oscillator(Wave wave, std::uint32_t seed) : wave_(wave), noise_(seed ^ 0x5bd1e995u) {}

    double next(double dt) {
        double v = 0.0;
        switch (wave_) {
            case Wave::Sine:
                v = std::sin(2.0 * std::numbers::pi * phase_);
                break;
            case Wave::Square: {
                v = phase_ < 0.5 ? 1.0 : -1.0;
                v += polyBlep(phase_, dt) - polyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
                break;
            }
            case Wave::Saw:
                v = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
                break;
            case Wave::Triangle: {
                const double shifted = std::fmod(phase_ + 0.25, 1.0);
                v = 1.0 - 4.0 * std::abs(shifted - 0.5);
                break;
            }
            case Wave::Noise:
                v = held_;
                break;
        }
        phase_ += dt;
        if (phase_ >= 1.0) {
            phase_ -= std::floor(phase_);
            if (wave_ == Wave::Noise) held_ = noise_.next();
        }
        return v;
    }

private:
    Wave wave_;
    NoiseSource noise_;
    double phase_ = 0.0;
    double held_ = 0.0;
};

}  // namespace

std::int64_t Tone::frameCount() const {
    return std::max<std::int64_t>(1, std::llround(double(duration) * AudioClip::kSampleRate));
}

void Tone::addTo(std::vector<float>& mono, std::int64_t start, bool wrap) const {
    const auto length = std::int64_t(mono.size());
    if (length == 0) return;
    const std::int64_t count = frameCount();
    const double rate = AudioClip::kSampleRate;
    const double seconds = double(count) / rate;
    const double glide = std::pow(double(toHz) / double(fromHz), 1.0 / double(count));

    Oscillator oscillator(wave, seed);
    NoiseSource white(seed);
    double hz = fromHz;
    std::int64_t at = wrap ? ((start % length) + length) % length : start;
    for (std::int64_t i = 0; i < count; ++i, ++at) {
        if (at >= length) {
            if (!wrap) break;
            at = 0;
        }
        double v = oscillator.next(hz / rate);
        if (noise > 0.0f) v = (1.0 - noise) * v + noise * white.next();
        hz *= glide;
        if (at < 0) continue;
        mono[std::size_t(at)] += float(v * level(envelope, double(i) / rate, seconds) * volume);
    }
}

}  // namespace engine
