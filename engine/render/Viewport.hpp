#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

// Where the 1920x1080 canvas and the camera's view sit in the window, and the mappings between
// their units and the window's pixels.
//
// Units:
//   pixels  - the renderer's output (SDL_GetRendererOutputSize), origin top-left, y down.
//   points  - SDL window coordinates (mouse events); on high-DPI displays one point is several
//             pixels.
//   canvas  - the UI reference resolution 1920x1080, origin top-left, y down.
//   world   - the camera's units, y up; an orthographic camera of size S shows 2*S units of
//             height over the 16:9 area, centred on the camera position.
// The 16:9 area is centred in the window with black bars on the longer axis.
class Viewport {
public:
    static constexpr float kCanvasWidth = 1920.0f;
    static constexpr float kCanvasHeight = 1080.0f;
    static constexpr float kAspect = kCanvasWidth / kCanvasHeight;

    Viewport() : Viewport(1280, 720) {}
    // Point size defaults to the pixel size (no high DPI).
    Viewport(int pixelWidth, int pixelHeight, int pointWidth = 0, int pointHeight = 0);

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    int pointWidth() const { return pointWidth_; }
    int pointHeight() const { return pointHeight_; }
    // Pixels per point on each axis (2 on a typical high-DPI display).
    Vec2 pixelsPerPoint() const;

    // The letterboxed 16:9 area in pixels.
    const SDL_FRect& contentRect() const { return content_; }
    // The black bars around it (none, or two rectangles), in pixels.
    std::vector<SDL_FRect> letterboxBars() const;
    // Pixels per canvas unit.
    float canvasScale() const { return content_.h / kCanvasHeight; }

    Vec2 canvasToPixel(Vec2 canvas) const;
    Vec2 pixelToCanvas(Vec2 pixel) const;
    SDL_FRect canvasRectToPixels(const SDL_FRect& canvas) const;
    Vec2 pointToPixel(Vec2 point) const;
    // For mouse events.
    Vec2 pointToCanvas(Vec2 point) const { return pixelToCanvas(pointToPixel(point)); }
    // For touch events, whose coordinates are fractions (0..1) of the window.
    Vec2 normalizedToCanvas(Vec2 normalized) const;
    static bool insideCanvas(Vec2 canvas);

    // Pixels per world unit for a camera of this size.
    float pixelsPerWorldUnit(float cameraSize) const;
    Vec2 worldToPixel(Vec2 world, Vec2 cameraPosition, float cameraSize) const;
    Vec2 pixelToWorld(Vec2 pixel, Vec2 cameraPosition, float cameraSize) const;
    // The pixel rectangle of a box of worldSize whose point at `pivot` (fractions of the box,
    // (0,0) bottom-left, (1,1) top-right) lies at `anchor` in the world.
    SDL_FRect worldBoxToPixels(Vec2 anchor, Vec2 worldSize, Vec2 pivot, Vec2 cameraPosition,
                               float cameraSize) const;
    // Where that pivot lies inside the rectangle above, in pixels from its top-left corner;
    // the centre of rotation for Renderer2D::drawTexture.
    static SDL_FPoint pivotInRect(const SDL_FRect& rect, Vec2 pivot);

private:
    int pixelWidth_;
    int pixelHeight_;
    int pointWidth_;
    int pointHeight_;
    SDL_FRect content_{};
};

}  // namespace engine
