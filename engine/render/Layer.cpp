#include "engine/render/Layer.hpp"

#include <algorithm>

namespace engine {
namespace {

// Clear gaps shorter than this inside a see-through run (between the letters of a label) stay
// part of it: one longer blend is cheaper than many short ones.
constexpr int kShortGap = 16;

}  // namespace

Layer::Layer(int width, int height)
    : pixels_(width, height), runs_(std::size_t(std::max(height, 0))) {}

void Layer::reindex(int top, int bottom) {
    const int w = width();
    for (int y = std::max(top, 0); y < std::min(bottom, height()); ++y) {
        std::vector<Run>& runs = runs_[std::size_t(y)];
        runs.clear();
        const std::uint32_t* line = pixels_.data() + std::size_t(y) * std::size_t(w);
        int x = 0;
        while (x < w) {
            const std::uint32_t alpha = line[x] >> 24;
            if (alpha == 0) {
                ++x;
                continue;
            }
            const int start = x;
            if (alpha == 255) {
                while (x < w && (line[x] >> 24) == 255) ++x;
                runs.push_back({start, x - start, true});
                continue;
            }
            // See-through, up to the next solid pixel or a long clear gap.
            int lastShown = x;
            while (x < w && (line[x] >> 24) != 255 && x - lastShown < kShortGap) {
                if ((line[x] >> 24) != 0) lastShown = x;
                ++x;
            }
            runs.push_back({start, lastShown + 1 - start, false});
            x = lastShown + 1;
        }
    }
}

}  // namespace engine
