#pragma once

#include <vector>

#include "engine/render/Image.hpp"

namespace engine {

// An image of the frame's size with premultiplied alpha that is drawn into now and then and
// blended over the frame every frame (the user interface). Each row is indexed as runs of solid
// and of see-through pixels, so that blending skips what is clear and copies what is solid.
class Layer {
public:
    struct Run {
        int start = 0;
        int length = 0;
        // Every pixel opaque: copied rather than blended.
        bool solid = false;
    };

    Layer() = default;
    Layer(int width, int height);

    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    Image& pixels() { return pixels_; }
    const Image& pixels() const { return pixels_; }

    // Reads rows [top, bottom) again after drawing into them.
    void reindex(int top, int bottom);
    const std::vector<Run>& runs(int y) const { return runs_[std::size_t(y)]; }

private:
    Image pixels_;
    std::vector<std::vector<Run>> runs_;
};

}  // namespace engine
