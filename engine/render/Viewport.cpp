/*
 * Fits a 16:9 area into the window once, in the constructor, and derives the mappings from that
 * rectangle. Canvas and world coordinates each convert to and from pixels; window points and touch
 * fractions become pixels first. A window without area leaves the rectangle at zero, and the
 * inverse mappings check for the resulting zero scale before they divide.
 */
#include "engine/render/Viewport.hpp"

#include <algorithm>

namespace engine {

// Negative pixel sizes count as 0. The point sizes fall back on the pixel members, which are
// declared earlier and therefore already set.
Viewport::Viewport(int pixelWidth, int pixelHeight, int pointWidth, int pointHeight)
    : pixelWidth_(std::max(pixelWidth, 0)),
      pixelHeight_(std::max(pixelHeight, 0)),
      pointWidth_(pointWidth > 0 ? pointWidth : pixelWidth_),
      pointHeight_(pointHeight > 0 ? pointHeight : pixelHeight_) {
    const float w = float(pixelWidth_);
    const float h = float(pixelHeight_);
    if (w <= 0.0f || h <= 0.0f) return;
    // A 2000x900 window is too wide: the content is 1600 across and starts at x = 200. At
    // 1600x1000 it is 900 high and starts at y = 50.
    if (w / h > kAspect) {
        const float contentWidth = h * kAspect;
        content_ = SDL_FRect{(w - contentWidth) * 0.5f, 0.0f, contentWidth, h};
    } else {
        const float contentHeight = w / kAspect;
        content_ = SDL_FRect{0.0f, (h - contentHeight) * 0.5f, w, contentHeight};
    }
}

Vec2 Viewport::pixelsPerPoint() const {
    if (pointWidth_ <= 0 || pointHeight_ <= 0) return {1.0f, 1.0f};
    return {float(pixelWidth_) / float(pointWidth_), float(pixelHeight_) / float(pointHeight_)};
}

std::vector<SDL_FRect> Viewport::letterboxBars() const {
    const float w = float(pixelWidth_);
    const float h = float(pixelHeight_);
    std::vector<SDL_FRect> bars;
    if (content_.x > 0.0f) {
        bars.push_back(SDL_FRect{0.0f, 0.0f, content_.x, h});
        // The second bar runs to the window's edge instead of reusing the first one's width, so
        // rounding leaves no gap.
        const float right = content_.x + content_.w;
        bars.push_back(SDL_FRect{right, 0.0f, w - right, h});
    } else if (content_.y > 0.0f) {
        bars.push_back(SDL_FRect{0.0f, 0.0f, w, content_.y});
        const float bottom = content_.y + content_.h;
        bars.push_back(SDL_FRect{0.0f, bottom, w, h - bottom});
    }
    return bars;
}

Vec2 Viewport::canvasToPixel(Vec2 canvas) const {
    const float s = canvasScale();
    return {content_.x + canvas.x * s, content_.y + canvas.y * s};
}

// Pixels in the bars map outside the canvas: in a 2000x900 window, x = 100 gives about -120.
Vec2 Viewport::pixelToCanvas(Vec2 pixel) const {
    const float s = canvasScale();
    if (s <= 0.0f) return {};
    return {(pixel.x - content_.x) / s, (pixel.y - content_.y) / s};
}

SDL_FRect Viewport::canvasRectToPixels(const SDL_FRect& canvas) const {
    const Vec2 topLeft = canvasToPixel({canvas.x, canvas.y});
    const float s = canvasScale();
    return SDL_FRect{topLeft.x, topLeft.y, canvas.w * s, canvas.h * s};
}

Vec2 Viewport::pointToPixel(Vec2 point) const {
    return point.scaled(pixelsPerPoint());
}

Vec2 Viewport::normalizedToCanvas(Vec2 normalized) const {
    return pixelToCanvas({normalized.x * float(pixelWidth_), normalized.y * float(pixelHeight_)});
}

// The right and bottom edges are outside: x = 1920 fails while 1919.5 passes.
bool Viewport::insideCanvas(Vec2 canvas) {
    return canvas.x >= 0.0f && canvas.y >= 0.0f && canvas.x < kCanvasWidth &&
           canvas.y < kCanvasHeight;
}

// The size is half the visible height: size 5 over 900 pixels gives 90 pixels per unit.
float Viewport::pixelsPerWorldUnit(float cameraSize) const {
    if (cameraSize <= 0.0f) return 0.0f;
    return content_.h / (2.0f * cameraSize);
}

Vec2 Viewport::worldToPixel(Vec2 world, Vec2 cameraPosition, float cameraSize) const {
    const float s = pixelsPerWorldUnit(cameraSize);
    const Vec2 centre{content_.x + content_.w * 0.5f, content_.y + content_.h * 0.5f};
    // World y points up and pixel y down, hence the minus sign.
    return {centre.x + (world.x - cameraPosition.x) * s,
            centre.y - (world.y - cameraPosition.y) * s};
}

Vec2 Viewport::pixelToWorld(Vec2 pixel, Vec2 cameraPosition, float cameraSize) const {
    const float s = pixelsPerWorldUnit(cameraSize);
    // With no scale to divide by, every pixel maps to the camera's position.
    if (s <= 0.0f) return cameraPosition;
    const Vec2 centre{content_.x + content_.w * 0.5f, content_.y + content_.h * 0.5f};
    return {cameraPosition.x + (pixel.x - centre.x) / s,
            cameraPosition.y - (pixel.y - centre.y) / s};
}

SDL_FRect Viewport::worldBoxToPixels(Vec2 anchor, Vec2 worldSize, Vec2 pivot, Vec2 cameraPosition,
                                     float cameraSize) const {
    const float s = pixelsPerWorldUnit(cameraSize);
    const Vec2 anchorPixel = worldToPixel(anchor, cameraPosition, cameraSize);
    const float w = worldSize.x * s;
    const float h = worldSize.y * s;
    // Pivots count from the bottom and pixels from the top, hence 1 - pivot.y. Pivot (0.5, 0) puts
    // the box on top of the anchor, centred.
    return SDL_FRect{anchorPixel.x - pivot.x * w, anchorPixel.y - (1.0f - pivot.y) * h, w, h};
}

SDL_FPoint Viewport::pivotInRect(const SDL_FRect& rect, Vec2 pivot) {
    return SDL_FPoint{pivot.x * rect.w, (1.0f - pivot.y) * rect.h};
}

}  // namespace engine
