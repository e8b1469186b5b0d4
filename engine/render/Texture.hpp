#pragma once

#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Pixels ready to be drawn by Renderer2D: 32-bit ARGB words with premultiplied alpha, rows top to
// bottom, no padding. An empty Texture (no pixels, e.g. empty text) draws nothing. Textures are
// moved, never copied by accident: a sprite's pixels can be megabytes.
class Texture {
public:
    Texture() = default;
    // `premultiplied` holds width * height words.
    Texture(std::vector<std::uint32_t> premultiplied, int width, int height);
    Texture(Texture&&) noexcept = default;
    Texture& operator=(Texture&&) noexcept = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Converts a surface of any format with straight alpha; throws RenderError when SDL refuses.
    static Texture fromSurface(SDL_Surface& surface);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    const std::uint32_t* row(int y) const { return pixels_.data() + std::size_t(y) * width_; }
    const std::uint32_t* data() const { return pixels_.data(); }
    // The columns [first, second) of row y outside which the row is fully transparent (equal
    // when the whole row is): drawing skips the clear margins of a drawing.
    std::pair<int, int> visibleColumns(int y) const { return visible_[std::size_t(y)]; }

private:
    std::vector<std::uint32_t> pixels_;
    std::vector<std::pair<int, int>> visible_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
