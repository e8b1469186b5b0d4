/*
 * Compares the tone synthesis with a slow, direct version of the same formulas kept in this test,
 * and accepts only differences far too small to hear. Hand-picked tones cover each wave, the
 * glides, the envelopes and the ways a tone can lie across a buffer. After that the sound and
 * music files of the game's content are rendered both ways. A deliberate change to the sound must
 * therefore be made in both versions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "AudioTestSupport.hpp"
#include "engine/audio/MusicPattern.hpp"
#include "engine/audio/SynthRecipe.hpp"
#include "engine/audio/Tone.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The tone synthesis written the plain way, one formula per frame with std::sin and std::fmod:
// the sound the game was designed with, which the fast synthesiser must keep.
namespace plain {

// A 32-bit xorshift generator. Its sequence is fixed by the seed, and the noise comparisons only
// work if the synthesiser draws the same values in the same order.
class NoiseSource {
public:
    // A state of 0 would stay 0 through every shift and xor, so a zero seed is replaced.
    explicit NoiseSource(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The divisor is half of the largest 32-bit value, so results run from -1 to 1.
        return float(double(state_) / 2147483647.5 - 1.0);
    }

private:
    std::uint32_t state_;
};

// Correction that rounds off a step of height 2 at the point where the phase wraps, over one frame
// on each side. With a dt of 0.01 it is -1 at phase 0, -0.25 at 0.005 and 0 from 0.01 on; just
// before the wrap it rises towards 1. Added to a square wave it makes both sides meet at 0 instead
// of leaping from -1 to 1.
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

// Envelope level at t seconds. The release factor multiplies the rest, so in a short tone it may
// overlap the attack: with kPad and a duration of 0.4 s, at 0.1 s the attack gives 0.5 and the
// release 0.75, together 0.375. An attack or decay of 0 is never divided by, because its branch
// cannot be taken.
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

double wave(Wave wave, double phase, double dt, double held) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        // The rising edge is at phase 0 and the falling one at 0.5, so the second correction is
        // shifted by half a cycle and subtracted.
        case Wave::Square:
            return (phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, dt) -
                   polyBlep(std::fmod(phase + 0.5, 1.0), dt);
        case Wave::Saw:
            return 2.0 * phase - 1.0 - polyBlep(phase, dt);
        case Wave::Triangle:
            // The quarter-cycle shift makes the triangle start at 0 and rise, as the sine does.
            return 1.0 - 4.0 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);
        case Wave::Noise:
            return held;
    }
    return 0.0;
}

void addTo(const Tone& tone, std::vector<float>& mono, std::int64_t start, bool wrap) {
    const auto length = std::int64_t(mono.size());
    // Must come before the remainder by the length below, which would divide by zero.
    if (length == 0) return;
    const std::int64_t count = tone.frameCount();
    const double rate = AudioClip::kSampleRate;
    const double seconds = double(count) / rate;
    // Pitch ratio from one frame to the next, chosen so that multiplying it in once per frame
    // leads from the first pitch to the last over the whole tone.
    const double glide = std::pow(double(tone.toHz) / double(tone.fromHz), 1.0 / double(count));
    // Two generators with different seeds, so the stepped noise wave and the noise blended over a
    // wave do not run through the same values.
    NoiseSource steps(tone.seed ^ 0x5bd1e995u);
    NoiseSource white(tone.seed);
    double phase = 0.0;
    double held = 0.0;
    double hz = tone.fromHz;
    // The remainder keeps the sign of a negative start in C++, so the length is added and the
    // remainder taken again: -3000 in a buffer of 22050 frames becomes 19050. Without wrapping a
    // negative start stays as it is.
    std::int64_t at = wrap ? ((start % length) + length) % length : start;
    for (std::int64_t i = 0; i < count; ++i, ++at) {
        if (at >= length) {
            if (!wrap) break;
            at = 0;
        }
        const double dt = hz / rate;
        double v = wave(tone.wave, phase, dt, held);
        phase += dt;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            // The noise wave holds one random value per cycle and is silent during the first, as
            // held starts at 0.
            if (tone.wave == Wave::Noise) held = steps.next();
        }
        if (tone.noise > 0.0f) v = (1.0 - tone.noise) * v + tone.noise * white.next();
        hz *= glide;
        // Frames before the buffer are skipped only after phase, pitch and noise have moved on, so
        // the audible rest is the same as if the whole tone had been written.
        if (at < 0) continue;
        mono[std::size_t(at)] +=
            float(v * level(tone.envelope, double(i) / rate, seconds) * tone.volume);
    }
}

}  // namespace plain

// Far below hearing (-120 dB) and far above the rounding of a float sample (6e-8 at full scale).
constexpr float kSame = 1e-6f;

float largestDifference(const std::vector<float>& a, const std::vector<float>& b) {
    EXPECT_EQ(a.size(), b.size());
    float largest = 0.0f;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

// Volume and seed are fixed so that the cases differ only in what their arguments say.
Tone tone(Wave wave, float from, float to, float duration, Envelope envelope = {},
          float noise = 0.0f) {
    Tone t;
    t.wave = wave;
    t.fromHz = from;
    t.toHz = to;
    t.duration = duration;
    t.envelope = envelope;
    t.noise = noise;
    t.volume = 0.7f;
    t.seed = 12345u;
    return t;
}

struct ToneCase {
    const char* what;
    Tone tone;
    double bufferSeconds;
    // In frames, unlike the other times; it may be negative or lie near the end of the buffer.
    std::int64_t start;
    bool wrap;
};

// Googletest calls this to describe the parameter; otherwise it would print the raw bytes of the
// struct.
void PrintTo(const ToneCase& c, std::ostream* out) {
    *out << c.what;
}

class ToneSynthesisTest : public ::testing::TestWithParam<ToneCase> {};

TEST_P(ToneSynthesisTest, SoundsAsThePlainFormula) {
    const ToneCase& c = GetParam();
    // Both buffers start at 0.25 rather than 0, so a tone that overwrites the samples instead of
    // adding to them would show.
    std::vector<float> fast(std::size_t(audiotest::frames(c.bufferSeconds)), 0.25f);
    std::vector<float> reference = fast;
    c.tone.addTo(fast, c.start, c.wrap);
    plain::addTo(c.tone, reference, c.start, c.wrap);
    EXPECT_LE(largestDifference(fast, reference), kSame);
    EXPECT_GT(audiotest::peak(fast), 0.3f) << "the case sounds at all";
}

const Envelope kPluck{0.002f, 0.08f, 0.0f, 0.03f};  // no sustain: silent after its decay
const Envelope kPad{0.2f, 0.3f, 0.6f, 0.4f};
const Envelope kHard{0.0f, 0.0f, 1.0f, 0.0f};  // no attack, no release

// The placements are chosen by frame count. The one called wrapped_twice puts 39690 frames into a
// buffer of 17640, starting at 17000, so it overlaps itself. The square near 21000 Hz advances
// almost half a cycle per frame, where the edge corrections cover nearly the whole wave.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToneSynthesisTest,
    ::testing::Values(
        ToneCase{"sine", tone(Wave::Sine, 440, 440, 0.5f), 0.6, 100, false},
        ToneCase{"sine_kick", tone(Wave::Sine, 130.8f, 32.7f, 0.52f, kPluck), 0.6, 0, false},
        ToneCase{"sine_high_glide", tone(Wave::Sine, 2000, 9000, 0.3f, kPad), 0.4, 0, false},
        ToneCase{"square", tone(Wave::Square, 659.3f, 659.3f, 0.4f, kPad), 0.5, 0, false},
        ToneCase{"square_sweep", tone(Wave::Square, 880, 1760, 0.2f), 0.3, 0, false},
        ToneCase{"square_near_nyquist", tone(Wave::Square, 15000, 21000, 0.1f), 0.2, 0, false},
        ToneCase{"saw_down", tone(Wave::Saw, 1200, 150, 0.3f, kHard), 0.3, 0, false},
        ToneCase{"triangle", tone(Wave::Triangle, 196, 196, 1.5f, kPad), 1.6, 0, false},
        ToneCase{"triangle_bend", tone(Wave::Triangle, 400, 1600, 1.0f), 1.0, 0, false},
        ToneCase{"noise_steps", tone(Wave::Noise, 8000, 8000, 0.3f, kPluck), 0.3, 0, false},
        ToneCase{"noise_sweep", tone(Wave::Noise, 2000, 12000, 0.4f, kPad), 0.4, 0, false},
        ToneCase{"sine_with_noise", tone(Wave::Sine, 300, 300, 0.2f, {}, 0.5f), 0.2, 0, false},
        ToneCase{"square_with_noise", tone(Wave::Square, 500, 250, 0.2f, kPluck, 0.1f), 0.2, 0,
                 false},
        ToneCase{"cut_at_the_end", tone(Wave::Square, 440, 440, 1.0f, kPad), 0.5, 4410, false},
        ToneCase{"starting_before_the_buffer", tone(Wave::Saw, 300, 300, 0.5f), 0.3, -8000, false},
        ToneCase{"wrapped_past_the_end", tone(Wave::Triangle, 523.3f, 523.3f, 0.5f, kPad), 0.6,
                 22050, true},
        ToneCase{"wrapped_twice", tone(Wave::Square, 261.6f, 261.6f, 0.9f), 0.4, 17000, true},
        ToneCase{"wrapped_from_a_negative_start", tone(Wave::Noise, 6000, 6000, 0.3f), 0.5, -3000,
                 true}),
    [](const ::testing::TestParamInfo<ToneCase>& info) { return std::string(info.param.what); });

TEST(ToneTest, ASilentToneAddsNothing) {
    Tone quiet = tone(Wave::Square, 440, 440, 0.2f);
    quiet.volume = 0.0f;
    std::vector<float> mono(audiotest::frames(0.3), 0.5f);
    quiet.addTo(mono, 0, false);
    EXPECT_EQ(mono, std::vector<float>(mono.size(), 0.5f));
}

const fs::path kContent = VORPELLO_CONTENT_DIR;

// Notes are added without wrapping, each start rounded to the nearest frame. The trace puts the
// path of the file into any failure.
TEST(ToneTest, EveryGameSoundIsAsDesigned) {
    for (const auto& entry : fs::directory_iterator(kContent / "sounds")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        const SynthRecipe recipe = SynthRecipe::load(entry.path().string());
        const AudioClip clip = recipe.render("sound");
        std::vector<float> reference(std::size_t(clip.frames()), 0.0f);
        for (const SynthRecipe::Note& note : recipe.notes()) {
            plain::addTo(note.tone, reference, std::llround(double(note.start) * 44100.0), false);
        }
        EXPECT_LE(largestDifference(clip.samples(), reference), kSame);
    }
}

// Unlike the sounds, a theme wraps its tones round the loop, and their places are already given in
// frames.
TEST(ToneTest, EveryThemeIsAsDesigned) {
    for (const auto& entry : fs::directory_iterator(kContent / "music")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        const MusicPattern pattern = MusicPattern::load(entry.path().string());
        const AudioClip clip = pattern.render("theme");
        std::vector<float> reference(std::size_t(pattern.loopFrames()), 0.0f);
        for (const MusicPattern::PlacedTone& placed : pattern.tones()) {
            plain::addTo(placed.tone, reference, placed.frame, true);
        }
        EXPECT_LE(largestDifference(clip.samples(), reference), kSame);
    }
}

}  // namespace
}  // namespace engine
