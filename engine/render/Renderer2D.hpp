#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/Viewport.hpp"

namespace engine {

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
// Edges of shapes are anti-aliased with a one-pixel fade.
class Renderer2D {
public:
    explicit Renderer2D(SDL_Renderer* renderer);

    SDL_Renderer* sdl() const { return renderer_; }
    SDL_Point outputSize() const;

    void clear(Color color);
    // Unrotated at its own size (within a pixel), the texture is put on whole pixels so that
    // it stays sharp.
    void drawTexture(const Texture& texture, const SDL_FRect& dest, const TextureDraw& how = {});
    void fillRect(const SDL_FRect& rect, Color color);
    void fillRoundedRect(const SDL_FRect& rect, float radius, Color color);
    // The outline lies inside `rect`.
    void strokeRoundedRect(const SDL_FRect& rect, float radius, float thickness, Color color);
    void drawLetterbox(const Viewport& viewport, Color color = Color{0.0f, 0.0f, 0.0f, 1.0f});
    // Limits drawing to `rect` (pixels); std::nullopt draws everywhere again.
    void setClip(std::optional<SDL_FRect> rect);

    // What has been drawn since the last present; call before Window::present().
    Image readPixels() const;
    void savePng(const std::filesystem::path& path) const { readPixels().savePng(path); }

private:
    // One ring around a rounded rectangle inset by `inset` pixels (negative: outset).
    void appendOutline(std::vector<SDL_FPoint>& points, const SDL_FRect& rect, float radius,
                       float inset) const;
    void fillBand(const std::vector<SDL_FPoint>& inner, SDL_Color innerColour,
                  const std::vector<SDL_FPoint>& outer, SDL_Color outerColour);
    void fillPolygon(const std::vector<SDL_FPoint>& ring, SDL_Color colour);
    // Opaque: written without blending (only for shapes whose every vertex is opaque).
    void submit(bool opaque = false);

    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
