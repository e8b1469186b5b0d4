#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Pixels in memory: 32-bit ARGB words (SDL_PIXELFORMAT_ARGB8888), straight (not premultiplied)
// alpha, rows top to bottom. Screenshots and rasterised sprites are read through it.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    // Copies any SDL surface, converting its format.
    static Image fromSurface(SDL_Surface& surface);
    // Throws RenderError naming the file when it is missing or not a PNG.
    static Image loadPng(const std::filesystem::path& path);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    SDL_Color pixel(int x, int y) const;
    void setPixel(int x, int y, SDL_Color color);
    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }
    int pitch() const { return width_ * 4; }

    // Throws RenderError naming the file when it cannot be written.
    void savePng(const std::filesystem::path& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace engine
