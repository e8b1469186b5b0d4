/*
 * Finds a regular and a bold font file through fontconfig, opens them with SDL_ttf on first use at
 * each size and turns strings into textures. The files are looked up before SDL_ttf starts, so a
 * failed lookup has nothing to shut down. Opened fonts are shared by later calls, which is why
 * `render` sets the alignment afresh each time. `place` is plain arithmetic and needs no font.
 */
#include "engine/render/TextRenderer.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/RenderError.hpp"
#include "engine/render/SurfacePtr.hpp"

namespace engine {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// Fontconfig answers with the closest font it has, which need not be of the family asked for. The
// two substitution calls apply the configured rules and defaults that the matching relies on. An
// empty path means no match.
std::filesystem::path match(const char* family, bool bold) {
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr found(FcFontMatch(nullptr, pattern.get(), &result));
    if (!found || result != FcResultMatch) return {};
    // The string belongs to `found`; the returned path copies it before the pattern is destroyed.
    FcChar8* file = nullptr;
    if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    return std::filesystem::path(reinterpret_cast<const char*>(file));
}

// Reads the weight from the font file itself, since a match for bold may still be a lighter font.
// A file that cannot be queried counts as regular.
int weightOf(const std::filesystem::path& file) {
    PatternPtr pattern(
        FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, nullptr));
    int weight = FC_WEIGHT_REGULAR;
    if (pattern) FcPatternGetInteger(pattern.get(), FC_WEIGHT, 0, &weight);
    return weight;
}

int wrappedAlign(HorizontalAlign align) {
    switch (align) {
        case HorizontalAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case HorizontalAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case HorizontalAlign::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

std::filesystem::path TextRenderer::findFont(bool bold) {
    if (!FcInit()) throw RenderError("fontconfig could not be initialised");
    for (const char* family : {"DejaVu Sans", "sans-serif"}) {
        std::filesystem::path file = match(family, bold);
        // The error_code overload makes a failed check move on to the next family instead of
        // throwing.
        std::error_code ec;
        if (!file.empty() && std::filesystem::is_regular_file(file, ec)) return file;
    }
    throw RenderError(std::string("no ") + (bold ? "bold" : "regular") +
                      " font found through fontconfig for \"DejaVu Sans\" or \"sans-serif\" "
                      "(install fonts-dejavu-core)");
}

TextRenderer::TextRenderer() : regularFile_(findFont(false)), boldFile_(findFont(true)) {
    // If the best match for bold is below demibold, for instance a regular face, `font` has
    // SDL_ttf thicken it.
    boldIsSynthetic_ = weightOf(boldFile_) < FC_WEIGHT_DEMIBOLD;
    if (TTF_Init() != 0) throw RenderError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
    // Fonts must be closed while SDL_ttf still runs; left to the member's own destruction, they
    // would be closed after TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

TTF_Font& TextRenderer::font(bool bold, int pixelSize) {
    // Indexing creates an empty slot when the key is new. It is erased again if opening fails, so
    // no null font stays in the map.
    auto& slot = fonts_[{bold, pixelSize}];
    if (!slot) {
        const std::filesystem::path& file = fontFile(bold);
        // At SDL_ttf's default 72 dpi a point is a pixel.
        slot.reset(TTF_OpenFont(file.c_str(), pixelSize));
        if (!slot) {
            fonts_.erase({bold, pixelSize});
            throw RenderError("cannot open font '" + file.string() + "': " + TTF_GetError());
        }
        // The style stays with the opened font, and bold is part of the key, so regular text is
        // unaffected even when both weights use the same file.
        if (bold && boldIsSynthetic_) TTF_SetFontStyle(slot.get(), TTF_STYLE_BOLD);
    }
    return *slot;
}

Texture TextRenderer::render(const std::string& utf8, const TextStyle& style, int wrapWidth) {
    if (utf8.empty()) return {};
    // A size of 0 is drawn at 1 and one of 5000 at 2048.
    TTF_Font& f = font(style.bold, std::clamp(style.pixelSize, 1, 2048));
    TTF_SetFontWrappedAlign(&f, wrappedAlign(style.horizontal));
    const SDL_Color colour{style.color.r8(), style.color.g8(), style.color.b8(), style.color.a8()};
    // A width of 0 tells SDL_ttf to break lines at newlines only.
    const Uint32 wrap = style.wrap && wrapWidth > 0 ? Uint32(wrapWidth) : 0;
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(&f, utf8.c_str(), colour, wrap));
    if (!surface) {
        throw RenderError("cannot render text \"" + utf8 + "\": " + TTF_GetError());
    }
    return Texture::fromSurface(*surface);
}

// Text larger than the rectangle is not clipped or shrunk: 140 pixels centred in a width of 100 at
// x = 10 start at -10 and stick out by 20 on each side.
SDL_FRect TextRenderer::place(int textWidth, int textHeight, const SDL_FRect& rect,
                              const TextStyle& style) {
    const float w = float(textWidth);
    const float h = float(textHeight);
    float x = rect.x;
    float y = rect.y;
    switch (style.horizontal) {
        case HorizontalAlign::Left:
            break;
        case HorizontalAlign::Center:
            x += (rect.w - w) * 0.5f;
            break;
        case HorizontalAlign::Right:
            x += rect.w - w;
            break;
    }
    switch (style.vertical) {
        case VerticalAlign::Top:
            break;
        case VerticalAlign::Middle:
            y += (rect.h - h) * 0.5f;
            break;
        case VerticalAlign::Bottom:
            y += rect.h - h;
            break;
    }
    // Whole pixels keep glyph edges sharp.
    return SDL_FRect{std::round(x), std::round(y), w, h};
}

}  // namespace engine
