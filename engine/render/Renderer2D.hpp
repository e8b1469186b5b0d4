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
// display and in the offscreen window of a headless run (identical pixels); flush() hands the
// finished frame to the SDL renderer to be presented. Edges of shapes and of rotated or scaled
// textures are anti-aliased.
class Renderer2D {
public:
    explicit Renderer2D(SDL_Renderer* renderer);
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    SDL_Point outputSize() const;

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

    // Draws into `layer` instead of the frame until called with nullptr. A layer is an image of
    // the frame's size with premultiplied alpha; what is drawn into it blends as onto the frame.
    void setTarget(Image* layer);
    SDL_Point frameSize() const { return {frame_.width(), frame_.height()}; }
    // Makes `rect` of the target (within the clip) fully transparent.
    void erase(const SDL_Rect& rect);
    // Blends a layer onto the target, within the clip.
    void drawLayer(const Layer& layer);

    // Copies the frame into the SDL renderer's back buffer; call before Window::present().
    void flush();

    // What has been drawn since the last clear.
    Image readPixels() const;
    void savePng(const std::filesystem::path& path) const { readPixels().savePng(path); }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    // Makes the frame as large as the output; returns whether it has pixels.
    bool resizeToOutput();
    void drawTextureTransformed(const Texture& texture, const SDL_FRect& dest,
                                const TextureDraw& how, const pixel::Tint& tint);
    std::uint32_t* row(int y) {
        return target_->data() + std::size_t(y) * std::size_t(target_->width());
    }

    SDL_Renderer* renderer_;
    Image frame_;
    Image* target_ = &frame_;
    SDL_Rect clip_{0, 0, 0, 0};
    bool clipped_ = false;
    std::unique_ptr<SDL_Texture, TextureDeleter> upload_;
    SDL_Point uploadSize_{0, 0};
};

}  // namespace engine
