/*
 * Turns SVG text into an SDL surface. Colours are swapped in the text itself, librsvg parses the
 * result and draws it through cairo into a premultiplied bitmap, and a last pass divides the alpha
 * out again for SDL. A file is read whole and then takes the same path as text in memory. No state
 * is kept between calls, and the native objects sit in smart pointers, so an exception at a later
 * step still releases what the earlier ones created.
 */
#include "engine/render/SvgRasterizer.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <sstream>
#include <unordered_map>

#include "engine/render/RenderError.hpp"

namespace engine {
namespace {

struct GObjectDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct GErrorDeleter {
    void operator()(GError* e) const { g_error_free(e); }
};

bool isHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Counts the hex digits in a row starting at `from`. A start at or past the end gives 0, so a '#'
// that ends the text needs no check by the caller.
std::size_t hexRun(std::string_view text, std::size_t from) {
    std::size_t n = 0;
    while (from + n < text.size() && isHex(text[from + n])) ++n;
    return n;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isColour(std::string_view text) {
    return text.size() == 7 && text[0] == '#' && hexRun(text, 1) == 6;
}

// Lowercases both sides so that lookups ignore case. Keys that differ only in case collapse into
// one and the later in map order wins: "#FF0000" sorts before "#ff0000", so the latter's
// replacement is kept.
std::unordered_map<std::string, std::string> normalised(const RecolorMap& map) {
    std::unordered_map<std::string, std::string> out;
    for (const auto& [from, to] : map) {
        if (!isColour(from) || !isColour(to)) {
            throw RenderError("bad recolour entry '" + from + "' -> '" + to +
                              "': both sides must be #rrggbb");
        }
        out[lower(from)] = lower(to);
    }
    return out;
}

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
}

// Tests the part of `text` before index `end`. The size check comes first because the subtraction
// would wrap around for a short prefix.
bool endsWith(std::string_view text, std::size_t end, std::string_view suffix) {
    return end >= suffix.size() && text.substr(end - suffix.size(), suffix.size()) == suffix;
}

// "url(#abc)" and href="#abc" name elements, not colours.
bool isReference(std::string_view text, std::size_t hash) {
    return endsWith(text, hash, "url(") || endsWith(text, hash, "href=\"") ||
           endsWith(text, hash, "href='");
}

// "F0a" becomes "#ff00aa", lowercase like the table's keys.
std::string expandShort(std::string_view threeDigits) {
    std::string out = "#";
    for (char c : threeDigits) {
        out += c;
        out += c;
    }
    return lower(out);
}

}  // namespace

// One pass from input to a separate output: replacements are written but never scanned, so a map
// that swaps two colours works.
std::string SvgRasterizer::recolor(std::string_view svg, const RecolorMap& map) {
    if (map.empty()) return std::string(svg);
    const auto table = normalised(map);
    std::string out;
    out.reserve(svg.size());
    std::size_t i = 0;
    while (i < svg.size()) {
        if (svg[i] != '#') {
            out += svg[i++];
            continue;
        }
        const std::size_t run = hexRun(svg, i + 1);
        // Guards names that begin like a colour: in "#add_icon" the run is "add", but the '_'
        // after it shows that this is not the short colour #add.
        const bool followedByName = i + 1 + run < svg.size() && isNameChar(svg[i + 1 + run]);
        // #rrggbbaa keeps its alpha digits; #rgb is the short form of #rrggbb.
        std::string key;
        // An empty key means that the text is copied as it stands; runs of other lengths, such as
        // 4 or 5 digits, end up there too.
        if (followedByName || isReference(svg, i))
            key.clear();
        else if (run == 6 || run == 8)
            key = lower(svg.substr(i, 7));
        else if (run == 3)
            key = expandShort(svg.substr(i + 1, 3));
        const auto found = key.empty() ? table.end() : table.find(key);
        if (found == table.end()) {
            out += svg.substr(i, 1 + run);
        } else {
            out += found->second;
            // With "#112233" mapped to "#445566", "#11223380" becomes "#44556680".
            if (run == 8) out += svg.substr(i + 7, 2);
        }
        // Steps over the '#' and its whole run. A lone '#' has a run of 0 and still moves on by
        // one, so the loop ends.
        i += 1 + run;
    }
    return out;
}

std::string SvgRasterizer::readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RenderError("cannot read SVG file '" + file.string() + "': no such file");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw RenderError("cannot read SVG file '" + file.string() + "'");
    return text.str();
}

SurfacePtr SvgRasterizer::rasterizeFile(const std::filesystem::path& file, int width, int height,
                                        const RecolorMap& recolor) {
    return rasterizeText(readFile(file), width, height, recolor, file.string());
}

SurfacePtr SvgRasterizer::rasterizeText(std::string_view svg, int width, int height,
                                        const RecolorMap& recolorMap, const std::string& name) {
    if (width <= 0 || height <= 0) {
        throw RenderError("cannot rasterise '" + name + "' at " + std::to_string(width) + "x" +
                          std::to_string(height) + " pixels");
    }
    const std::string text = recolor(svg, recolorMap);

    GError* rawError = nullptr;
    std::unique_ptr<RsvgHandle, GObjectDeleter> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(text.data()), text.size(), &rawError));
    // Owns the error from here on, so the message stays readable while the exception text is
    // built.
    std::unique_ptr<GError, GErrorDeleter> error(rawError);
    if (!handle) {
        throw RenderError("bad SVG in '" + name +
                          "': " + (error ? error->message : std::string("cannot parse")));
    }

    std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
    const RsvgRectangle viewport{0.0, 0.0, double(width), double(height)};
    // GLib expects the error slot to be null on entry, so it is cleared before its second use.
    rawError = nullptr;
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &rawError)) {
        error.reset(rawError);
        throw RenderError("cannot render SVG '" + name +
                          "': " + (error ? error->message : std::string("unknown error")));
    }
    // Cairo must finish pending drawing before its pixel memory is read directly.
    cairo_surface_flush(surface.get());

    // Both formats are native 32-bit words with alpha in the top byte, so pixels need no channel
    // swapping.
    SurfacePtr result(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!result) throw RenderError(std::string("cannot create surface: ") + SDL_GetError());
    const unsigned char* source = cairo_image_surface_get_data(surface.get());
    const int sourceStride = cairo_image_surface_get_stride(surface.get());
    auto* target = static_cast<unsigned char*>(result->pixels);
    // Cairo keeps premultiplied alpha; SDL blends straight alpha.
    for (int y = 0; y < height; ++y) {
        // Each side uses its own stride, since either may pad its rows.
        const auto* in = reinterpret_cast<const std::uint32_t*>(
            source + std::size_t(y) * std::size_t(sourceStride));
        auto* out =
            reinterpret_cast<std::uint32_t*>(target + std::size_t(y) * std::size_t(result->pitch));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = in[x];
            const std::uint32_t a = v >> 24;
            // Alpha 0 would divide by zero below, and at 255 both forms of the pixel are equal.
            if (a == 0 || a == 255) {
                out[x] = a == 0 ? 0 : v;
                continue;
            }
            // Division rounded to nearest: component 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128. The cap keeps a component larger than its alpha from spilling into the
            // neighbouring channel.
            auto straight = [a](std::uint32_t c) {
                const std::uint32_t s = (c * 255 + a / 2) / a;
                return s > 255 ? 255u : s;
            };
            out[x] = (a << 24) | (straight((v >> 16) & 0xff) << 16) |
                     (straight((v >> 8) & 0xff) << 8) | straight(v & 0xff);
        }
    }
    return result;
}

}  // namespace engine
