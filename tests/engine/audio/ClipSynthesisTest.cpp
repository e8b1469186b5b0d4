#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "AudioTestSupport.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/audio/SynthRecipe.hpp"

namespace engine {
namespace {

using audiotest::frames;
using audiotest::renderLeft;
using namespace std::chrono_literals;

// Holds a synthesis back until the test lets it go (or nobody wants the clip any more).
class Gate {
public:
    void open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    // True once opened; false when the stop came first.
    bool pass(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        entered_ = true;
        changed_.notify_all();
        return changed_.wait(lock, stop, [this] { return open_; });
    }
    // Waits (up to a few seconds) until a synthesis has reached the gate.
    bool reached() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 5s, [this] { return entered_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool open_ = false;
    bool entered_ = false;
};

// A rising ramp from silence, 0 to 0.5: no fade-in, and the mixer passes it through unchanged.
std::vector<float> ramp(std::int64_t count) {
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.5f * float(i) / float(count);
    }
    return samples;
}

std::shared_ptr<const AudioClip> gatedRamp(const std::string& name, double seconds,
                                           std::shared_ptr<Gate> gate,
                                           std::shared_ptr<std::atomic<bool>> stopped = nullptr) {
    const std::int64_t count = frames(seconds);
    return std::make_shared<const AudioClip>(
        AudioClip::synthesised(name, count, [count, gate, stopped](std::stop_token stop) {
            if (!gate->pass(stop)) {
                if (stopped) *stopped = true;
                return std::vector<float>();
            }
            return ramp(count);
        }));
}

// Polls `done` for up to five seconds.
template <class Done>
bool eventually(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

float largestDifference(const std::vector<float>& a, const std::vector<float>& b) {
    EXPECT_EQ(a.size(), b.size());
    float largest = 0.0f;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

TEST(ClipSynthesisTest, TheLengthIsKnownAtOnceAndTheSamplesOnceMade) {
    auto gate = std::make_shared<Gate>();
    const auto clip = gatedRamp("later", 0.25, gate);
    EXPECT_EQ(clip->name(), "later");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frames(), frames(0.25));
    EXPECT_FLOAT_EQ(clip->duration(), 0.25f);
    EXPECT_FALSE(clip->empty());
    ASSERT_TRUE(gate->reached()) << "the worker begins at once";
    EXPECT_FALSE(clip->ready());
    EXPECT_EQ(clip->readySamples(), nullptr);

    gate->open();
    EXPECT_EQ(clip->samples(), ramp(frames(0.25))) << "samples waits for the worker";
    EXPECT_TRUE(clip->ready());
    EXPECT_EQ(clip->readySamples(), &clip->samples());
    EXPECT_FLOAT_EQ(clip->sample(frames(0.05), 0), 0.1f);
}

TEST(ClipSynthesisTest, ARecipeIsSynthesisedInTheBackgroundAsOnTheCallingThread) {
    const SynthRecipe recipe = SynthRecipe::parse(
        nlohmann::json::parse(R"({"wave": "square", "from": 880, "to": 440, "duration": 0.3,
                                 "noise": 0.1})"),
        "test.json");
    const AudioClip clip = recipe.render("sweep");
    ASSERT_TRUE(eventually([&] { return clip.ready(); })) << "nobody asked for the samples";
    EXPECT_EQ(clip.samples(), recipe.synthesise());
    const AudioClip copy = clip;
    EXPECT_EQ(&copy.samples(), &clip.samples()) << "copies share the samples";
}

TEST(ClipSynthesisTest, WaitingForAClipNobodyHasBegunMakesItOnTheSpot) {
    // More held syntheses than the worker has threads: the clip after them waits in the queue.
    std::vector<std::shared_ptr<Gate>> gates;
    std::vector<std::shared_ptr<const AudioClip>> blockers;
    for (int i = 0; i < 8; ++i) {
        gates.push_back(std::make_shared<Gate>());
        blockers.push_back(gatedRamp("blocker", 0.01, gates.back()));
    }
    std::thread::id madeOn;
    const AudioClip queued = AudioClip::synthesised("queued", 100, [&madeOn](std::stop_token) {
        madeOn = std::this_thread::get_id();
        return std::vector<float>(100, 0.125f);
    });
    EXPECT_EQ(queued.samples(), std::vector<float>(100, 0.125f));
    EXPECT_EQ(madeOn, std::this_thread::get_id());
    for (const auto& gate : gates) gate->open();
    for (const auto& blocker : blockers) EXPECT_EQ(blocker->samples().size(), 441u);
}

TEST(ClipSynthesisTest, DroppingTheLastCopyStopsTheSynthesis) {
    auto gate = std::make_shared<Gate>();
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    auto clip = gatedRamp("unwanted", 1.0, gate, stopped);
    ASSERT_TRUE(gate->reached());
    clip.reset();
    EXPECT_TRUE(eventually([&] { return stopped->load(); }));
    // The worker is free again.
    const AudioClip next = AudioClip::synthesised(
        "next", 10, [](std::stop_token) { return std::vector<float>(10, 0.5f); });
    EXPECT_TRUE(eventually([&] { return next.ready(); }));
}

struct BrokenSynthesis {
    const char* what;
    AudioClip::Synthesis synthesis;
    const char* message;
};

void PrintTo(const BrokenSynthesis& c, std::ostream* out) {
    *out << c.what;
}

class ClipSynthesisFailureTest : public ::testing::TestWithParam<BrokenSynthesis> {};

TEST_P(ClipSynthesisFailureTest, SaysWhyOnEveryRead) {
    const AudioClip clip = AudioClip::synthesised("broken", 10, GetParam().synthesis);
    EXPECT_EQ(audiotest::errorOf([&] { clip.samples(); }), GetParam().message);
    EXPECT_TRUE(clip.failed());
    EXPECT_FALSE(clip.ready());
    EXPECT_EQ(clip.readySamples(), nullptr);
    EXPECT_EQ(audiotest::errorOf([&] { clip.samples(); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipSynthesisFailureTest,
    ::testing::Values(
        BrokenSynthesis{
            "throws",
            [](std::stop_token) -> std::vector<float> { throw std::runtime_error("out of notes"); },
            "audio clip \"broken\": cannot be made: out of notes"},
        BrokenSynthesis{"wrong_length", [](std::stop_token) { return std::vector<float>(3, 0.0f); },
                        "audio clip \"broken\": cannot be made: the synthesis made 3 samples "
                        "instead of 10"}),
    [](const auto& info) { return std::string(info.param.what); });

// --- the mixer with clips still being made ---------------------------------------------------

constexpr int kOwner = 1;

class PendingClipMixerTest : public ::testing::Test {
protected:
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    std::shared_ptr<const AudioClip> clip = gatedRamp("pending", 0.1, gate);
    Mixer mixer;
};

TEST_F(PendingClipMixerTest, APlayBeforeTheClipIsReadyPlaysItFromTheStartOnceItIs) {
    mixer.play(kOwner, clip, 1.0f, 1.0f, false);
    EXPECT_EQ(audiotest::peak(renderLeft(mixer, frames(0.05))), 0.0f) << "nothing to hear yet";
    EXPECT_TRUE(mixer.isPlaying(kOwner)) << "it is waiting, not lost";
    EXPECT_EQ(mixer.voiceCount(), 1);

    gate->open();
    clip->samples();
    const std::vector<float> heard = renderLeft(mixer, frames(0.1));
    EXPECT_LE(largestDifference(heard, clip->samples()), 1e-6f) << "every frame, from the first";
    renderLeft(mixer, 512);
    EXPECT_FALSE(mixer.isPlaying(kOwner));
}

TEST_F(PendingClipMixerTest, AOneShotBeforeTheClipIsReadyIsNotLostEither) {
    mixer.playOneShot(kOwner, clip, 1.0f);
    renderLeft(mixer, frames(0.02));
    gate->open();
    clip->samples();
    EXPECT_LE(largestDifference(renderLeft(mixer, frames(0.1)), clip->samples()), 1e-6f);
}

TEST_F(PendingClipMixerTest, StoppedBeforeItsClipIsReadyItIsNeverHeard) {
    mixer.play(kOwner, clip, 1.0f, 1.0f, true);
    renderLeft(mixer, 512);
    mixer.stop(kOwner);
    EXPECT_FALSE(mixer.isPlaying(kOwner));
    gate->open();
    clip->samples();
    EXPECT_EQ(audiotest::peak(renderLeft(mixer, frames(0.2))), 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST_F(PendingClipMixerTest, AClipThatCannotBeMadeLeavesTheMix) {
    const auto broken = std::make_shared<const AudioClip>(AudioClip::synthesised(
        "broken", 100,
        [](std::stop_token) -> std::vector<float> { throw std::runtime_error("no notes"); }));
    mixer.play(kOwner, broken, 1.0f, 1.0f, true);
    ASSERT_TRUE(eventually([&] { return broken->failed(); }));
    EXPECT_EQ(audiotest::peak(renderLeft(mixer, 512)), 0.0f);
    EXPECT_FALSE(mixer.isPlaying(kOwner));
}

// Headless and in tests nobody listens: a voice moves on whether or not its clip is made, so
// when sounds end never depends on how busy the synth worker is.
TEST_F(PendingClipMixerTest, UnheardVoicesEndOnTimeWhetherOrNotTheirClipIsMade) {
    const auto ready = audiotest::constantClip("ready", 0.1, 0.5f);
    auto loopGate = std::make_shared<Gate>();
    mixer.play(kOwner, clip, 1.0f, 1.0f, false);
    mixer.play(2, ready, 1.0f, 1.0f, false);
    mixer.play(3, gatedRamp("loop", 0.05, loopGate), 1.0f, 1.0f, true);
    std::vector<float> scratch(2 * 735);
    for (int frame = 0; frame < 5; ++frame) mixer.renderUnheard(scratch.data(), 735);
    EXPECT_TRUE(mixer.isPlaying(kOwner));
    EXPECT_TRUE(mixer.isPlaying(2));
    gate->open();  // the first clip arrives half-way; the loop's never does
    clip->samples();
    for (int frame = 0; frame < 2; ++frame) mixer.renderUnheard(scratch.data(), 735);
    EXPECT_FALSE(mixer.isPlaying(kOwner)) << "ended with the ready clip of the same length";
    EXPECT_FALSE(mixer.isPlaying(2));
    EXPECT_TRUE(mixer.isPlaying(3));
    EXPECT_EQ(mixer.voiceCount(), 1);
}

TEST(PendingClipThreadTest, SynthesisPlaysAndRenderingTogetherAreSafe) {
    Mixer mixer;
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> block(2 * 256);
        while (!done) mixer.render(block.data(), 256);
    });
    const SynthRecipe recipe = SynthRecipe::parse(
        nlohmann::json::parse(R"({"wave": "triangle", "from": 300, "to": 900, "duration": 0.05})"),
        "test.json");
    std::vector<std::shared_ptr<const AudioClip>> kept;
    for (int i = 0; i < 200; ++i) {
        auto clip = std::make_shared<const AudioClip>(recipe.render("storm"));
        const int owner = 1 + i % 7;
        if (i % 3 == 0) {
            mixer.playOneShot(owner, clip, 0.5f);
        } else {
            mixer.play(owner, clip, 0.5f, 1.0f + 0.1f * float(i % 4), i % 2 == 0);
        }
        if (i % 5 == 0) mixer.stop(owner);
        if (i % 10 == 0) kept.push_back(clip);  // the others go as soon as the mixer lets go
        if (i % 20 == 0) std::this_thread::sleep_for(1ms);
    }
    for (int owner = 1; owner <= 7; ++owner) mixer.releaseOwner(owner);
    done = true;
    audio.join();
    std::vector<float> block(2 * 512);
    for (int i = 0; i < 4; ++i) mixer.render(block.data(), 512);
    EXPECT_EQ(mixer.voiceCount(), 0);
    const std::vector<float> reference = recipe.synthesise();
    for (const auto& clip : kept) EXPECT_EQ(clip->samples(), reference);
}

}  // namespace
}  // namespace engine
