#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "AudioTestSupport.hpp"
#include "engine/audio/AudioDevice.hpp"

namespace engine {
namespace {

using audiotest::constantClip;

// Points SDL at one audio driver for the life of the test.
class AudioDriverScope {
public:
    explicit AudioDriverScope(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        ::setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverScope() {
        if (previous_) {
            ::setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        } else {
            ::unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    std::optional<std::string> previous_;
};

class AudioDeviceTest : public ::testing::Test {
protected:
    AudioDeviceTest() { log.setEcho(false); }
    Log log;
};

TEST_F(AudioDeviceTest, SilentModeStillEndsVoicesByRealTime) {
    AudioDevice device(log, true);
    EXPECT_TRUE(device.isSilent());
    Mixer& mixer = device.mixer();
    mixer.play(1, constantClip("short", 0.1, 0.5f), 1.0f, 1.0f, false);
    mixer.play(2, constantClip("loop", 0.1, 0.5f), 1.0f, 1.0f, true);
    for (int frame = 0; frame < 5; ++frame) device.advanceSilent(1.0f / 60.0f);
    EXPECT_TRUE(mixer.isPlaying(1));
    for (int frame = 0; frame < 2; ++frame) device.advanceSilent(1.0f / 60.0f);
    EXPECT_FALSE(mixer.isPlaying(1));
    EXPECT_TRUE(mixer.isPlaying(2));
    EXPECT_EQ(mixer.records().size(), 2u);
    EXPECT_TRUE(log.entries().empty()) << "asking for silence is not worth a warning";
}

TEST_F(AudioDeviceTest, WithoutADeviceItWarnsOnceAndRunsSilent) {
    const AudioDriverScope driver("no-such-driver");
    AudioDevice device(log, false);
    EXPECT_TRUE(device.isSilent());
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains("running silent"));
    device.mixer().play(1, constantClip("short", 0.05, 0.5f), 1.0f, 1.0f, false);
    device.advanceSilent(0.1f);
    EXPECT_FALSE(device.mixer().isPlaying(1));
}

TEST_F(AudioDeviceTest, AnOpenDeviceRendersTheMixerOnItsOwnThread) {
    const AudioDriverScope driver("dummy");
    AudioDevice device(log, false);
    ASSERT_FALSE(device.isSilent()) << "SDL's dummy driver always opens";
    device.mixer().play(1, constantClip("short", 0.05, 0.5f), 1.0f, 1.0f, false);
    device.advanceSilent(10.0f);
    EXPECT_TRUE(device.mixer().isPlaying(1)) << "with a device the frame does not drive sound";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (device.mixer().isPlaying(1) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(device.mixer().isPlaying(1));
}

}  // namespace
}  // namespace engine
