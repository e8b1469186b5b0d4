#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/TextStyle.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

// Text through SDL_ttf, in the system's DejaVu Sans (or whatever fontconfig offers for
// sans-serif), regular and bold. Fonts are opened once per weight and pixel size.
class TextRenderer {
public:
    // Finds both font files; throws RenderError when fontconfig has none.
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The text as one texture, lines aligned by style.horizontal; with style.wrap, lines break
    // at wrapWidth pixels (<= 0: no wrapping). Empty text gives an empty texture.
    Texture render(const std::string& utf8, const TextStyle& style, int wrapWidth);

    // Where a rendered text of this size goes inside `rect` (pixels) by the style's alignment.
    static SDL_FRect place(int textWidth, int textHeight, const SDL_FRect& rect,
                           const TextStyle& style);

    // The font file fontconfig matches for "DejaVu Sans" (falling back to "sans-serif").
    static std::filesystem::path findFont(bool bold);

    const std::filesystem::path& fontFile(bool bold) const {
        return bold ? boldFile_ : regularFile_;
    }

private:
    struct FontCloser {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    TTF_Font& font(bool bold, int pixelSize);

    std::filesystem::path regularFile_;
    std::filesystem::path boldFile_;
    bool boldIsSynthetic_ = false;
    std::map<std::pair<bool, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
};

}  // namespace engine
