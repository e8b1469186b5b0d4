/*
 * Moves pixels between SDL surfaces, PNG files and an in-memory buffer of 32-bit words. A surface
 * is first converted to the buffer's own layout and then copied row by row. PNG files go through a
 * Cairo surface, whose colours are multiplied by alpha, so saving premultiplies each pixel and
 * loading divides the alpha out again. Surfaces are held by owning pointers, so they are released
 * when an error is thrown halfway.
 */
#include "engine/render/Image.hpp"

#include <cairo.h>

#include <memory>
#include <string>

#include "engine/render/RenderError.hpp"
#include "engine/render/SurfacePtr.hpp"

namespace engine {
namespace {

struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;

// Puts alpha in the top byte, then red, green and blue: {1, 2, 3, 255} becomes 0xff010203. pixel()
// takes the word apart with the same shifts, so the two have to change together.
std::uint32_t pack(SDL_Color c) {
    return (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) |
           std::uint32_t(c.b);
}

// Adding 127 before the division rounds to the nearest value: 200 at alpha 128 is 25727 / 255 =
// 100.
std::uint8_t premultiply(std::uint32_t channel, std::uint32_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

// Rounds to nearest by adding half the divisor. The way back is not exact: 200 at alpha 128 is
// stored as 100 and returns as 25564 / 128 = 199.
std::uint8_t unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    // A clear pixel keeps no colour, and the division below needs a non-zero alpha.
    if (alpha == 0) return 0;
    const std::uint32_t value = (channel * 255 + alpha / 2) / alpha;
    // A channel larger than its alpha would pass 255 and wrap in the cast: 200 at alpha 100 gives
    // 510, held at 255.
    return static_cast<std::uint8_t>(value > 255 ? 255 : value);
}

}  // namespace

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height), 0) {}

Image Image::fromSurface(SDL_Surface& surface) {
    SurfacePtr converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) throw RenderError(std::string("cannot convert surface: ") + SDL_GetError());
    Image image(converted->w, converted->h);
    SDL_LockSurface(converted.get());
    const auto* bytes = static_cast<const std::uint8_t*>(converted->pixels);
    // The surface's pitch may include padding after each row while the image has none, so one copy
    // of the whole block would skew the rows.
    for (int y = 0; y < image.height_; ++y) {
        SDL_memcpy(image.pixels_.data() + std::size_t(y) * std::size_t(image.width_),
                   bytes + std::size_t(y) * std::size_t(converted->pitch),
                   std::size_t(image.width_) * 4);
    }
    SDL_UnlockSurface(converted.get());
    return image;
}

SDL_Color Image::pixel(int x, int y) const {
    // at() checks only the combined index. With a width of 10, (12, 0) is index 12, which is pixel
    // (2, 1), so callers keep x within the row.
    const std::uint32_t v = pixels_.at(std::size_t(y) * std::size_t(width_) + std::size_t(x));
    return SDL_Color{std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v),
                     std::uint8_t(v >> 24)};
}

void Image::setPixel(int x, int y, SDL_Color color) {
    pixels_.at(std::size_t(y) * std::size_t(width_) + std::size_t(x)) = pack(color);
}

void Image::savePng(const std::filesystem::path& path) const {
    if (empty()) throw RenderError("cannot write '" + path.string() + "': the image is empty");
    CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_));
    // Cairo reports failure through a surface in an error state rather than a null pointer, so the
    // status is what has to be tested.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw RenderError("cannot write '" + path.string() +
                          "': " + cairo_status_to_string(cairo_surface_status(surface.get())));
    }
    cairo_surface_flush(surface.get());
    // Cairo's ARGB32 is the same native-endian word as ours, but premultiplied.
    unsigned char* rows = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height_; ++y) {
        // The stride counts bytes, so the row's address is worked out before the cast to words.
        auto* out = reinterpret_cast<std::uint32_t*>(rows + std::size_t(y) * std::size_t(stride));
        for (int x = 0; x < width_; ++x) {
            const SDL_Color c = pixel(x, y);
            out[x] = pack(SDL_Color{premultiply(c.r, c.a), premultiply(c.g, c.a),
                                    premultiply(c.b, c.a), c.a});
        }
    }
    // Cairo has to be told that its memory was written directly before it uses the surface again.
    cairo_surface_mark_dirty(surface.get());
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw RenderError("cannot write '" + path.string() +
                          "': " + cairo_status_to_string(status));
    }
}

Image Image::loadPng(const std::filesystem::path& path) {
    CairoSurfacePtr surface(cairo_image_surface_create_from_png(path.c_str()));
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw RenderError("cannot read PNG '" + path.string() +
                          "': " + cairo_status_to_string(status));
    }
    const cairo_format_t format = cairo_image_surface_get_format(surface.get());
    // The loop below reads one 32-bit word per pixel with 8 bits a channel, which holds for these
    // two formats.
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) {
        throw RenderError("cannot read PNG '" + path.string() + "': unsupported pixel format");
    }
    cairo_surface_flush(surface.get());
    Image image(cairo_image_surface_get_width(surface.get()),
                cairo_image_surface_get_height(surface.get()));
    const unsigned char* rows = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.height_; ++y) {
        const auto* in =
            reinterpret_cast<const std::uint32_t*>(rows + std::size_t(y) * std::size_t(stride));
        for (int x = 0; x < image.width_; ++x) {
            const std::uint32_t v = in[x];
            // RGB24 leaves the top byte undefined, so alpha is set to 255, at which
            // unpremultiply() returns each channel unchanged.
            const std::uint32_t a = format == CAIRO_FORMAT_RGB24 ? 255 : v >> 24;
            image.setPixel(
                x, y,
                SDL_Color{unpremultiply((v >> 16) & 0xff, a), unpremultiply((v >> 8) & 0xff, a),
                          unpremultiply(v & 0xff, a), std::uint8_t(a)});
        }
    }
    return image;
}

}  // namespace engine
