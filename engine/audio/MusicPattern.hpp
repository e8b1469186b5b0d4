#pragma once

#include <nlohmann/json.hpp>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Tone.hpp"

namespace engine {

// A looping tune described as data (content/music/*.json):
//   {"bpm": 120, "stepsPerBeat": 4, "volume": 0.8,
//    "instruments": {"lead": {"wave": "square", "volume": 0.3,
//                             "envelope": {"attack": 0.005, "decay": 0.1, "sustain": 0.5,
//                                          "release": 0.05}},
//                    "kick": {"wave": "sine", "volume": 0.6, "bend": -24}},
//    "rows": {"lead": ["E5:2 G5:2 C6:4 - B5 A5 G5", "..."],
//             "kick": ["C3:4 C3:4 C3:4 C3:4", "..."]}}
// Each row is a list of texts of space-separated steps: a note name ("C4", "F#3", "Bb5"), a
// chord ("C4+E4+G4") or a rest "-", each optionally followed by ":N" to last N steps. All rows
// run the same number of steps, which is the loop. "bend" (semitones over each note) and
// "noise" are optional; a note's release rings on after its steps.
class MusicPattern {
public:
    struct Instrument {
        std::string name;
        Tone sound;  // wave, envelope, noise and volume; pitch and length come from each note
        float bendSemitones = 0.0f;
    };
    struct Note {
        std::size_t instrument = 0;
        int step = 0;
        int length = 1;
        float hz = 440.0f;
    };
    // A note as the tone it sounds, from its first frame in the loop.
    struct PlacedTone {
        std::int64_t frame = 0;
        Tone tone;
    };

    // Both throw AudioError naming the file and the field.
    static MusicPattern load(const std::string& path);
    static MusicPattern parse(const nlohmann::json& json, const std::string& fileName);

    float bpm() const { return bpm_; }
    int stepsPerBeat() const { return stepsPerBeat_; }
    int stepCount() const { return stepCount_; }
    float loopSeconds() const;
    const std::vector<Instrument>& instruments() const { return instruments_; }
    const std::vector<Note>& notes() const { return notes_; }

    std::int64_t loopFrames() const { return frameOfStep(stepCount_); }
    std::vector<PlacedTone> tones() const;
    // One loop of the tune. Notes that ring past the end are wrapped around to the start, so the
    // clip loops without a seam. The clip's length is there at once; its samples are synthesised
    // on the synth worker (AudioClip::samples waits for them).
    AudioClip render(std::string name, bool ahead = true) const;
    // The loop's mono samples, made on the calling thread; given up, half made, once `stop` is
    // requested.
    std::vector<float> synthesise(std::stop_token stop = {}) const;

    // The frequency of a note name such as "A4" (440 Hz) or "C#5"; 0 when it is not one.
    static float noteHz(const std::string& name);

private:
    std::int64_t frameOfStep(int step) const;

    float bpm_ = 120.0f;
    int stepsPerBeat_ = 4;
    float volume_ = 1.0f;
    int stepCount_ = 0;
    std::vector<Instrument> instruments_;
    std::vector<Note> notes_;
};

}  // namespace engine
