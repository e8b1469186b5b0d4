/*
 * Rasterises sprites on demand and keeps each texture, or the error text of a failed attempt, in
 * one bounded map. Every lookup stamps its entry from a shared counter, and the lowest stamp marks
 * the entry to drop when the map is full. A changed viewport size empties the map.
 */
#include "engine/render/SpriteCache.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderError.hpp"
#include "engine/render/SvgRasterizer.hpp"

namespace engine {

SpriteCache::SpriteCache(std::size_t maxEntries)
    : maxEntries_(std::max<std::size_t>(maxEntries, 1)) {}

const Texture& SpriteCache::texture(const Sprite& sprite, int pixelWidth, int pixelHeight) {
    const int w = std::max(pixelWidth, 1);
    const int h = std::max(pixelHeight, 1);
    const std::string key = sprite.key() + '@' + std::to_string(w) + 'x' + std::to_string(h);
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        // Evicting before the insert matters: the new entry's lastUse is still 0 and would be
        // picked as the oldest.
        if (entries_.size() >= maxEntries_) evictLeastRecentlyUsed();
        Entry entry;
        ++rasterCount_;
        try {
            SurfacePtr surface = SvgRasterizer::rasterizeFile(sprite.file, w, h, sprite.recolor);
            entry.texture = Texture::fromSurface(*surface);
        } catch (const RenderError& e) {
            // Only RenderError is remembered; another exception type leaves no entry for this key.
            entry.error = e.what();
        }
        found = entries_.emplace(key, std::move(entry)).first;
    }
    found->second.lastUse = ++useClock_;
    if (!found->second.error.empty()) throw RenderError(found->second.error);
    return found->second.texture;
}

SDL_Point SpriteCache::pixelSize(const Sprite& sprite, Vec2 scale, float pixelsPerWorldUnit) {
    const auto toPixels = [pixelsPerWorldUnit](float worldLength) {
        // Size 2 at scale -1.5 and 32 pixels per unit gives 96: the sign is dropped.
        return std::max(1, int(std::lround(std::fabs(worldLength) * pixelsPerWorldUnit)));
    };
    return SDL_Point{toPixels(sprite.size.x * scale.x), toPixels(sprite.size.y * scale.y)};
}

bool SpriteCache::resetIfResized(const Viewport& viewport) {
    // The last size starts at -1 by -1, so the first real size also counts as a change.
    if (viewport.pixelWidth() == lastPixelWidth_ && viewport.pixelHeight() == lastPixelHeight_) {
        return false;
    }
    lastPixelWidth_ = viewport.pixelWidth();
    lastPixelHeight_ = viewport.pixelHeight();
    clear();
    return true;
}

void SpriteCache::clear() {
    entries_.clear();
}

void SpriteCache::evictLeastRecentlyUsed() {
    // Scans the whole map, so each miss on a full cache costs linear time.
    const auto oldest = std::min_element(
        entries_.begin(), entries_.end(),
        [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    if (oldest != entries_.end()) entries_.erase(oldest);
}

}  // namespace engine
