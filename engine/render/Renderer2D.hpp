#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Layer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/Viewport.hpp"

namespace engine {

namespace pixel {
struct Tint;
}

// How Renderer2D::drawTexture places a texture.
struct TextureDraw {
    // Clockwise on screen, in degrees (a y-up world rotation r is drawn with -r).
    double angleDegrees = 0.0;
    // Centre of rotation in pixels from the dest rect's top-left; none: the rect's centre.
    std::optional<SDL_FPoint> pivot;
    bool flipX = false;
    bool flipY = false;
    // Multiplies the texture's colour and alpha.
    Color tint{};
};

// The drawing calls that components make, in pixel coordinates of the renderer's output.
// Everything is drawn by the engine itself into a frame in memory, the same way in a window on a
// display and in the offscreen window of a headless run (identical pixels). The frame is either
// the engine's own, which flush() uploads into a texture of an SDL renderer, or the window's own
// surface, composed in place and shown by Window::present with nothing copied in between. Edges
// of shapes and of rotated or scaled textures are anti-aliased.
class Renderer2D {
public:
    explicit Renderer2D(SDL_Renderer* renderer);
    // Composes straight into the window's surface (SDL_GetWindowSurface); throws RenderError when
    // the surface is not 32-bit XRGB/ARGB.
    explicit Renderer2D(SDL_Window* window);
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    SDL_Point outputSize() const;
    bool composesInWindowSurface() const { return window_ != nullptr; }

    // Follows the output's size (and, for the window's surface, a surface SDL made anew); returns
    // whether what the frame held is gone, so that all of it has to be drawn again.
    bool beginFrame();
    // Fills the whole frame, whatever the clip; the frame follows the output's size here.
    void clear(Color color);
    // Unrotated at its own size (within a pixel), the texture is put on whole pixels so that
    // it stays sharp.
    void drawTexture(const Texture& texture, const SDL_FRect& dest, const TextureDraw& how = {});
    // Covers the pixels whose centres lie inside.
    void fillRect(const SDL_FRect& rect, Color color);
    void fillRoundedRect(const SDL_FRect& rect, float radius, Color color);
    // The outline lies inside `rect`.
    void strokeRoundedRect(const SDL_FRect& rect, float radius, float thickness, Color color);
    void drawLetterbox(const Viewport& viewport, Color color = Color{0.0f, 0.0f, 0.0f, 1.0f});
    // Limits drawing to `rect` (pixels); std::nullopt draws everywhere again.
    void setClip(std::optional<SDL_FRect> rect);
    // Limits every later drawing into the frame (not into layers) to `area`, within whatever clip
    // is set: a frame drawn again only where it changed. std::nullopt lifts it.
    void setFrameArea(std::optional<SDL_Rect> area);

    // Draws into `layer` instead of the frame until called with nullptr. A layer is an image of
    // the frame's size with premultiplied alpha; what is drawn into it blends as onto the frame.
    void setTarget(Image* layer);
    SDL_Point frameSize() const { return {frame_.width, frame_.height}; }
    // Makes `rect` of the target (within the clip) fully transparent.
    void erase(const SDL_Rect& rect);
    // Blends a layer onto the target, within the clip.
    void drawLayer(const Layer& layer);

    // Copies the frame (only `changed`, when given) into the SDL renderer's texture and that into
    // its back buffer; call before Window::present(). Nothing to do for the window's surface.
    void flush(const std::vector<SDL_Rect>& changed = {});

    // What has been drawn since the last clear.
    Image readPixels() const;
    void savePng(const std::filesystem::path& path) const { readPixels().savePng(path); }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    // Where drawing lands: the frame or a layer.
    struct Pixels {
        std::uint32_t* data = nullptr;
        int width = 0;
        int height = 0;
        int stride = 0;  // pixels from one row to the next
        bool empty() const { return width <= 0 || height <= 0; }
    };
    // Makes the frame as large as the output; returns whether it has pixels.
    bool resizeToOutput();
    void applyClip();
    void drawTextureTransformed(const Texture& texture, const SDL_FRect& dest,
                                const TextureDraw& how, const pixel::Tint& tint);
    std::uint32_t* row(int y) {
        return target_.data + std::size_t(y) * std::size_t(target_.stride);
    }

    SDL_Renderer* renderer_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the window's, while it lasts
    Image ownFrame_;
    Pixels frame_;
    Pixels target_;
    // The clip asked for, and the one in force (within the frame area while drawing the frame).
    std::optional<SDL_FRect> wantedClip_;
    std::optional<SDL_Rect> frameArea_;
    SDL_Rect clip_{0, 0, 0, 0};
    std::unique_ptr<SDL_Texture, TextureDeleter> upload_;
    SDL_Point uploadSize_{0, 0};
};

}  // namespace engine
