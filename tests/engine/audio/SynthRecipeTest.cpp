/*
 * Renders sound recipes given as JSON and checks length, pitch, level and repeatability from the
 * samples, then checks the error text for malformed recipes and files. Pitch is measured by
 * counting rising zero crossings in a time window and level by the highest absolute sample in one,
 * so the tests do not depend on exact sample values. A recipe is either a single tone described at
 * the top level or a list of notes that take their missing settings from there.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.hpp"
#include "engine/audio/AudioError.hpp"
#include "engine/audio/SynthRecipe.hpp"
#include "harness/CaseNames.hpp"

namespace engine {
namespace {

using audiotest::frames;
using audiotest::risingCrossingsPerSecond;
using nlohmann::json;

// For recipes that are expected to be valid: a parse error escapes as an exception and fails the
// calling test.
AudioClip renderRecipe(const std::string& text) {
    return SynthRecipe::parse(json::parse(text), "test.json").render("test");
}

// Highest absolute sample from the first time up to, but not including, the second. The window
// must lie inside the buffer, since the index is not checked; an empty window gives 0.
float windowPeak(const std::vector<float>& mono, double from, double to) {
    float peak = 0.0f;
    for (int i = frames(from); i < frames(to); ++i) {
        peak = std::max(peak, std::abs(mono[std::size_t(i)]));
    }
    return peak;
}

// Without an envelope or volume in the recipe the tone has to come close to full level, and 0.25 s
// makes 11025 frames.
TEST(SynthRecipeTest, ASingleToneLastsItsDuration) {
    const AudioClip clip = renderRecipe(R"({"wave": "sine", "from": 440, "duration": 0.25})");
    EXPECT_EQ(clip.name(), "test");
    EXPECT_EQ(clip.channels(), 1);
    EXPECT_EQ(clip.frames(), frames(0.25));
    EXPECT_GT(audiotest::peak(clip.samples()), 0.9f);
}

class SynthWaveTest : public ::testing::TestWithParam<const char*> {};

// The window of 0.4 s holds 264 cycles, and one crossing too many or too few shifts the result by
// 2.5, so the tolerance of 10 absorbs the edges but not a wrong pitch.
TEST_P(SynthWaveTest, EveryPeriodicWaveSoundsAtItsPitch) {
    const AudioClip clip = renderRecipe(std::string(R"({"wave": ")") + GetParam() +
                                        R"(", "from": 660, "duration": 0.5})");
    EXPECT_NEAR(risingCrossingsPerSecond(clip.samples(), 0.05, 0.45), 660.0, 10.0);
}

// Noise is left out because it has no steady crossing rate to compare.
INSTANTIATE_TEST_SUITE_P(Waves, SynthWaveTest,
                         ::testing::Values("sine", "square", "triangle", "saw"),
                         harness::namedBy([](const char* wave) {
                             return harness::caseName(wave);
                         }));

TEST(SynthRecipeTest, PitchSweepsFromStartToEnd) {
    const AudioClip clip =
        renderRecipe(R"({"wave": "triangle", "from": 400, "to": 1600, "duration": 1.0})");
    const std::vector<float>& s = clip.samples();
    // The sweep is exponential: a quarter of the way through it has risen by half an octave.
    EXPECT_NEAR(risingCrossingsPerSecond(s, 0.0, 0.1), 400.0 * std::pow(4.0, 0.05), 20.0);
    // Each window is compared with the pitch at its middle. Here that is 0.25 s, where 400 *
    // 4^0.25 is about 566 Hz; a linear sweep would already be at 700. In 0.1 s one crossing counts
    // for 10 Hz, which is why the tolerances are wide.
    EXPECT_NEAR(risingCrossingsPerSecond(s, 0.2, 0.3), 400.0 * std::sqrt(2.0), 25.0);
    // The middle of this window is 0.05 s before the end, so about 1493 Hz is expected and not yet
    // 1600.
    EXPECT_NEAR(risingCrossingsPerSecond(s, 0.9, 1.0), 1600.0 * std::pow(4.0, -0.05), 40.0);
}

// A square wave stays near plus or minus 1, so its peak in a short window reads the envelope
// directly. The release lies inside the duration: attack until 0.1 s, decay until 0.3 s, sustain
// until 0.7 s, then down to the end at 1 s. At 0.2 s half of the drop from 1 to 0.5 is done,
// giving 0.75, and at 0.85 s half of the release leaves 0.25.
TEST(SynthRecipeTest, EnvelopeShapesTheLevel) {
    const AudioClip clip = renderRecipe(R"({"wave": "square", "from": 200, "duration": 1.0,
        "envelope": {"attack": 0.1, "decay": 0.2, "sustain": 0.5, "release": 0.3}})");
    const std::vector<float>& s = clip.samples();
    EXPECT_FLOAT_EQ(s.front(), 0.0f);
    EXPECT_NEAR(windowPeak(s, 0.049, 0.051), 0.5f, 0.02f) << "halfway up the attack";
    EXPECT_NEAR(windowPeak(s, 0.099, 0.101), 1.0f, 0.02f) << "full at the end of the attack";
    EXPECT_NEAR(windowPeak(s, 0.199, 0.201), 0.75f, 0.02f) << "halfway through the decay";
    EXPECT_NEAR(windowPeak(s, 0.4, 0.6), 0.5f, 0.02f) << "sustained";
    EXPECT_NEAR(windowPeak(s, 0.849, 0.851), 0.25f, 0.02f) << "halfway through the release";
    EXPECT_LT(std::abs(s.back()), 0.01f);
}

// The first note takes its wave from the recipe and the second replaces it with its own. With no
// duration at the top level, the clip ends where the last note does.
TEST(SynthRecipeTest, NotesPlayInSequenceWithTheRecipeVolume) {
    const AudioClip clip = renderRecipe(R"({"wave": "sine", "volume": 0.5,
        "notes": [{"from": 1318.5, "start": 0, "duration": 0.06},
                  {"from": 1975.5, "start": 0.06, "duration": 0.06, "wave": "square"}]})");
    EXPECT_EQ(clip.frames(), frames(0.12));
    // The windows stay 5 ms away from the edges of the notes so that neither hears the other. In
    // 0.05 s one crossing counts for 20 Hz, so 45 allows about two.
    EXPECT_NEAR(risingCrossingsPerSecond(clip.samples(), 0.005, 0.055), 1318.5, 45.0);
    EXPECT_NEAR(risingCrossingsPerSecond(clip.samples(), 0.065, 0.115), 1975.5, 45.0);
    EXPECT_NEAR(audiotest::peak(clip.samples()), 0.5f, 0.03f);
}

// The notes end at 0.3 s. A duration of 0.5 s leaves exact silence after them, and 0.25 s cuts off
// the last 0.05 s of the second note.
TEST(SynthRecipeTest, ATopLevelDurationPadsOrCutsTheNotes) {
    const std::string notes = R"("notes": [{"from": 200, "start": 0, "duration": 0.1},
                                           {"from": 300, "start": 0.2, "duration": 0.1}])";
    const AudioClip padded = renderRecipe(R"({"wave": "sine", "duration": 0.5, )" + notes + "}");
    EXPECT_EQ(padded.frames(), frames(0.5));
    EXPECT_EQ(audiotest::peak({padded.samples().begin() + frames(0.3), padded.samples().end()}),
              0.0f);
    const AudioClip cut = renderRecipe(R"({"wave": "sine", "duration": 0.25, )" + notes + "}");
    EXPECT_EQ(cut.frames(), frames(0.25));
}

TEST(SynthRecipeTest, RenderingIsDeterministicNoiseIncluded) {
    const std::string text = R"({"wave": "noise", "from": 8000, "duration": 0.2, "noise": 0.5})";
    const AudioClip first = renderRecipe(text);
    // The text is parsed and rendered a second time from scratch, so the noise may not depend on
    // the clock or on anything left by an earlier render.
    EXPECT_EQ(first.samples(), renderRecipe(text).samples());
    // Two silent clips would be equal as well; this rules them out.
    EXPECT_GT(audiotest::peak(first.samples()), 0.3f);
}

// The recipes differ only in the noise amount, so any difference comes from blending. It is
// averaged per frame, so a few stray samples are not enough to pass.
TEST(SynthRecipeTest, NoiseBlendsIntoTheWave) {
    const AudioClip pure = renderRecipe(R"({"wave": "sine", "from": 300, "duration": 0.2})");
    const AudioClip noisy =
        renderRecipe(R"({"wave": "sine", "from": 300, "duration": 0.2, "noise": 0.5})");
    double difference = 0.0;
    for (std::int64_t i = 0; i < pure.frames(); ++i) {
        difference += std::abs(pure.sample(i, 0) - noisy.sample(i, 0));
    }
    EXPECT_GT(difference / double(pure.frames()), 0.2);
}

struct BadRecipe {
    const char* text;
    const char* message;  // what follows "bad.json: "
};

class SynthRecipeErrorTest : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(SynthRecipeErrorTest, NamesTheFileAndTheField) {
    const std::string error = audiotest::errorOf(
        [] { SynthRecipe::parse(json::parse(GetParam().text), "sounds/bad.json"); });
    // Only the start of the error is compared, as the parser may add detail after it.
    EXPECT_EQ(error.rfind("sounds/bad.json: " + std::string(GetParam().message), 0), 0u) << error;
}

// Two forms are covered. With notes, the top level may still give a wave and a duration, but from
// becomes an unknown field. A note without a wave is an error only if the recipe has none either.
// A wrong type is reported apart from a value out of range, and an error inside a note carries the
// note's index.
INSTANTIATE_TEST_SUITE_P(
    Cases, SynthRecipeErrorTest,
    ::testing::Values(
        BadRecipe{R"({"wave": "sqaure", "from": 440, "duration": 0.1})",
                  "wave: unknown wave \"sqaure\""},
        BadRecipe{R"({"wave": 3, "from": 440, "duration": 0.1})", "wave: expected a text"},
        BadRecipe{R"({"wave": "sine", "from": 440, "duration": -0.1})",
                  "duration: must be above 0"},
        BadRecipe{R"({"wave": "sine", "from": 440, "duration": 0})", "duration: must be above 0"},
        BadRecipe{R"({"wave": "sine", "duration": 0.1})", "from: missing"},
        BadRecipe{R"({"from": 440, "duration": 0.1})", "wave: missing"},
        BadRecipe{R"({"wave": "sine", "from": "440", "duration": 0.1})",
                  "from: expected a number, got string"},
        BadRecipe{R"({"wave": "sine", "from": 440, "to": 0, "duration": 0.1})",
                  "to: must be above 0"},
        BadRecipe{R"({"wave": "sine", "from": 440, "duration": 0.1, "noise": 1.5})",
                  "noise: must be from 0 to 1"},
        BadRecipe{R"({"wave": "sine", "from": 440, "duration": 0.1, "pitch": 2})",
                  "pitch: unknown field"},
        BadRecipe{R"({"wave": "sine", "from": 440, "duration": 0.1,
                      "envelope": {"attack": 0, "decay": 0, "sustain": 2, "release": 0}})",
                  "envelope.sustain: must be from 0 to 1"},
        BadRecipe{R"({"wave": "sine", "from": 440, "duration": 0.1,
                      "envelope": {"attack": 0, "decay": 0, "sustain": 1}})",
                  "envelope.release: missing"},
        BadRecipe{R"({"wave": "sine", "from": 440, "duration": 0.1, "envelope": [0, 0]})",
                  "envelope: expected an object"},
        BadRecipe{R"({"notes": [{"from": 440, "start": 0, "duration": 0.1}]})",
                  "notes[0].wave: missing"},
        BadRecipe{R"({"wave": "sine", "notes": [{"from": 440, "start": 0, "duration": 0.1},
                      {"wave": "noize", "from": 440, "start": 0, "duration": 0.1}]})",
                  "notes[1].wave: unknown wave \"noize\""},
        BadRecipe{R"({"wave": "sine", "notes": [{"from": 440, "duration": 0.1}]})",
                  "notes[0].start: missing"},
        BadRecipe{R"({"wave": "sine", "notes": [{"from": 440, "start": -1, "duration": 0.1}]})",
                  "notes[0].start: must be from 0 to 10"},
        BadRecipe{R"({"wave": "sine", "notes": [{"from": 440, "start": 0, "duration": true}]})",
                  "notes[0].duration: expected a number, got boolean"},
        BadRecipe{R"({"wave": "sine", "notes": []})", "notes: must hold 1 to 64 notes"},
        BadRecipe{R"({"wave": "sine", "notes": {"from": 440}})", "notes: expected a list"},
        BadRecipe{R"({"wave": "sine", "notes": [5]})", "notes[0]: expected an object"},
        BadRecipe{R"({"wave": "sine", "from": 440, "notes": [
                      {"from": 440, "start": 0, "duration": 0.1}]})",
                  "from: unknown field"},
        BadRecipe{R"({"wave": "sine", "duration": -1, "notes": [
                      {"from": 440, "start": 0, "duration": 0.1}]})",
                  "duration: must be above 0"},
        BadRecipe{R"([1, 2])", "expected an object, got array"}),
    [](const ::testing::TestParamInfo<BadRecipe>& info) {
        // Several cases expect the same message, such as the three about the duration, and
        // googletest requires unique names, so the index is added.
        return harness::caseName(info.param.message, info.index);
    });

// Three stages fail in turn: opening the file, reading it as JSON and reading the JSON as a
// recipe. Each error must start with the path given to load.
TEST(SynthRecipeFileTest, LoadNamesTheFileOnReadAndSyntaxErrors) {
    const audiotest::TempDir dir("synth-file");
    const std::string missing = (dir.path() / "missing.json").string();
    EXPECT_EQ(audiotest::errorOf([&] { SynthRecipe::load(missing); }), missing + ": file missing");
    const std::string broken = dir.write("broken.json", R"({"wave": "sine",)");
    const std::string syntax = audiotest::errorOf([&] { SynthRecipe::load(broken); });
    // The text has 16 characters, so the parser fails at column 17, just past the end, where it
    // still expects another field.
    EXPECT_EQ(syntax.rfind(broken + ":1:17: malformed JSON", 0), 0u) << syntax;
    const std::string bad = dir.write("bad.json", R"({"wave": "sine", "from": 440})");
    EXPECT_EQ(audiotest::errorOf([&] { SynthRecipe::load(bad); }), bad + ": duration: missing");
}

}  // namespace
}  // namespace engine
