/*
 * Packs straight-alpha surfaces into premultiplied words without row padding and records where the
 * visible pixels of each row begin and end. Surfaces in other formats are converted first and sent
 * through the same function again, so both routes share one premultiplying step.
 */
#include "engine/render/Texture.hpp"

#include <string>
#include <utility>

#include "engine/render/RenderError.hpp"
#include "engine/render/SurfacePtr.hpp"

namespace engine {

Texture::Texture(std::vector<std::uint32_t> premultiplied, int width, int height)
    : pixels_(std::move(premultiplied)), width_(width), height_(height) {
    // A size that does not fit the pixel count gives an empty texture, so `row` never points past
    // the data.
    if (width_ <= 0 || height_ <= 0 || pixels_.size() != std::size_t(width_) * height_) {
        pixels_.clear();
        width_ = 0;
        height_ = 0;
    }
    visible_.reserve(std::size_t(height_));
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* line = row(y);
        // Alphas 0, 0, 9, 0 give (2, 3); a row of four clear pixels gives (4, 4).
        int first = 0;
        while (first < width_ && (line[first] >> 24) == 0) ++first;
        int last = width_;
        while (last > first && (line[last - 1] >> 24) == 0) --last;
        visible_.emplace_back(first, last);
    }
}

Texture Texture::fromSurface(SDL_Surface& surface) {
    if (surface.w <= 0 || surface.h <= 0) return {};
    // SDL premultiplies ARGB8888 only.
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) {
        SurfacePtr converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) {
            throw RenderError(std::string("cannot convert a surface to ARGB: ") + SDL_GetError());
        }
        return fromSurface(*converted);
    }
    std::vector<std::uint32_t> pixels(std::size_t(surface.w) * std::size_t(surface.h));
    if (SDL_LockSurface(&surface) != 0) {
        throw RenderError(std::string("cannot read a surface's pixels: ") + SDL_GetError());
    }
    // The result is kept rather than tested at once, so that the surface is unlocked before an
    // exception leaves.
    const int failed =
        SDL_PremultiplyAlpha(surface.w, surface.h, surface.format->format, surface.pixels,
                             surface.pitch, SDL_PIXELFORMAT_ARGB8888, pixels.data(), surface.w * 4);
    SDL_UnlockSurface(&surface);
    if (failed != 0) {
        throw RenderError(std::string("cannot convert a surface to a texture: ") + SDL_GetError());
    }
    return Texture(std::move(pixels), surface.w, surface.h);
}

}  // namespace engine
