#pragma once

#include <nlohmann/json.hpp>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Tone.hpp"

namespace engine {

// A sound effect described as data (content/sounds/*.json), either one tone:
//   {"wave": "square", "from": 880, "to": 1760, "duration": 0.1,
//    "envelope": {"attack": 0.002, "decay": 0.03, "sustain": 0.6, "release": 0.04},
//    "noise": 0.1, "volume": 0.5}
// or a short sequence of notes whose missing wave, envelope and noise come from the top level,
// and whose volume is scaled by the top-level volume:
//   {"wave": "square", "volume": 0.5,
//    "notes": [{"from": 1318.5, "start": 0, "duration": 0.06},
//              {"from": 1975.5, "start": 0.05, "duration": 0.07}]}
// "to" defaults to "from"; pitches are in Hz, times in seconds. With notes, a top-level
// "duration" sets the clip's length (a loop with a pause, or a cut); otherwise the clip ends with
// its last note.
class SynthRecipe {
public:
    struct Note {
        float start = 0.0f;
        Tone tone;
    };

    // Both throw AudioError naming the file and the field.
    static SynthRecipe load(const std::string& path);
    static SynthRecipe parse(const nlohmann::json& json, const std::string& fileName);

    const std::vector<Note>& notes() const { return notes_; }
    float duration() const;  // seconds
    // The same recipe always renders the same samples. The clip's length is there at once; its
    // samples are synthesised on the synth worker (AudioClip::samples waits for them).
    AudioClip render(std::string name, bool ahead = true) const;
    std::int64_t frameCount() const;
    // The mono samples, made on the calling thread; given up, half made, once `stop` is
    // requested.
    std::vector<float> synthesise(std::stop_token stop = {}) const;

private:
    std::vector<Note> notes_;
    float length_ = 0.0f;  // 0: until the last note ends
};

}  // namespace engine
