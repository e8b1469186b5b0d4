#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/audio/MusicPattern.hpp"
#include "engine/audio/SynthRecipe.hpp"

namespace {

std::shared_ptr<const engine::AudioClip> benchClip(int channels, double hz) {
    const int frames = engine::AudioClip::kSampleRate / 2;
    std::vector<float> samples(std::size_t(frames * channels));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i / std::size_t(channels)) / engine::AudioClip::kSampleRate;
        samples[i] = 0.2f * float(std::sin(2.0 * std::numbers::pi * hz * t));
    }
    return std::make_shared<const engine::AudioClip>("bench", channels, std::move(samples));
}

// One second of sound, in the blocks the device asks for, from 16 looping voices, some of them
// stereo; the argument is how many of them are resampled (pitch other than 1).
void BM_MixerOneSecondOf16Voices(benchmark::State& state) {
    engine::Mixer mixer;
    const auto resampled = int(state.range(0));
    for (int v = 0; v < 16; ++v) {
        const float pitch = v < resampled ? 0.8f + 0.03f * float(v) : 1.0f;
        mixer.play(v, benchClip(v % 4 == 0 ? 2 : 1, 220.0 + 30.0 * v), 0.5f, pitch, true);
    }
    constexpr int kBlock = 512;
    std::vector<float> out(2 * kBlock);
    for (auto _ : state) {
        for (int done = 0; done < engine::AudioClip::kSampleRate; done += kBlock) {
            mixer.render(out.data(), std::min(kBlock, engine::AudioClip::kSampleRate - done));
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MixerOneSecondOf16Voices)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

const std::string kContent = VORPELLO_CONTENT_DIR;

// Synthesising one loop of a music theme on the calling thread; the argument is the theme's
// number (content/music/themeN.json). The label gives the loop's length.
void BM_SynthesiseTheme(benchmark::State& state) {
    const std::string file = kContent + "/music/theme" + std::to_string(state.range(0)) + ".json";
    const engine::MusicPattern pattern = engine::MusicPattern::load(file);
    for (auto _ : state) {
        std::vector<float> samples = pattern.synthesise();
        benchmark::DoNotOptimize(samples.data());
    }
    state.SetLabel(std::to_string(int(pattern.loopSeconds())) + " s loop");
}
BENCHMARK(BM_SynthesiseTheme)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

// Synthesising every sound recipe of content/sounds once.
void BM_SynthesiseAllSounds(benchmark::State& state) {
    std::vector<engine::SynthRecipe> recipes;
    for (const char* name : {"bubble_pop", "click_close", "click_open", "coin", "coin10", "finish",
                             "footstep", "hit", "jump", "powerup", "prize", "record"}) {
        recipes.push_back(engine::SynthRecipe::load(kContent + "/sounds/" + name + ".json"));
    }
    for (auto _ : state) {
        for (const engine::SynthRecipe& recipe : recipes) {
            std::vector<float> samples = recipe.synthesise();
            benchmark::DoNotOptimize(samples.data());
        }
    }
}
BENCHMARK(BM_SynthesiseAllSounds)->Unit(benchmark::kMillisecond);

}  // namespace
