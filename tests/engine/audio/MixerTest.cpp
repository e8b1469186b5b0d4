/*
 * Drives a Mixer through its play, stop, pitch and volume calls and checks the sound it renders;
 * in the single-threaded tests the rendered frames are the only clock. Where clips hold one
 * constant level, the level of the mix tells which voices sound and how loudly: 0.1 beside 0.2
 * gives 0.3. Ends are checked by looking shortly before and at or after the moment a voice runs
 * out. Level checks render a little sound first, because starts, stops and volume changes are
 * smoothed over several frames. The thread test instead renders on a second thread while the first
 * one issues calls.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "AudioTestSupport.hpp"
#include "engine/audio/Mixer.hpp"
#include "harness/CaseNames.hpp"

namespace engine {
namespace {

using audiotest::constantClip;
using audiotest::frames;
using audiotest::maxJump;
using audiotest::renderLeft;
using audiotest::sineClip;

// Owner ids. An owner has one main voice, which play, stop and isPlaying act on, and may have
// one-shots sounding beside it.
constexpr int kMain = 1;
constexpr int kOther = 2;

class MixerTest : public ::testing::Test {
protected:
    // Advances the mixer by `seconds` of sound and returns the left channel.
    std::vector<float> run(double seconds) { return renderLeft(mixer, frames(seconds)); }
    // Takes the last of 0.02 s of samples, by which time a fade has settled. The call itself moves
    // the mixer on by 0.02 s, so it counts in any test that also watches for a clip's end.
    float steadyLevel() { return run(0.02).back(); }

    // Googletest builds a new fixture for each test, so no voice, volume or record carries over
    // from one test to the next.
    Mixer mixer;
    std::shared_ptr<const AudioClip> tenth = constantClip("tenth", 0.1, 0.1f);
};

// The first start is 0.17 s old at the first isPlaying check, well past the 0.1 s clip, so only a
// restart from the beginning can still be playing. 0.02 s later the restarted voice is 0.11 s old
// and has ended. A second layered voice would show as a count of 2.
TEST_F(MixerTest, PlayRestartsTheMainVoiceInsteadOfLayering) {
    mixer.play(kMain, tenth, 1.0f, 1.0f, false);
    run(0.08);
    mixer.play(kMain, tenth, 1.0f, 1.0f, false);
    EXPECT_EQ(mixer.voiceCount(), 1);
    run(0.09);
    EXPECT_TRUE(mixer.isPlaying(kMain)) << "a restarted clip runs its full length again";
    run(0.02);
    EXPECT_FALSE(mixer.isPlaying(kMain));
}

TEST_F(MixerTest, PlayReplacesTheClipOfTheMainVoice) {
    mixer.play(kMain, constantClip("low", 1.0, 0.1f), 1.0f, 1.0f, true);
    run(0.05);
    mixer.play(kMain, constantClip("high", 1.0, 0.3f), 1.0f, 1.0f, true);
    run(0.05);
    EXPECT_NEAR(steadyLevel(), 0.3f, 1e-4f);
}

// The shots start at 0, 0.01 and 0.02 s, so they end at 0.10, 0.11 and 0.12 s. steadyLevel moves
// the time from 0.03 to 0.05 s and the next run to 0.11 s, where only the third shot is left. The
// second ends exactly on that boundary, so a voice has to leave the count in the same render that
// uses up its last frame.
TEST_F(MixerTest, OneShotsOverlapAndEachPlaysToItsEnd) {
    for (int i = 0; i < 3; ++i) {
        mixer.playOneShot(kMain, tenth, 1.0f);
        run(0.01);
    }
    EXPECT_EQ(mixer.voiceCount(), 3);
    EXPECT_FALSE(mixer.isPlaying(kMain)) << "one-shots are not the main voice";
    EXPECT_NEAR(steadyLevel(), 0.3f, 1e-4f);
    run(0.06);
    EXPECT_EQ(mixer.voiceCount(), 1) << "the first two have reached their ends";
    run(0.01);
    EXPECT_EQ(mixer.voiceCount(), 0);
}

// isPlaying turns false at once, but the count is read only after another 0.05 s, which gives the
// stopped voice time to fade out. The 0.1 that remains is the one-shot alone.
TEST_F(MixerTest, StopEndsOnlyTheMainVoice) {
    mixer.play(kMain, constantClip("loop", 0.5, 0.2f), 1.0f, 1.0f, true);
    mixer.playOneShot(kMain, constantClip("shot", 1.0, 0.1f), 1.0f);
    run(0.05);
    mixer.stop(kMain);
    EXPECT_FALSE(mixer.isPlaying(kMain));
    run(0.05);
    EXPECT_EQ(mixer.voiceCount(), 1);
    EXPECT_NEAR(steadyLevel(), 0.1f, 1e-4f);
}

// The level separates the possible outcomes: 0.3 is one loop plus the shot, 0.5 would mean the
// second play was layered on the first, and 0.2 that the shot was cut.
TEST_F(MixerTest, PlayDoesNotCutTheOwnersOneShots) {
    mixer.playOneShot(kMain, constantClip("shot", 1.0, 0.1f), 1.0f);
    mixer.play(kMain, constantClip("loop", 0.5, 0.2f), 1.0f, 1.0f, true);
    mixer.play(kMain, constantClip("loop", 0.5, 0.2f), 1.0f, 1.0f, true);
    run(0.05);
    EXPECT_NEAR(steadyLevel(), 0.3f, 1e-4f);
}

// The clip lasts 0.1 s. The 0.095 and 0.105 s cases bracket its end, and 2.0 s takes a looping
// voice through it twenty times.
struct PlayingCase {
    bool loop;
    // Seconds rendered between play and the check; 0 checks that a voice counts as playing before
    // anything is rendered.
    double after;
    bool playing;
};

class MixerPlayingTest : public MixerTest, public ::testing::WithParamInterface<PlayingCase> {};

TEST_P(MixerPlayingTest, MainVoicePlaysUntilItsEndUnlessItLoops) {
    mixer.play(kMain, tenth, 1.0f, 1.0f, GetParam().loop);
    run(GetParam().after);
    EXPECT_EQ(mixer.isPlaying(kMain), GetParam().playing);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MixerPlayingTest,
    ::testing::Values(PlayingCase{false, 0.0, true}, PlayingCase{false, 0.095, true},
                      PlayingCase{false, 0.105, false}, PlayingCase{true, 0.105, true},
                      PlayingCase{true, 2.0, true}),
    harness::namedBy([](const PlayingCase& c) {
        return harness::caseName(c.loop ? "looping" : "once", "after", c.after);
    }));

// Playing a null clip is a valid call that ends the main voice, here even a looping one, and
// starts nothing in its place.
TEST_F(MixerTest, NothingPlaysForAnUnknownOwnerOrAfterAPlayWithoutClip) {
    EXPECT_FALSE(mixer.isPlaying(42));
    mixer.play(kMain, tenth, 1.0f, 1.0f, true);
    mixer.play(kMain, nullptr, 1.0f, 1.0f, true);
    EXPECT_FALSE(mixer.isPlaying(kMain));
}

class MixerPitchTest : public MixerTest, public ::testing::WithParamInterface<float> {};

// A clip played at a given pitch lasts its length divided by that pitch. At pitch 2 the 0.1 s clip
// takes 0.05 s, so the checks fall at 0.0475 s, still playing, and at 0.0525 s, ended.
TEST_P(MixerPitchTest, PitchScalesTheLength) {
    const float pitch = GetParam();
    const double length = 0.1 / pitch;
    mixer.play(kMain, tenth, 1.0f, pitch, false);
    run(length * 0.95);
    EXPECT_TRUE(mixer.isPlaying(kMain));
    run(length * 0.1);
    EXPECT_FALSE(mixer.isPlaying(kMain));
}

INSTANTIATE_TEST_SUITE_P(Pitches, MixerPitchTest, ::testing::Values(0.5f, 1.0f, 1.5f, 2.0f),
                         harness::namedBy([](float pitch) {
                             return harness::caseName("pitch", pitch);
                         }));

TEST_F(MixerTest, PitchTwoIsAnOctaveUp) {
    mixer.play(kMain, sineClip("a4", 1.0, 440.0, 0.5f), 1.0f, 2.0f, true);
    const std::vector<float> out = run(0.5);
    // Counting starts at 0.05 s to leave the beginning out. Over the 0.45 s window one crossing
    // more or less changes the rate by about 2.2, well within the tolerance of 10.
    EXPECT_NEAR(audiotest::risingCrossingsPerSecond(out, 0.05, 0.5), 880.0, 10.0);
}

// A new pitch applies from the current position onwards and does not restart the clip. With 0.05 s
// of clip left at double speed, the end comes 0.025 s after the change, between the checks at
// 0.023 and 0.027 s.
TEST_F(MixerTest, SetPitchActsOnThePlayingVoice) {
    mixer.play(kMain, tenth, 1.0f, 1.0f, false);
    run(0.05);
    mixer.setPitch(kMain, 2.0f);
    run(0.023);
    EXPECT_TRUE(mixer.isPlaying(kMain));
    run(0.004);
    EXPECT_FALSE(mixer.isPlaying(kMain)) << "the second half at double speed lasts 0.025 s";
}

// An owner's volume scales its main voice and its one-shots together, while a shot keeps its own
// scale: 0.4 plus 0.4 * 0.5 is 0.6, and a quarter of that is 0.15. Applied in one step the change
// would jump by 0.45, so the limit of 0.01 demands a ramp, which must still finish within 0.02 s.
TEST_F(MixerTest, SetVolumeActsOnThePlayingVoicesWithoutAJump) {
    mixer.play(kMain, constantClip("loop", 1.0, 0.4f), 1.0f, 1.0f, true);
    mixer.playOneShot(kMain, constantClip("shot", 1.0, 0.4f), 0.5f);
    run(0.02);
    EXPECT_NEAR(steadyLevel(), 0.4f + 0.2f, 1e-4f);
    mixer.setVolume(kMain, 0.25f);
    const std::vector<float> out = run(0.02);
    EXPECT_NEAR(out.back(), 0.25f * (0.4f + 0.2f), 1e-4f);
    EXPECT_LT(maxJump(out), 0.01f);
}

TEST_F(MixerTest, OneShotVolumeIsTheOwnersVolumeTimesItsScale) {
    mixer.setVolume(kMain, 0.5f);
    mixer.playOneShot(kMain, constantClip("shot", 1.0, 0.4f), 0.5f);
    EXPECT_NEAR(steadyLevel(), 0.1f, 1e-4f);
}

TEST_F(MixerTest, ReleaseOwnerStopsAllOfItsVoicesOnly) {
    mixer.play(kMain, constantClip("loop", 0.5, 0.1f), 1.0f, 1.0f, true);
    mixer.playOneShot(kMain, constantClip("shot", 1.0, 0.1f), 1.0f);
    mixer.play(kOther, constantClip("other", 0.5, 0.05f), 1.0f, 1.0f, true);
    mixer.releaseOwner(kMain);
    EXPECT_FALSE(mixer.isPlaying(kMain));
    EXPECT_TRUE(mixer.isPlaying(kOther));
    run(0.02);
    EXPECT_NEAR(steadyLevel(), 0.05f, 1e-4f);
}

TEST(MixerLimitTest, AFullMixerDropsTheOldestOneShotFirst) {
    Mixer mixer(4);
    mixer.play(kMain, constantClip("main", 1.0, 0.1f), 1.0f, 1.0f, true);
    for (const float level : {0.01f, 0.02f, 0.04f, 0.08f}) {
        mixer.playOneShot(kOther, constantClip("shot", 1.0, level), 1.0f);
    }
    EXPECT_EQ(mixer.voiceCount(), 4);
    EXPECT_TRUE(mixer.isPlaying(kMain));
    EXPECT_NEAR(renderLeft(mixer, frames(0.02)).back(), 0.1f + 0.02f + 0.04f + 0.08f, 1e-4f);
}

// Only when no one-shot is left to drop does a main voice give way, and then the one started
// first.
TEST(MixerLimitTest, WithoutOneShotsTheOldestMainVoiceMakesRoom) {
    Mixer mixer(2);
    for (const int owner : {1, 2, 3}) {
        mixer.play(owner, constantClip("main", 1.0, 0.1f), 1.0f, 1.0f, true);
    }
    EXPECT_FALSE(mixer.isPlaying(1));
    EXPECT_TRUE(mixer.isPlaying(2));
    EXPECT_TRUE(mixer.isPlaying(3));
}

TEST_F(MixerTest, MasterVolumeScalesTheMix) {
    mixer.play(kMain, constantClip("loop", 1.0, 0.4f), 1.0f, 1.0f, true);
    mixer.setMasterVolume(0.5f);
    run(0.02);
    EXPECT_NEAR(steadyLevel(), 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(mixer.masterVolume(), 0.5f);
}

// Forty voices at full level add up to 40, and the limit of 64 keeps all of them. The output must
// stay at or below 1 and yet end above 0.95, so the limiter may not simply turn the mix far down.
// As the clips are constant, the signal may only rise while they fade in.
TEST(MixerLimiterTest, ManyLoudVoicesStayWithinFullScale) {
    Mixer mixer(64);
    for (int owner = 0; owner < 40; ++owner) {
        mixer.play(owner, constantClip("loud", 1.0, 1.0f), 1.0f, 1.0f, true);
    }
    const std::vector<float> out = renderLeft(mixer, frames(0.05));
    EXPECT_LE(audiotest::peak(out), 1.0f);
    EXPECT_GT(out.back(), 0.95f);
    for (std::size_t i = 1; i < out.size(); ++i) {
        ASSERT_GE(out[i], out[i - 1] - 1e-6f) << "a wrapped sum would fall back at " << i;
    }
}

// A fade-in protects against a jump at the first sample, which a sine starting at zero does not
// have. The first 50 samples must therefore equal the clip's own, so that its attack is not
// softened.
TEST_F(MixerTest, AClipThatStartsAtZeroIsNotFadedIn) {
    const auto sine = sineClip("sine", 0.1, 441.0, 0.5f);
    mixer.play(kMain, sine, 1.0f, 1.0f, false);
    const std::vector<float> out = run(0.01);
    for (int i = 0; i < 50; ++i) ASSERT_FLOAT_EQ(out[std::size_t(i)], sine->sample(i, 0)) << i;
}

// Each event happens on a loud clip 0.1 s into the render; the largest step from one sample to
// the next must stay far below what an unsmoothed start or stop (0.9) would give.
struct ClickCase {
    const char* name;
    // A plain function pointer, so the lambdas in the case list must capture nothing; they get the
    // mixer and the clip as arguments.
    void (*event)(Mixer&, const std::shared_ptr<const AudioClip>&);
    // Whether the clip already loops when the event comes. Cases that stop or mute need a sounding
    // voice, cases that start one need silence before it.
    bool startBefore;
};

class MixerClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(MixerClickTest, NoSampleJumpsAtTheEvent) {
    // Both clips begin at 0.9, the worst place to start. The cosine makes 15 whole cycles in 0.15
    // s, so its loop joins smoothly, and after 0.1 s it is at its peak again when the event
    // strikes.
    for (const auto& clip : {constantClip("dc", 0.15, 0.9f),
                             sineClip("cosine", 0.15, 100.0, 0.9f, std::numbers::pi / 2)}) {
        Mixer mixer;
        if (GetParam().startBefore) mixer.play(kMain, clip, 1.0f, 1.0f, true);
        std::vector<float> out = renderLeft(mixer, frames(0.1));
        GetParam().event(mixer, clip);
        // Long enough to take in the natural end of a clip started by the event, at 0.25 s.
        // Joining both parts before measuring makes the step across the event count too.
        const std::vector<float> after = renderLeft(mixer, frames(0.2));
        out.insert(out.end(), after.begin(), after.end());
        // A 100 Hz sine at 0.9 moves by at most 0.013 per sample.
        EXPECT_LT(maxJump(out), 0.02f) << clip->name();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Events, MixerClickTest,
    ::testing::Values(
        ClickCase{"Start", [](Mixer& m, const auto& c) { m.play(kMain, c, 1.0f, 1.0f, false); },
                  false},
        ClickCase{"OneShotStartAndEnd",
                  [](Mixer& m, const auto& c) { m.playOneShot(kMain, c, 1.0f); }, false},
        ClickCase{"Stop", [](Mixer& m, const auto&) { m.stop(kMain); }, true},
        ClickCase{"Replace", [](Mixer& m, const auto& c) { m.play(kMain, c, 1.0f, 1.0f, false); },
                  true},
        ClickCase{"Release", [](Mixer& m, const auto&) { m.releaseOwner(kMain); }, true},
        ClickCase{"Mute", [](Mixer& m, const auto&) { m.setVolume(kMain, 0.0f); }, true},
        ClickCase{"MasterMute", [](Mixer& m, const auto&) { m.setMasterVolume(0.0f); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The record keeps the calls in order, across owners, and holds the clip by its name.
TEST_F(MixerTest, RecordsEveryPlayOneShotAndStop) {
    mixer.play(kMain, tenth, 0.5f, 1.25f, false);
    mixer.playOneShot(kOther, constantClip("shot", 0.1, 0.1f), 0.5f);
    mixer.stop(kMain);
    const std::vector<PlayRecord>& records = mixer.records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].kind, PlayRecord::Play);
    EXPECT_EQ(records[0].clip, "tenth");
    EXPECT_EQ(records[0].owner, kMain);
    EXPECT_FLOAT_EQ(records[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(records[0].pitch, 1.25f);
    EXPECT_EQ(records[1].kind, PlayRecord::OneShot);
    EXPECT_EQ(records[1].clip, "shot");
    EXPECT_FLOAT_EQ(records[1].volume, 0.5f);
    EXPECT_EQ(records[2].kind, PlayRecord::Stop);
    EXPECT_EQ(records[2].owner, kMain);
    mixer.clearRecords();
    EXPECT_TRUE(mixer.records().empty());
}

// Volume 3 is held to 1 and pitch -1 to 0, and the record shows the values after clamping. With
// pitch 0 the position never advances, so the 0.1 s clip has not ended after 0.5 s.
TEST_F(MixerTest, OutOfRangeSettingsAreClamped) {
    mixer.play(kMain, tenth, 3.0f, -1.0f, false);
    EXPECT_FLOAT_EQ(mixer.records().back().volume, 1.0f);
    EXPECT_FLOAT_EQ(mixer.records().back().pitch, 0.0f);
    run(0.5);
    EXPECT_TRUE(mixer.isPlaying(kMain)) << "pitch 0 holds the voice where it is";
}

TEST(MixerThreadTest, RenderingWhileTheGameThreadPlaysIsSafe) {
    Mixer mixer(8);
    const auto clip = constantClip("short", 0.01, 0.1f);
    std::atomic<bool> done{false};
    std::thread audio([&] {
        // Room for 256 frames of two channels.
        std::vector<float> block(2 * 256);
        while (!done) {
            mixer.render(block.data(), 256);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    // Four and five share no factor, so within 20 rounds each of the five owners meets each of the
    // four operations.
    for (int i = 0; i < 8000; ++i) {
        const int owner = i % 5;
        switch (i % 4) {
            case 0:
                mixer.play(owner, clip, 1.0f, 1.0f + float(i % 3), i % 2 == 0);
                break;
            case 1:
                mixer.playOneShot(owner, clip, 0.5f);
                break;
            case 2:
                mixer.stop(owner);
                break;
            default:
                mixer.releaseOwner(owner);
                break;
        }
        // EXPECT rather than ASSERT, because leaving the test here would destroy a thread that has
        // not been joined, which ends the program.
        EXPECT_LE(mixer.voiceCount(), 8);
    }
    done = true;
    // The flag must be set before the join, or the audio loop would never end.
    audio.join();
    // Play, one-shot and stop make up three quarters of the 8000 rounds. Releasing an owner is not
    // recorded, while a stop is recorded even if the owner has nothing playing.
    EXPECT_EQ(mixer.records().size(), 6000u);
}

}  // namespace
}  // namespace engine
