#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "AudioTestSupport.hpp"
#include "engine/audio/MusicPattern.hpp"
#include "engine/audio/SynthRecipe.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using audiotest::peak;

const fs::path kContent = VORPELLO_CONTENT_DIR;

struct Range {
    double low;
    double high;
};

// Lengths in seconds, from the sound design; a sound that is not listed may last up to 3 s.
const std::map<std::string, Range> kSoundLengths = {
    {"click_open", {0.03, 0.06}}, {"click_close", {0.03, 0.06}}, {"coin", {0.11, 0.13}},
    {"coin10", {0.15, 0.3}},      {"hit", {0.24, 0.26}},         {"record", {0.4, 1.2}},
    {"jump", {0.1, 0.3}},         {"footstep", {0.2, 0.6}},      {"powerup", {0.2, 1.0}},
    {"bubble_pop", {0.04, 0.2}},  {"finish", {0.3, 1.5}},        {"prize", {0.2, 1.0}},
};

const std::map<std::string, Range> kThemeTempos = {
    {"theme1", {110, 130}}, {"theme2", {80, 100}}, {"theme3", {130, 150}}};

std::vector<fs::path> filesIn(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

double pitchOf(const AudioClip& clip, double from, double to) {
    return audiotest::risingCrossingsPerSecond(clip.samples(), from, to);
}

TEST(AudioContentTest, EverySoundRendersAudiblyAtItsLengthAndEndsQuietly) {
    std::size_t listed = 0;
    for (const fs::path& file : filesIn(kContent / "sounds", ".json")) {
        SCOPED_TRACE(file.string());
        const std::string name = file.stem().string();
        const AudioClip clip = SynthRecipe::load(file.string()).render(name);
        const auto range = kSoundLengths.find(name);
        listed += range != kSoundLengths.end();
        const Range length = range != kSoundLengths.end() ? range->second : Range{0.01, 3.0};
        EXPECT_GE(clip.duration(), length.low);
        EXPECT_LE(clip.duration(), length.high);
        EXPECT_GT(peak(clip.samples()), 0.1f);
        EXPECT_LE(peak(clip.samples()), 1.0f);
        EXPECT_LT(std::abs(clip.samples().front()), 0.01f);
        EXPECT_LT(std::abs(clip.samples().back()), 0.01f);
    }
    EXPECT_EQ(listed, kSoundLengths.size()) << "a designed sound is missing";
}

TEST(AudioContentTest, MenuClicksOpenHigherThanTheyClose) {
    const AudioClip open =
        SynthRecipe::load((kContent / "sounds/click_open.json").string()).render("click_open");
    const AudioClip close =
        SynthRecipe::load((kContent / "sounds/click_close.json").string()).render("click_close");
    EXPECT_GT(pitchOf(open, 0.0, open.duration()), pitchOf(close, 0.0, close.duration()) * 1.3);
}

TEST(AudioContentTest, TheCoinRisesFromAboutE6ToAboutB6) {
    const AudioClip coin =
        SynthRecipe::load((kContent / "sounds/coin.json").string()).render("coin");
    EXPECT_NEAR(pitchOf(coin, 0.005, 0.04), 1318.5, 60.0);
    EXPECT_NEAR(pitchOf(coin, 0.055, 0.1), 1975.5, 90.0);
}

TEST(AudioContentTest, EveryThemeIsALongSeamlessLoopAtItsTempo) {
    std::size_t themes = 0;
    for (const fs::path& file : filesIn(kContent / "music", ".json")) {
        SCOPED_TRACE(file.string());
        const std::string name = file.stem().string();
        const MusicPattern pattern = MusicPattern::load(file.string());
        const AudioClip clip = pattern.render(name);
        EXPECT_GE(clip.duration(), 20.0f);
        EXPECT_LE(clip.duration(), 40.0f);
        EXPECT_GT(peak(clip.samples()), 0.3f);
        EXPECT_LE(peak(clip.samples()), 1.0f);
        const std::vector<float>& s = clip.samples();
        EXPECT_LE(std::abs(s.front() - s.back()), audiotest::maxJump(s));
        if (const auto tempo = kThemeTempos.find(name); tempo != kThemeTempos.end()) {
            ++themes;
            EXPECT_GE(pattern.bpm(), tempo->second.low);
            EXPECT_LE(pattern.bpm(), tempo->second.high);
        }
    }
    EXPECT_EQ(themes, kThemeTempos.size()) << "a theme is missing";
}

}  // namespace
}  // namespace engine
