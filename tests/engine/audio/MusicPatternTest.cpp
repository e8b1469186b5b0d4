/*
 * Checks how a JSON music pattern turns into notes on a grid of steps, how those notes render into
 * a clip that loops without a seam, and which error each malformed pattern gives. Patterns are
 * written inline and go through the same parse call, whose second argument is the file name that
 * errors start with. Timing follows from the grid: one step lasts 60 / (bpm * stepsPerBeat)
 * seconds.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.hpp"
#include "engine/audio/MusicPattern.hpp"
#include "harness/CaseNames.hpp"

namespace engine {
namespace {

using audiotest::frames;
using audiotest::maxJump;
using nlohmann::json;

// The text must be valid JSON, as json::parse throws on anything else before the pattern parser
// sees it.
MusicPattern parsePattern(const std::string& text) {
    return MusicPattern::parse(json::parse(text), "test.json");
}

struct NoteName {
    const char* name;
    float hz;
};

class NoteNameTest : public ::testing::TestWithParam<NoteName> {};

// Each semitone multiplies the frequency by the twelfth root of 2, counted from A4 at 440 Hz: C4
// is nine semitones lower, 440 * 2^(-9/12) = 261.63. A name that cannot be read gives 0 and no
// exception.
TEST_P(NoteNameTest, NamesMapToEqualTemperedPitches) {
    EXPECT_NEAR(MusicPattern::noteHz(GetParam().name), GetParam().hz, 0.01f) << GetParam().name;
}

// The cases that expect 0 show how strict names are: the letter is a capital, the octave is
// required and has one digit, and nothing but an accidental may stand between the two.
INSTANTIATE_TEST_SUITE_P(Names, NoteNameTest,
                         ::testing::Values(NoteName{"A4", 440.0f}, NoteName{"C4", 261.63f},
                                           NoteName{"C#5", 554.37f}, NoteName{"Bb3", 233.08f},
                                           NoteName{"E6", 1318.51f}, NoteName{"A0", 27.5f},
                                           NoteName{"H4", 0.0f}, NoteName{"c4", 0.0f},
                                           NoteName{"C", 0.0f}, NoteName{"C#", 0.0f},
                                           NoteName{"C10", 0.0f}, NoteName{"Cx4", 0.0f}),
                         harness::namedBy([](const NoteName& n) {
                             std::string name = n.name;
                             // Googletest allows only letters, digits and underscores in test
                             // names, so the sharp sign is spelled out. This also keeps "C" and
                             // "C#" apart.
                             if (const auto sharp = name.find('#'); sharp != std::string::npos) {
                                 name.replace(sharp, 1, "sharp");
                             }
                             return harness::caseName(name);
                         }));

// The strings of a row form one sequence. C4 takes steps 0 and 1, the rest step 2, the chord step
// 3, the rest of three steps 4 to 6, and A4 step 7. A chord becomes two notes on the same step,
// and rests take up time without becoming notes, hence four notes over eight steps. At 120 bpm
// with four steps per beat a step is 0.125 s, so the loop lasts 1 s.
TEST(MusicPatternTest, StepsRestsLengthsAndChordsLandOnTheirSteps) {
    const MusicPattern pattern = parsePattern(R"({"bpm": 120, "stepsPerBeat": 4,
        "instruments": {"lead": {"wave": "square", "volume": 0.5}},
        "rows": {"lead": ["C4:2 - E4+G4", "-:3 A4"]}})");
    EXPECT_EQ(pattern.stepCount(), 8);
    EXPECT_FLOAT_EQ(pattern.loopSeconds(), 1.0f);
    const std::vector<MusicPattern::Note>& notes = pattern.notes();
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].step, 0);
    EXPECT_EQ(notes[0].length, 2);
    EXPECT_EQ(notes[1].step, 3);
    EXPECT_EQ(notes[2].step, 3);
    EXPECT_NEAR(notes[2].hz, 392.0f, 0.1f);
    EXPECT_EQ(notes[3].step, 7);
    EXPECT_NEAR(notes[3].hz, 440.0f, 0.01f);
}

// 90 bpm with two steps per beat is 180 steps a minute, so eight steps last about 2.67 s.
TEST(MusicPatternTest, RendersOneLoopAtTheTempo) {
    const MusicPattern pattern = parsePattern(R"({"bpm": 90, "stepsPerBeat": 2,
        "instruments": {"bass": {"wave": "triangle", "volume": 0.5}},
        "rows": {"bass": ["A2:2 C3:2 E3:2 A3:2"]}})");
    const AudioClip clip = pattern.render("loop");
    EXPECT_EQ(clip.frames(), frames(8 * 60.0 / 180.0));
    // A2 is 110 Hz and holds for two steps, about 0.67 s, so the window up to 0.6 s hears this
    // note before the next one starts.
    EXPECT_NEAR(audiotest::risingCrossingsPerSecond(clip.samples(), 0.05, 0.6), 110.0, 4.0);
    // The clip's name must not influence the sound, and two renders must match sample for sample.
    EXPECT_EQ(clip.samples(), pattern.render("again").samples());
}

// The only note sounds on the last step and rings on for half a second, so its tail has to
// continue at the start of the clip for the loop to join.
TEST(MusicPatternTest, ATailRingingPastTheEndWrapsToTheStart) {
    const MusicPattern pattern = parsePattern(R"({"bpm": 120, "stepsPerBeat": 4,
        "instruments": {"pad": {"wave": "sine", "volume": 0.8,
            "envelope": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.5}}},
        "rows": {"pad": ["-:7 A4"]}})");
    const AudioClip clip = pattern.render("pad");
    std::vector<float> looped = clip.samples();
    // With a second copy appended, the point where the loop starts over lies inside the buffer and
    // can be measured like any other step.
    looped.insert(looped.end(), clip.samples().begin(), clip.samples().end());
    // The note begins only at step 7, 0.875 s into a loop of 1 s, so sound in the first 0.2 s can
    // only be its wrapped tail.
    EXPECT_GT(audiotest::peak({looped.begin(), looped.begin() + frames(0.2)}), 0.3f);
    const auto join = std::size_t(clip.frames());
    // The largest step inside the loop serves as the limit for the seam, so the test needs no
    // fixed number that would depend on pitch or volume.
    const float normal = maxJump(clip.samples());
    EXPECT_LE(std::abs(looped[join] - looped[join - 1]), normal);
}

struct BadPattern {
    const char* text;
    const char* message;  // what follows "music/bad.json: "
};

class MusicPatternErrorTest : public ::testing::TestWithParam<BadPattern> {};

TEST_P(MusicPatternErrorTest, NamesTheFileAndTheField) {
    // The lambda needs no capture because GetParam is static.
    const std::string error = audiotest::errorOf(
        [] { MusicPattern::parse(json::parse(GetParam().text), "music/bad.json"); });
    // rfind with position 0 finds the text only at the very start, so this is a prefix test: the
    // message may go on after the expected part.
    EXPECT_EQ(error.rfind("music/bad.json: " + std::string(GetParam().message), 0), 0u) << error;
}

// A valid instruments field to splice between two raw strings; adjacent literals join into one. It
// carries no commas around it, so the neighbouring pieces supply them.
#define LEAD R"("instruments": {"lead": {"wave": "square", "volume": 0.5}})"

// Each text has one mistake, so that the expected message cannot be hidden by another. Paths name
// the place: rows.lead[1] is the second string of the row. Instruments and rows must match both
// ways, and rows must have equal step counts. The last case keeps each note at the permitted
// length of 64, but at 20 bpm with one step per beat a step takes 3 s, so 128 steps last 384 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, MusicPatternErrorTest,
    ::testing::Values(
        BadPattern{R"({"stepsPerBeat": 4, )" LEAD R"(, "rows": {"lead": ["C4"]}})", "bpm: missing"},
        BadPattern{R"({"bpm": 0, "stepsPerBeat": 4, )" LEAD R"(, "rows": {"lead": ["C4"]}})",
                   "bpm: must be from 20 to 300"},
        BadPattern{R"({"bpm": "fast", "stepsPerBeat": 4, )" LEAD R"(, "rows": {"lead": ["C4"]}})",
                   "bpm: expected a number, got string"},
        BadPattern{R"({"bpm": 120, "stepsPerBeat": 2.5, )" LEAD R"(, "rows": {"lead": ["C4"]}})",
                   "stepsPerBeat: expected a whole number"},
        BadPattern{R"({"bpm": 120, "tempo": 1, "stepsPerBeat": 4, )" LEAD
                   R"(, "rows": {"lead": ["C4"]}})",
                   "tempo: unknown field"},
        BadPattern{R"({"bpm": 120, "stepsPerBeat": 4, "rows": {"lead": ["C4"]}})",
                   "instruments: missing"},
        BadPattern{R"({"bpm": 120, "stepsPerBeat": 4,
                       "instruments": {"lead": {"wave": "piano", "volume": 0.5}},
                       "rows": {"lead": ["C4"]}})",
                   "instruments.lead.wave: unknown wave \"piano\""},
        BadPattern{R"({"bpm": 120, "stepsPerBeat": 4, "instruments": {"lead": {"wave": "sine"}},
                       "rows": {"lead": ["C4"]}})",
                   "instruments.lead.volume: missing"},
        BadPattern{R"({"bpm": 120, "stepsPerBeat": 4,
                       "instruments": {"lead": {"wave": "sine", "volume": 1, "bend": 100}},
                       "rows": {"lead": ["C4"]}})",
                   "instruments.lead.bend: must be from -48 to 48"},
        BadPattern{R"({"bpm": 120, "stepsPerBeat": 4, )" LEAD
                   R"(, "rows": {"lead": ["C4"], "piano": ["C4"]}})",
                   "rows.piano: no instrument of that name"},
        BadPattern{R"({"bpm": 120, "stepsPerBeat": 4,
                       "instruments": {"bass": {"wave": "sine", "volume": 1},
                                       "lead": {"wave": "sine", "volume": 1}},
                       "rows": {"lead": ["C4"]}})",
                   "rows.bass: missing"},
        BadPattern{R"({"bpm": 120, "stepsPerBeat": 4, )" LEAD
                   R"(, "rows": {"lead": ["C4 E4", "G4 H4"]}})",
                   "rows.lead[1]: unknown note \"H4\" in \"H4\""},
        BadPattern{R"({"bpm": 120, "stepsPerBeat": 4, )" LEAD R"(, "rows": {"lead": ["C4+X9:2"]}})",
                   "rows.lead[0]: unknown note \"X9\" in \"C4+X9:2\""},
        BadPattern{R"({"bpm": 120, "stepsPerBeat": 4, )" LEAD R"(, "rows": {"lead": ["C4:0"]}})",
                   "rows.lead[0]: length in \"C4:0\" must be 1 to 64"},
        BadPattern{R"({"bpm": 120, "stepsPerBeat": 4, )" LEAD R"(, "rows": {"lead": ["C4:x"]}})",
                   "rows.lead[0]: bad length in \"C4:x\""},
        BadPattern{R"({"bpm": 120, "stepsPerBeat": 4, )" LEAD R"(, "rows": {"lead": [4]}})",
                   "rows.lead[0]: expected a text, got number"},
        BadPattern{R"({"bpm": 120, "stepsPerBeat": 4, )" LEAD R"(, "rows": {"lead": "C4"}})",
                   "rows.lead: expected a list of texts"},
        BadPattern{R"({"bpm": 120, "stepsPerBeat": 4, )" LEAD R"(, "rows": {"lead": [" "]}})",
                   "rows.lead: has no steps"},
        BadPattern{R"({"bpm": 120, "stepsPerBeat": 4,
                       "instruments": {"bass": {"wave": "sine", "volume": 1},
                                       "lead": {"wave": "sine", "volume": 1}},
                       "rows": {"bass": ["C2:4"], "lead": ["C4:4 E4:4"]}})",
                   "rows.lead: 8 steps, but rows.bass has 4"},
        BadPattern{R"({"bpm": 20, "stepsPerBeat": 1, )" LEAD
                   R"(, "rows": {"lead": ["C4:64 C4:64"]}})",
                   "rows: the loop lasts longer than 120 seconds"}),
    harness::namedBy([](const BadPattern& b) { return harness::caseName(b.message); }));

#undef LEAD

}  // namespace
}  // namespace engine
