#include "engine/audio/Tone.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.hpp"

namespace engine {

// How a tone is made, frame by frame: the phase moves on by hz / rate and wraps at 1, the pitch
// glides by one factor per frame, the wave is a function of the phase (square and saw with their
// edges smoothed), a share of white noise is mixed in, and the envelope scales the result.
//
// Loading a scene with music is mostly this formula, so it is laid out for speed: the wave is
// chosen at compile time, the phase (the only part that may have to go frame after frame) is
// worked out for a block of frames first, and the waves, the envelope and the mix then run in
// loops of their own that the compiler vectorises. The sine is a polynomial rather than std::sin,
// the wraps are a subtraction rather than std::fmod, and the envelope's divisions are taken once
// per tone. The samples stay within a float's rounding of the plain formula (ToneTest holds it to
// that).

namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kSecondsPerFrame = 1.0 / kRate;
constexpr int kBlock = 256;

class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(double(state_) * (1.0 / 2147483647.5) - 1.0);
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

// The same for a steady pitch, with 1 / dt worked out once and no branches, so that a loop over
// many frames vectorises.
[[gnu::always_inline]] inline double polyBlepSteady(double phase, double dt, double perDt) {
    const double early = phase * perDt;
    const double late = (phase - 1.0) * perDt;
    const double rising = early + early - early * early - 1.0;
    const double falling = late * late + late + late + 1.0;
    return phase < dt ? rising : (phase > 1.0 - dt ? falling : 0.0);
}

// A phase in [0, 1) moved on by `offset` in [0, 1) and wrapped: exactly what
// std::fmod(phase + offset, 1.0) gives, at a fraction of its cost.
[[gnu::always_inline]] inline double wrapped(double phase, double offset) {
    const double shifted = phase + offset;
    const double down = shifted - 1.0;  // worked out either way: a choice of two vectorises
    return shifted >= 1.0 ? down : shifted;
}

// sin(2 pi phase) for a phase in [0, 1). sin(2 pi p) = -sin(2 pi (p - 1/2)), and
// sin(pi - a) = sin(a) folds the rest into a quarter turn each side of zero, where the odd
// series up to the 15th power is within 1e-11 of the true value.
double sineOfTurns(double phase) {
    const double centred = phase - 0.5;
    const double distance = std::abs(centred);
    const double a =
        2.0 * std::numbers::pi * std::copysign(std::min(distance, 0.5 - distance), centred);
    const double a2 = a * a;
    double series = -1.0 / 1307674368000.0;
    series = series * a2 + 1.0 / 6227020800.0;
    series = series * a2 - 1.0 / 39916800.0;
    series = series * a2 + 1.0 / 362880.0;
    series = series * a2 - 1.0 / 5040.0;
    series = series * a2 + 1.0 / 120.0;
    series = series * a2 - 1.0 / 6.0;
    series = series * a2 + 1.0;
    return -a * series;
}

template <Wave W>
double waveAt(double phase, double dt) {
    if constexpr (W == Wave::Sine) {
        return sineOfTurns(phase);
    } else if constexpr (W == Wave::Square) {
        const double v = phase < 0.5 ? 1.0 : -1.0;
        return v + polyBlep(phase, dt) - polyBlep(wrapped(phase, 0.5), dt);
    } else if constexpr (W == Wave::Saw) {
        return 2.0 * phase - 1.0 - polyBlep(phase, dt);
    } else {
        return 1.0 - 4.0 * std::abs(wrapped(phase, 0.25) - 0.5);
    }
}

// The wave of a steady pitch (0 < dt < 1).
template <Wave W>
[[gnu::always_inline]] inline double steadyWaveAt(double phase, double dt, double perDt) {
    if constexpr (W == Wave::Square) {
        const double v = phase < 0.5 ? 1.0 : -1.0;
        return v + polyBlepSteady(phase, dt, perDt) -
               polyBlepSteady(wrapped(phase, 0.5), dt, perDt);
    } else if constexpr (W == Wave::Saw) {
        return 2.0 * phase - 1.0 - polyBlepSteady(phase, dt, perDt);
    } else {
        return waveAt<W>(phase, dt);
    }
}

// The first frame whose time (frame / rate) makes `reached` true, at least 0, for a `reached`
// that once true stays true; `estimate` is a frame near it.
template <class Reached>
std::int64_t firstFrameWhere(double estimate, Reached reached) {
    auto frame = std::int64_t(std::max(0.0, std::ceil(estimate)));
    while (frame > 0 && reached(double(frame - 1) * kSecondsPerFrame)) --frame;
    while (!reached(double(frame) * kSecondsPerFrame)) ++frame;
    return frame;
}

// The envelope of one tone cut into straight pieces between frames worked out once: within a
// piece the attack-decay-sustain level is offset + slope * (t - origin), and past the start of
// the release it is scaled by the release's ramp. Each frame gets the level the plain formula
// gives it, with the divisions taken once.
class EnvelopeCurve {
public:
    EnvelopeCurve(const Envelope& e, std::int64_t count)
        : seconds_(double(count) / kRate),
          perRelease_(e.release > 0.0f ? 1.0 / double(e.release) : 0.0) {
        const double decayEnd = double(e.attack + e.decay);
        const auto attackEnd =
            std::min(count, firstFrameWhere(double(e.attack) * kRate,
                                            [&](double t) { return t >= double(e.attack); }));
        const auto decayStop =
            std::clamp(firstFrameWhere(decayEnd * kRate, [&](double t) { return t >= decayEnd; }),
                       attackEnd, count);
        const double seconds = seconds_;
        const double perRelease = perRelease_;
        const std::int64_t releaseStart =
            e.release > 0.0f
                ? std::min(count, firstFrameWhere(
                                      (seconds - double(e.release)) * kRate,
                                      [&](double t) { return (seconds - t) * perRelease < 1.0; }))
                : count;
        std::int64_t at = 0;
        while (at < count) {
            Piece piece;
            if (at < attackEnd) {
                piece = {attackEnd, 0.0, e.attack > 0.0f ? 1.0 / double(e.attack) : 0.0, 0.0,
                         false};
            } else if (at < decayStop) {
                piece = {decayStop, 1.0, -(1.0 - double(e.sustain)) / double(e.decay),
                         double(e.attack), false};
            } else {
                piece = {count, double(e.sustain), 0.0, 0.0, false};
            }
            if (at < releaseStart) {
                piece.end = std::min(piece.end, releaseStart);
            } else {
                piece.released = true;
            }
            pieces_[used_++] = piece;
            at = piece.end;
        }
        // With no sustain the tone is silent once its decay is over, whatever rings after.
        audibleFrames_ = e.sustain == 0.0f ? decayStop : count;
    }

    std::int64_t audibleFrames() const { return audibleFrames_; }

    // Adds values[k] * level(frame `from` + k) * volume into out[k] for k in [0, n).
    void mix(const double* values, std::int64_t from, int n, double volume, float* out) const {
        int k = 0;
        for (int p = 0; p < used_ && k < n; ++p) {
            const Piece& piece = pieces_[std::size_t(p)];
            const int end = int(std::clamp<std::int64_t>(piece.end - from, k, n));
            if (piece.released) {
                mixReleased(piece, values, from, k, end, volume, out);
            } else if (piece.slope == 0.0) {
                const double level = piece.offset;
                for (int i = k; i < end; ++i) out[i] += float(values[i] * level * volume);
            } else {
                mixRamp(piece, values, from, k, end, volume, out);
            }
            k = end;
        }
    }

private:
    struct Piece {
        std::int64_t end;  // first frame past the piece
        double offset;
        double slope;
        double origin;
        bool released;
    };

    static void mixRamp(const Piece& piece, const double* values, std::int64_t from, int begin,
                        int end, double volume, float* out) {
        const double first = double(from);
        const double offset = piece.offset;
        const double slope = piece.slope;
        const double origin = piece.origin;
        for (int k = begin; k < end; ++k) {
            const double t = (first + double(k)) * kSecondsPerFrame;
            out[k] += float(values[k] * (offset + slope * (t - origin)) * volume);
        }
    }

    void mixReleased(const Piece& piece, const double* values, std::int64_t from, int begin,
                     int end, double volume, float* out) const {
        const double first = double(from);
        const double offset = piece.offset;
        const double slope = piece.slope;
        const double origin = piece.origin;
        const double seconds = seconds_;
        const double perRelease = perRelease_;
        for (int k = begin; k < end; ++k) {
            const double t = (first + double(k)) * kSecondsPerFrame;
            const double tail = std::min(1.0, std::max(0.0, (seconds - t) * perRelease));
            out[k] += float(values[k] * ((offset + slope * (t - origin)) * tail) * volume);
        }
    }

    double seconds_;
    double perRelease_;
    std::array<Piece, 4> pieces_{};
    int used_ = 0;
    std::int64_t audibleFrames_ = 0;
};

// The running state of one tone's oscillator and noise.
struct Oscillator {
    Oscillator(const Tone& tone, double glide)
        : steps(tone.seed ^ 0x5bd1e995u), white(tone.seed), hz(tone.fromHz), glide(glide) {}

    NoiseSource steps;  // the noise wave's levels
    NoiseSource white;  // the noise mixed into any wave
    double held = 0.0;
    double phase = 0.0;
    double hz;
    double glide;
};

// The wave of up to kBlock frames at a steady pitch (no glide, 0 < dt < 1): each frame's phase
// comes straight from the block's first, so nothing has to go frame after frame.
template <Wave W>
void steadyWaves(Oscillator& o, double dt, int n, double* values) {
    std::array<double, kBlock> phases;
    const double start = o.phase;
    for (int k = 0; k < n; ++k) {
        const double phase = start + double(k) * dt;  // below kBlock, so an int holds its turns
        phases[k] = phase - double(int(phase));
    }
    const double next = start + double(n) * dt;
    o.phase = next - std::floor(next);
    const double perDt = 1.0 / dt;
    for (int k = 0; k < n; ++k) values[k] = steadyWaveAt<W>(phases[k], dt, perDt);
}

// The wave of up to kBlock frames, the phase and the glide going frame after frame. The noise
// wave's phase moves on by exactly hz / rate, so that its steps land on the frames of the plain
// formula.
template <Wave W>
void glidingWaves(Oscillator& o, int n, double* values) {
    std::array<double, kBlock> phases;
    std::array<double, kBlock> steps;
    double phase = o.phase;
    double hz = o.hz;
    const double glide = o.glide;
    for (int k = 0; k < n; ++k) {
        const double dt = W == Wave::Noise ? hz / kRate : hz * kSecondsPerFrame;
        phases[k] = phase;
        steps[k] = dt;
        if constexpr (W == Wave::Noise) values[k] = o.held;
        phase += dt;
        if (phase >= 1.0) {
            // Below 2 the whole turns are 1, which std::floor would say at a higher price.
            phase = phase < 2.0 ? phase - 1.0 : phase - std::floor(phase);
            if constexpr (W == Wave::Noise) o.held = o.steps.next();
        }
        hz *= glide;
    }
    o.phase = phase;
    o.hz = hz;
    if constexpr (W != Wave::Noise) {
        for (int k = 0; k < n; ++k) values[k] = waveAt<W>(phases[k], steps[k]);
    }
}

// Up to kBlock frames of one tone from frame `from`, added into out[0..n); without `out` the
// oscillator only moves on. The periodic waves take the reciprocal of the rate, and at a steady
// pitch work each phase out from the block's first: both round the phase by far less than a
// millionth of a turn over a whole tone, and those waves have no jump for that to move.
template <Wave W, bool Noisy>
void addBlock(Oscillator& o, const Tone& tone, const EnvelopeCurve& envelope, std::int64_t from,
              int n, float* out) {
    std::array<double, kBlock> values;
    if constexpr (W == Wave::Noise) {
        glidingWaves<W>(o, n, values.data());
    } else {
        const double dt = o.hz * kSecondsPerFrame;
        if (o.glide == 1.0 && dt > 0.0 && dt < 1.0) {
            steadyWaves<W>(o, dt, n, values.data());
        } else {
            glidingWaves<W>(o, n, values.data());
        }
    }
    if constexpr (Noisy) {
        const double noise = tone.noise;
        for (int k = 0; k < n; ++k) values[k] = (1.0 - noise) * values[k] + noise * o.white.next();
    }
    if (out != nullptr) envelope.mix(values.data(), from, n, tone.volume, out);
}

// The tone's frames, in blocks, split where they leave the buffer: at its start (a tone begun
// before it) and at its end (cut off, or wrapped round to the start).
template <Wave W, bool Noisy>
void addFrames(const Tone& tone, std::int64_t count, const EnvelopeCurve& envelope,
               std::vector<float>& mono, std::int64_t at, bool wrap) {
    const auto length = std::int64_t(mono.size());
    Oscillator oscillator(tone,
                          std::pow(double(tone.toHz) / double(tone.fromHz), 1.0 / double(count)));
    const std::int64_t end = envelope.audibleFrames();
    std::int64_t i = 0;
    while (i < end) {
        if (at >= length) {
            if (!wrap) break;
            at = 0;
        }
        const std::int64_t room = at < 0 ? -at : length - at;
        const int n = int(std::min<std::int64_t>({end - i, room, kBlock}));
        addBlock<W, Noisy>(oscillator, tone, envelope, i, n, at < 0 ? nullptr : mono.data() + at);
        i += n;
        at += n;
    }
}

template <Wave W>
void addWave(const Tone& tone, std::int64_t count, const EnvelopeCurve& envelope,
             std::vector<float>& mono, std::int64_t at, bool wrap) {
    if (tone.noise > 0.0f) {
        addFrames<W, true>(tone, count, envelope, mono, at, wrap);
    } else {
        addFrames<W, false>(tone, count, envelope, mono, at, wrap);
    }
}

}  // namespace

std::int64_t Tone::frameCount() const {
    return std::max<std::int64_t>(1, std::llround(double(duration) * AudioClip::kSampleRate));
}

void Tone::addTo(std::vector<float>& mono, std::int64_t start, bool wrap) const {
    const auto length = std::int64_t(mono.size());
    if (length == 0 || volume == 0.0f) return;
    const std::int64_t count = frameCount();
    const EnvelopeCurve curve(envelope, count);
    const std::int64_t at = wrap ? ((start % length) + length) % length : start;
    switch (wave) {
        case Wave::Sine:
            addWave<Wave::Sine>(*this, count, curve, mono, at, wrap);
            break;
        case Wave::Square:
            addWave<Wave::Square>(*this, count, curve, mono, at, wrap);
            break;
        case Wave::Saw:
            addWave<Wave::Saw>(*this, count, curve, mono, at, wrap);
            break;
        case Wave::Triangle:
            addWave<Wave::Triangle>(*this, count, curve, mono, at, wrap);
            break;
        case Wave::Noise:
            addWave<Wave::Noise>(*this, count, curve, mono, at, wrap);
            break;
    }
}

}  // namespace engine
