/*
 * Turns a tune written as JSON into looping samples. parse checks the data and flattens the rows
 * into one list of notes, each holding its instrument's index, its first step, its length and one
 * pitch. tones then turns those notes into placed Tones, and synthesise adds these into a mono
 * buffer one loop long. Steps become frames through frameOfStep, for note starts, note ends and
 * the loop's length alike, so the three agree to the frame. render wraps the same work in a clip
 * that can be synthesised later.
 */
#include "engine/audio/MusicPattern.hpp"

#include <cmath>
#include <sstream>

#include "engine/audio/AudioJsonReader.hpp"

namespace engine {

namespace {

// Checked after each token, so a row's running count can pass it by at most one note's length
// before parsing fails.
constexpr int kMaxSteps = 4096;
constexpr int kMaxNoteSteps = 64;
constexpr double kMaxLoopSeconds = 120.0;
constexpr AudioJsonReader::Limits kShare{0.0, 1.0};

// One token of a row: the pitches that start together and the steps they take up before the next
// token.
struct Step {
    std::vector<float> hz;  // empty for a rest
    int length = 1;
};

// Parses "C4", "C4+E4:2", "-" or "-:4"; returns an empty text on success, else the problem.
std::string parseStep(const std::string& token, Step& step) {
    // "C4+E4:2" splits into the pitches "C4+E4" and the count "2". A token without a colon keeps
    // the length of 1.
    std::string pitches = token;
    if (const auto colon = token.find(':'); colon != std::string::npos) {
        pitches = token.substr(0, colon);
        const std::string count = token.substr(colon + 1);
        // At most two digits get through, so std::stoi can neither throw nor overflow. "C4:100" is
        // refused here, while "C4:99" passes and is refused by the range check below.
        if (count.empty() || count.size() > 2 ||
            count.find_first_not_of("0123456789") != std::string::npos) {
            return "bad length in \"" + token + "\"";
        }
        step.length = std::stoi(count);
        if (step.length < 1 || step.length > kMaxNoteSteps) {
            return "length in \"" + token + "\" must be 1 to " + std::to_string(kMaxNoteSteps);
        }
    }
    if (pitches == "-") return {};
    std::size_t from = 0;
    // The <= makes an empty name after the last plus count as a note: "C4+" comes round once more
    // with "" and is refused as unknown, and so is ":4". For plain "C4", find gives npos, min
    // brings it down to 2, and from becomes 3, which ends the loop.
    while (from <= pitches.size()) {
        const std::size_t plus = std::min(pitches.find('+', from), pitches.size());
        const std::string name = pitches.substr(from, plus - from);
        const float hz = MusicPattern::noteHz(name);
        if (hz <= 0.0f) return "unknown note \"" + name + "\" in \"" + token + "\"";
        step.hz.push_back(hz);
        from = plus + 1;
    }
    return {};
}

}  // namespace

// Builds the MIDI number, where A4 is 69, and takes a twelfth of an octave per semitone from 440
// Hz: "A4" gives 12 * (4 + 1) + 9 = 69. The octave is a single digit. Accidentals may cross it, so
// "Cb4" is 59, the same as "B3". Real notes come out above 0, which leaves 0 free to mean a bad
// name.
float MusicPattern::noteHz(const std::string& name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name.size() > 3 || name[0] < 'A' || name[0] > 'G') return 0.0f;
    int semitone = kSemitone[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        semitone += name[at] == '#' ? 1 : -1;
        ++at;
    }
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return 0.0f;
    const int midi = 12 * (name[at] - '0' + 1) + semitone;
    return float(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

MusicPattern MusicPattern::load(const std::string& path) {
    return parse(AudioJsonReader::readFile(path), path);
}

MusicPattern MusicPattern::parse(const nlohmann::json& json, const std::string& fileName) {
    const AudioJsonReader reader(fileName);
    reader.requireObject(json, "");
    reader.allowOnly(json, "", {"bpm", "stepsPerBeat", "volume", "instruments", "rows"});
    MusicPattern pattern;
    pattern.bpm_ = reader.number(json, "", "bpm", {20.0, 300.0});
    pattern.stepsPerBeat_ = reader.integer(json, "", "stepsPerBeat", {1.0, 16.0});
    pattern.volume_ = reader.number(json, "", "volume", kShare, 1.0f);

    if (!json.contains("instruments")) reader.fail("instruments", "missing");
    const nlohmann::json& instruments = json.at("instruments");
    reader.requireObject(instruments, "instruments");
    if (instruments.empty()) reader.fail("instruments", "must name at least one instrument");
    for (const auto& item : instruments.items()) {
        const std::string field = AudioJsonReader::join("instruments", item.key());
        reader.requireObject(item.value(), field);
        reader.allowOnly(item.value(), field, {"wave", "envelope", "volume", "noise", "bend"});
        Instrument instrument;
        instrument.name = item.key();
        instrument.sound.wave = reader.wave(item.value(), field, "wave");
        instrument.sound.envelope = reader.envelope(item.value(), field, "envelope", Envelope{});
        instrument.sound.volume = reader.number(item.value(), field, "volume", kShare);
        instrument.sound.noise = reader.number(item.value(), field, "noise", kShare, 0.0f);
        instrument.bendSemitones = reader.number(item.value(), field, "bend", {-48.0, 48.0}, 0.0f);
        pattern.instruments_.push_back(instrument);
    }

    if (!json.contains("rows")) reader.fail("rows", "missing");
    const nlohmann::json& rows = json.at("rows");
    reader.requireObject(rows, "rows");
    // This loop refuses rows without an instrument, and the next one refuses instruments without a
    // row, so the two sets of names match exactly afterwards.
    for (const auto& item : rows.items()) {
        if (!instruments.contains(item.key())) {
            reader.fail(AudioJsonReader::join("rows", item.key()), "no instrument of that name");
        }
    }
    // The first instrument's row sets the step count that the later rows must equal.
    // nlohmann::json keeps object keys sorted, so first means first by name, not by place in the
    // file.
    std::string firstRow;
    for (std::size_t i = 0; i < pattern.instruments_.size(); ++i) {
        const std::string& name = pattern.instruments_[i].name;
        const std::string field = AudioJsonReader::join("rows", name);
        if (!rows.contains(name)) reader.fail(field, "missing (instrument \"" + name + "\")");
        const nlohmann::json& row = rows.at(name);
        if (!row.is_array()) {
            reader.fail(field, std::string("expected a list of texts, got ") + row.type_name());
        }
        int steps = 0;
        // The texts of a row are simply joined: steps runs on across them, and their separate
        // lengths are not compared.
        for (std::size_t bar = 0; bar < row.size(); ++bar) {
            const std::string barField = AudioJsonReader::index(field, bar);
            if (!row[bar].is_string()) {
                reader.fail(barField, std::string("expected a text, got ") + row[bar].type_name());
            }
            std::istringstream tokens(row[bar].get<std::string>());
            std::string token;
            while (tokens >> token) {
                Step step;
                if (const std::string problem = parseStep(token, step); !problem.empty()) {
                    reader.fail(barField, problem);
                }
                // A chord becomes several notes with the same step and length, and a rest adds
                // none but still moves steps on. In "C4+E4:2 - G4" two notes start at step 0 and
                // G4 starts at step 3, for 4 steps in all.
                for (const float hz : step.hz)
                    pattern.notes_.push_back({i, steps, step.length, hz});
                steps += step.length;
                if (steps > kMaxSteps) {
                    reader.fail(field, "longer than " + std::to_string(kMaxSteps) + " steps");
                }
            }
        }
        if (steps == 0) reader.fail(field, "has no steps");
        if (firstRow.empty()) {
            firstRow = name;
            pattern.stepCount_ = steps;
        } else if (steps != pattern.stepCount_) {
            reader.fail(field, std::to_string(steps) + " steps, but rows." + firstRow + " has " +
                                   std::to_string(pattern.stepCount_));
        }
    }
    // Needs stepCount_, so it comes after the rows. It bounds the buffer synthesise allocates:
    // 4096 steps pass the step limit, yet at 20 bpm and one step per beat they would last 12288
    // seconds.
    if (pattern.loopSeconds() > kMaxLoopSeconds) {
        reader.fail("rows", "the loop lasts longer than " + std::to_string(int(kMaxLoopSeconds)) +
                                " seconds");
    }
    return pattern;
}

float MusicPattern::loopSeconds() const {
    // 64 steps at 120 bpm and 4 steps per beat last 64 * 60 / 480 = 8 seconds.
    return float(stepCount_) * 60.0f / (bpm_ * float(stepsPerBeat_));
}

// Rounds from the loop's start rather than adding up rounded step lengths, so the error stays
// within half a frame however late the step is.
std::int64_t MusicPattern::frameOfStep(int step) const {
    const double stepSeconds = 60.0 / (double(bpm_) * stepsPerBeat_);
    return std::llround(step * stepSeconds * AudioClip::kSampleRate);
}

std::vector<MusicPattern::PlacedTone> MusicPattern::tones() const {
    std::vector<PlacedTone> placed;
    placed.reserve(notes_.size());
    for (std::size_t n = 0; n < notes_.size(); ++n) {
        const Note& note = notes_[n];
        const Instrument& instrument = instruments_[note.instrument];
        Tone tone = instrument.sound;
        const std::int64_t start = frameOfStep(note.step);
        // The gate runs to the frame where the following step starts. Adding the release to the
        // duration makes the envelope start its release right at the gate's end.
        const double gate =
            double(frameOfStep(note.step + note.length) - start) / AudioClip::kSampleRate;
        tone.duration = float(gate) + tone.envelope.release;
        tone.fromHz = note.hz;
        // The glide spans the whole tone, release included. A bend of -24 is a factor of 2^-2, so
        // 440 Hz ends at 110 Hz.
        tone.toHz = float(note.hz * std::pow(2.0, instrument.bendSemitones / 12.0));
        tone.volume *= volume_;
        // Seeds follow the note's place in the list, so renders repeat exactly while notes differ
        // in their noise. Counting from 1 and multiplying by an odd number keeps the seed from
        // being 0.
        tone.seed = std::uint32_t(n + 1) * 2654435761u;
        placed.push_back({start, tone});
    }
    return placed;
}

std::vector<float> MusicPattern::synthesise(std::stop_token stop) const {
    std::vector<float> mono(std::size_t(loopFrames()), 0.0f);
    for (const PlacedTone& placed : tones()) {
        // Looked at between tones, so a tone already begun is finished first. The buffer has its
        // full length even when given up.
        if (stop.stop_requested()) break;
        placed.tone.addTo(mono, placed.frame, true);
    }
    return mono;
}

AudioClip MusicPattern::render(std::string name, bool ahead) const {
    return AudioClip::synthesised(
        std::move(name), loopFrames(),
        [pattern = *this](std::stop_token stop) { return pattern.synthesise(std::move(stop)); },
        ahead);
}

}  // namespace engine
