/*
 * Turns a sound effect written as JSON into samples. parse reads either a single tone or a list of
 * notes into the same form, tones with start times, so the later steps need not know which it was.
 * duration and frameCount give the clip's length from these, and synthesise adds the tones into a
 * mono buffer of that length. render hands the length and a copy of the recipe to AudioClip, which
 * runs the synthesis.
 */
#include "engine/audio/SynthRecipe.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/audio/AudioJsonReader.hpp"

namespace engine {

namespace {

// Half the sample rate is the highest pitch that sampled sound can carry.
constexpr AudioJsonReader::Limits kPitch{0.0, AudioClip::kSampleRate / 2.0, true};
constexpr AudioJsonReader::Limits kDuration{0.0, 10.0, true};
constexpr AudioJsonReader::Limits kStart{0.0, 10.0};
constexpr AudioJsonReader::Limits kShare{0.0, 1.0};
constexpr std::size_t kMaxNotes = 64;

// What a note falls back on. The wave is optional because it has no neutral value: without one
// here, readTone asks the note itself for it.
struct Defaults {
    std::optional<Wave> wave;
    Envelope envelope;
    float noise = 0.0f;
    float volume = 1.0f;
};

Tone readTone(const AudioJsonReader& reader, const nlohmann::json& json, const std::string& field,
              const Defaults& defaults) {
    Tone tone;
    if (json.contains("wave") || !defaults.wave) {
        tone.wave = reader.wave(json, field, "wave");
    } else {
        tone.wave = *defaults.wave;
    }
    tone.fromHz = reader.number(json, field, "from", kPitch);
    // Falling back on fromHz makes the two ends equal, which gives a steady pitch.
    tone.toHz = reader.number(json, field, "to", kPitch, tone.fromHz);
    tone.duration = reader.number(json, field, "duration", kDuration);
    tone.envelope = reader.envelope(json, field, "envelope", defaults.envelope);
    tone.noise = reader.number(json, field, "noise", kShare, defaults.noise);
    // Volume multiplies where noise replaces: with top-level values of 0.5, a note's volume of 0.5
    // gives 0.25, but its noise of 0.2 stays 0.2.
    tone.volume = reader.number(json, field, "volume", kShare, 1.0f) * defaults.volume;
    return tone;
}

}  // namespace

SynthRecipe SynthRecipe::load(const std::string& path) {
    return parse(AudioJsonReader::readFile(path), path);
}

SynthRecipe SynthRecipe::parse(const nlohmann::json& json, const std::string& fileName) {
    const AudioJsonReader reader(fileName);
    reader.requireObject(json, "");
    SynthRecipe recipe;
    if (!json.contains("notes")) {
        reader.allowOnly(json, "",
                         {"wave", "from", "to", "duration", "envelope", "noise", "volume"});
        // The top level is itself the tone here. length_ stays 0, so the clip lasts as long as the
        // tone.
        recipe.notes_.push_back({0.0f, readTone(reader, json, "", Defaults{})});
        return recipe;
    }

    reader.allowOnly(json, "", {"wave", "envelope", "noise", "volume", "duration", "notes"});
    // The 0 for an absent duration is what tells duration() to measure the notes.
    recipe.length_ = reader.number(json, "", "duration", kDuration, 0.0f);
    Defaults defaults;
    if (json.contains("wave")) defaults.wave = reader.wave(json, "", "wave");
    defaults.envelope = reader.envelope(json, "", "envelope", Envelope{});
    defaults.noise = reader.number(json, "", "noise", kShare, 0.0f);
    defaults.volume = reader.number(json, "", "volume", kShare, 1.0f);

    const nlohmann::json& notes = json.at("notes");
    if (!notes.is_array()) {
        reader.fail("notes", std::string("expected a list, got ") + notes.type_name());
    }
    if (notes.empty() || notes.size() > kMaxNotes) {
        reader.fail("notes", "must hold 1 to " + std::to_string(kMaxNotes) + " notes");
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const std::string field = AudioJsonReader::index("notes", i);
        reader.requireObject(notes[i], field);
        reader.allowOnly(
            notes[i], field,
            {"wave", "from", "to", "start", "duration", "envelope", "noise", "volume"});
        Note note;
        note.start = reader.number(notes[i], field, "start", kStart);
        note.tone = readTone(reader, notes[i], field, defaults);
        // Seeded by place in the list, so the noise differs between notes but repeats from render
        // to render.
        note.tone.seed = std::uint32_t(i + 1) * 2654435761u;
        recipe.notes_.push_back(note);
    }
    return recipe;
}

float SynthRecipe::duration() const {
    if (length_ > 0.0f) return length_;
    float end = 0.0f;
    // Takes the latest end, since notes may overlap or be listed out of order: ends at 0.06 and
    // 0.12 seconds give 0.12.
    for (const Note& note : notes_) end = std::max(end, note.start + note.tone.duration);
    return end;
}

std::int64_t SynthRecipe::frameCount() const {
    return std::llround(double(duration()) * AudioClip::kSampleRate);
}

std::vector<float> SynthRecipe::synthesise(std::stop_token stop) const {
    std::vector<float> mono(std::size_t(frameCount()), 0.0f);
    for (const Note& note : notes_) {
        if (stop.stop_requested()) break;
        // Without wrapping, whatever lies past the buffer's end is cut off, as happens when a
        // top-level duration is shorter than the notes.
        note.tone.addTo(mono, std::llround(double(note.start) * AudioClip::kSampleRate), false);
    }
    return mono;
}

AudioClip SynthRecipe::render(std::string name, bool ahead) const {
    return AudioClip::synthesised(
        std::move(name), frameCount(),
        [recipe = *this](std::stop_token stop) { return recipe.synthesise(std::move(stop)); },
        ahead);
}

}  // namespace engine
