// A music pattern (content/music/*.json): read, its notes placed, and when short enough, one
// loop synthesised.
#include <cstddef>
#include <cstdint>

#include "FuzzScratch.hpp"
#include "engine/audio/AudioError.hpp"
#include "engine/audio/MusicPattern.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::FuzzScratch::write("music.json", data, size);
    try {
        const auto pattern = engine::MusicPattern::load(path.string());
        const auto tones = pattern.tones();
        if (pattern.loopFrames() <= 8820 && tones.size() <= 64) pattern.synthesise();
    } catch (const engine::AudioError&) {
    }
    return 0;
}
