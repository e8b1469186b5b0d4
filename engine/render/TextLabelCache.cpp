/*
 * Looks a label up by id, renders its text again only when the stored inputs differ, and works out
 * its place on every call.
 */
#include "engine/render/TextLabelCache.hpp"

#include <cmath>

namespace engine {

TextLabelCache::Placed TextLabelCache::get(LabelId label, const std::string& utf8,
                                           const TextStyle& style, const SDL_FRect& rect) {
    // Whole pixels: 199.8 and 200.3 both wrap at 200 and share a texture.
    const int wrapWidth = style.wrap ? int(std::lround(rect.w)) : 0;
    auto found = labels_.find(label);
    const bool stale = found == labels_.end() || found->second.text != utf8 ||
                       !(found->second.style == style) || found->second.wrapWidth != wrapWidth;
    if (stale) {
        // Rendered before the map is touched, so an exception leaves the old entry intact.
        Texture texture = renderer_.render(utf8, style, wrapWidth);
        ++renderCount_;
        Entry& entry = labels_[label];
        entry = Entry{utf8, style, wrapWidth, std::move(texture)};
        found = labels_.find(label);
    }
    const Texture& texture = found->second.texture;
    return Placed{texture, TextRenderer::place(texture.width(), texture.height(), rect, style)};
}

}  // namespace engine
