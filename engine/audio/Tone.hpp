#pragma once

#include <cstdint>
#include <vector>

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Seconds and levels; the release always ends at the tone's end, so a tone never outlasts its
// duration.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.02f;
};

// One sounding note of a synth recipe or a music pattern. The pitch glides exponentially from
// `fromHz` to `toHz`; for the noise wave the pitch is how often its random level changes.
struct Tone {
    Wave wave = Wave::Sine;
    float fromHz = 440.0f;
    float toHz = 440.0f;
    float duration = 0.1f;
    Envelope envelope;
    float noise = 0.0f;  // share of white noise mixed into the wave, 0..1
    float volume = 1.0f;
    std::uint32_t seed = 1;

    std::int64_t frameCount() const;
    // Adds the tone into `mono` from frame `start`. With `wrap` the frames that run past the end
    // continue at the start (a seamless loop); without it they are cut off.
    void addTo(std::vector<float>& mono, std::int64_t start, bool wrap) const;
};

}  // namespace engine
