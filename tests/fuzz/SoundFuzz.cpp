// A sound recipe (content/sounds/*.json): read, and when short enough, synthesised, since the
// synthesis trusts what the reader let through.
#include <cstddef>
#include <cstdint>

#include "FuzzScratch.hpp"
#include "engine/audio/AudioError.hpp"
#include "engine/audio/SynthRecipe.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::FuzzScratch::write("sound.json", data, size);
    try {
        const auto recipe = engine::SynthRecipe::load(path.string());
        // A fifth of a second keeps a run fast; longer ones are read but not synthesised.
        if (recipe.frameCount() <= 8820) recipe.synthesise();
    } catch (const engine::AudioError&) {
    }
    return 0;
}
