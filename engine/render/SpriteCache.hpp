#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/Viewport.hpp"

namespace engine {

// Rasterised sprites by (drawing and colours, pixel size). Sprites are rasterised at the size
// they are drawn, so the cache is emptied when the window's pixel size changes and each drawing
// is rendered again, crisp, at the new scale.
class SpriteCache {
public:
    explicit SpriteCache(std::size_t maxEntries = 512);

    // The texture for `sprite` at exactly width x height pixels (each at least 1). The reference
    // stays valid until the next call to texture() or clear(). A drawing that fails to load
    // throws RenderError naming the file, every time it is asked for, without re-reading it.
    const Texture& texture(const Sprite& sprite, int pixelWidth, int pixelHeight);

    // The pixel size to rasterise at for a sprite drawn with this world scale.
    static SDL_Point pixelSize(const Sprite& sprite, Vec2 scale, float pixelsPerWorldUnit);

    // Empties the cache when the viewport's pixel size differs from the last one seen; returns
    // whether it did.
    bool resetIfResized(const Viewport& viewport);
    void clear();

    std::size_t size() const { return entries_.size(); }
    // How many rasterisations have run, for tests and the debug overlay.
    std::uint64_t rasterCount() const { return rasterCount_; }

private:
    struct Entry {
        Texture texture;
        std::string error;
        std::uint64_t lastUse = 0;
    };
    void evictLeastRecentlyUsed();

    std::size_t maxEntries_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t useClock_ = 0;
    std::uint64_t rasterCount_ = 0;
    int lastPixelWidth_ = -1;
    int lastPixelHeight_ = -1;
};

}  // namespace engine
