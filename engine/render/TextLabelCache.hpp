#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/TextRenderer.hpp"
#include "engine/render/TextStyle.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

// One rendered texture per text label, rendered again only when the label's text, style or
// wrap width changes; moving the label's rectangle only moves where the texture is drawn.
class TextLabelCache {
public:
    using LabelId = std::uint64_t;

    struct Placed {
        const Texture& texture;
        // Where to draw it, in pixels; empty texture: draw nothing.
        SDL_FRect dest;
    };

    explicit TextLabelCache(TextRenderer& renderer) : renderer_(renderer) {}

    // `rect` is the label's rectangle in pixels; the texture reference stays valid until the
    // same label is asked for with other inputs, forgotten or the cache cleared.
    Placed get(LabelId label, const std::string& utf8, const TextStyle& style,
               const SDL_FRect& rect);
    void forget(LabelId label) { labels_.erase(label); }
    void clear() { labels_.clear(); }

    std::size_t size() const { return labels_.size(); }
    std::uint64_t renderCount() const { return renderCount_; }

private:
    struct Entry {
        std::string text;
        TextStyle style;
        int wrapWidth = 0;
        Texture texture;
    };

    TextRenderer& renderer_;
    std::unordered_map<LabelId, Entry> labels_;
    std::uint64_t renderCount_ = 0;
};

}  // namespace engine
