#include <gtest/gtest.h>

#include <stdexcept>

#include "AudioTestSupport.hpp"
#include "engine/audio/AudioClip.hpp"

namespace engine {
namespace {

struct WavFormat {
    const char* name;
    int bits;
    bool floating;
    int channels;
    int rate;
};

class WavLoadTest : public ::testing::TestWithParam<WavFormat> {};

// A tenth of a second of constant levels: 0.5 on the left, -0.25 on the right.
TEST_P(WavLoadTest, ConvertsToFloatAtTheMixerRate) {
    const WavFormat& f = GetParam();
    std::vector<float> samples;
    for (int i = 0; i < f.rate / 10; ++i) {
        samples.push_back(0.5f);
        if (f.channels == 2) samples.push_back(-0.25f);
    }
    const audiotest::TempDir dir(std::string("wav-") + f.name);
    const std::string path =
        dir.write("blip.wav", audiotest::wavBytes(f.bits, f.floating, f.channels, f.rate, samples));

    const AudioClip clip = AudioClip::loadWav(path);
    EXPECT_EQ(clip.name(), "blip");
    EXPECT_EQ(clip.channels(), f.channels);
    EXPECT_NEAR(clip.duration(), 0.1f, 0.003f);
    const std::int64_t middle = clip.frames() / 2;
    EXPECT_NEAR(clip.sample(middle, 0), 0.5f, 0.01f);
    if (f.channels == 2) {
        EXPECT_NEAR(clip.sample(middle, 1), -0.25f, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, WavLoadTest,
                         ::testing::Values(WavFormat{"pcm16_stereo_22k", 16, false, 2, 22050},
                                           WavFormat{"pcm8_mono_11k", 8, false, 1, 11025},
                                           WavFormat{"float_mono_48k", 32, true, 1, 48000},
                                           WavFormat{"pcm16_mono_44k", 16, false, 1, 44100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WavLoadTest, BadFilesNameTheFileAndTheReason) {
    const audiotest::TempDir dir("wav-bad");
    const std::string missing = (dir.path() / "missing.wav").string();
    const std::string garbage = dir.write("garbage.wav", "this is not a sound file at all");
    const std::string cut = dir.write(
        "cut.wav",
        audiotest::wavBytes(16, false, 1, 44100, std::vector<float>(100, 0.1f)).substr(0, 30));
    for (const std::string& path : {missing, garbage, cut}) {
        const std::string error = audiotest::errorOf([&] { AudioClip::loadWav(path); });
        EXPECT_EQ(error.rfind(path + ": cannot load WAV: ", 0), 0u) << error;
        EXPECT_GT(error.size(), path.size() + 19) << "the reason is given";
    }
}

TEST(AudioClipTest, RejectsSamplesThatDoNotFillFrames) {
    EXPECT_THROW(AudioClip("odd", 2, std::vector<float>(3)), std::invalid_argument);
    EXPECT_THROW(AudioClip("surround", 6, std::vector<float>(6)), std::invalid_argument);
    const AudioClip stereo("stereo", 2, {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(stereo.frames(), 2);
    EXPECT_FLOAT_EQ(stereo.sample(1, 1), 0.4f);
}

}  // namespace
}  // namespace engine
