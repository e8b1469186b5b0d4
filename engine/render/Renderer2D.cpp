#include "engine/render/Renderer2D.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/RenderError.hpp"

namespace engine {
namespace {

SDL_Color toSdl(Color c) {
    return SDL_Color{c.r8(), c.g8(), c.b8(), c.a8()};
}

SDL_Color withAlpha(SDL_Color c, float factor) {
    c.a = static_cast<Uint8>(std::lround(std::clamp(factor, 0.0f, 1.0f) * float(c.a)));
    return c;
}

// Enough segments per quarter circle that the chords stay within a fraction of a pixel.
int cornerSegments(float radius) {
    return std::clamp(int(std::ceil(radius / 3.0f)) + 2, 2, 32);
}

}  // namespace

Renderer2D::Renderer2D(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!renderer_) throw RenderError("Renderer2D needs an SDL renderer");
}

SDL_Point Renderer2D::outputSize() const {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

void Renderer2D::clear(Color color) {
    const SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Renderer2D::drawTexture(const Texture& texture, const SDL_FRect& dest,
                             const TextureDraw& how) {
    if (texture.empty() || dest.w == 0.0f || dest.h == 0.0f) return;
    SDL_FRect target = dest;
    // A texture rasterised at the size it is drawn maps texel to pixel only on whole pixels;
    // anywhere else linear filtering would soften it.
    if (how.angleDegrees == 0.0 && std::fabs(dest.w - float(texture.width())) < 1.0f &&
        std::fabs(dest.h - float(texture.height())) < 1.0f) {
        target = SDL_FRect{std::round(dest.x), std::round(dest.y), float(texture.width()),
                           float(texture.height())};
    }
    const SDL_Color tint = toSdl(how.tint);
    SDL_SetTextureColorMod(texture.sdl(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.sdl(), tint.a);
    int flip = SDL_FLIP_NONE;
    if (how.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (how.flipY) flip |= SDL_FLIP_VERTICAL;
    const SDL_FPoint* pivot = how.pivot ? &*how.pivot : nullptr;
    SDL_RenderCopyExF(renderer_, texture.sdl(), nullptr, &target, how.angleDegrees, pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void Renderer2D::fillRect(const SDL_FRect& rect, Color color) {
    const SDL_Color c = toSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
}

void Renderer2D::appendOutline(std::vector<SDL_FPoint>& points, const SDL_FRect& rect, float radius,
                               float inset) const {
    const int segments = cornerSegments(radius);
    const float r = std::max(radius - inset, 0.0f);
    const float offset = inset + r;
    const SDL_FPoint centres[4] = {
        {rect.x + offset, rect.y + offset},
        {rect.x + rect.w - offset, rect.y + offset},
        {rect.x + rect.w - offset, rect.y + rect.h - offset},
        {rect.x + offset, rect.y + rect.h - offset},
    };
    // Clockwise on screen from the left end of the top-left corner.
    for (int corner = 0; corner < 4; ++corner) {
        const float start = std::numbers::pi_v<float> * (1.0f + 0.5f * float(corner));
        for (int i = 0; i <= segments; ++i) {
            const float a = start + 0.5f * std::numbers::pi_v<float> * float(i) / float(segments);
            points.push_back(
                {centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
        }
    }
}

void Renderer2D::fillPolygon(const std::vector<SDL_FPoint>& ring, SDL_Color colour) {
    SDL_FPoint centre{0.0f, 0.0f};
    for (const SDL_FPoint& p : ring) {
        centre.x += p.x;
        centre.y += p.y;
    }
    centre.x /= float(ring.size());
    centre.y /= float(ring.size());
    const int base = int(vertices_.size());
    vertices_.push_back(SDL_Vertex{centre, colour, {0.0f, 0.0f}});
    for (const SDL_FPoint& p : ring) vertices_.push_back(SDL_Vertex{p, colour, {0.0f, 0.0f}});
    const int n = int(ring.size());
    for (int i = 0; i < n; ++i) {
        indices_.insert(indices_.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
    }
}

void Renderer2D::fillBand(const std::vector<SDL_FPoint>& inner, SDL_Color innerColour,
                          const std::vector<SDL_FPoint>& outer, SDL_Color outerColour) {
    const int base = int(vertices_.size());
    const int n = int(inner.size());
    for (int i = 0; i < n; ++i) {
        vertices_.push_back(SDL_Vertex{inner[std::size_t(i)], innerColour, {0.0f, 0.0f}});
        vertices_.push_back(SDL_Vertex{outer[std::size_t(i)], outerColour, {0.0f, 0.0f}});
    }
    // SDL's software renderer turns a pair of triangles that forms an axis-aligned rectangle
    // into a rectangle fill rounded on its own, which leaves gaps next to the triangles around
    // it; listing all first halves of the quads before all second halves avoids such pairs.
    for (int i = 0; i < n; ++i) {
        const int a = base + 2 * i;
        const int b = base + 2 * ((i + 1) % n);
        indices_.insert(indices_.end(), {a, a + 1, b});
    }
    for (int i = 0; i < n; ++i) {
        const int a = base + 2 * i;
        const int b = base + 2 * ((i + 1) % n);
        indices_.insert(indices_.end(), {b, a + 1, b + 1});
    }
}

void Renderer2D::submit(bool opaque) {
    if (!vertices_.empty()) {
        SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()),
                           indices_.data(), int(indices_.size()));
    }
    vertices_.clear();
    indices_.clear();
}

void Renderer2D::fillRoundedRect(const SDL_FRect& rect, float radius, Color color) {
    if (rect.w <= 0.0f || rect.h <= 0.0f) return;
    const float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    const SDL_Color c = toSdl(color);
    // A shape thinner than the fade is drawn faint rather than not at all.
    const float fade = std::min({0.5f, rect.w * 0.5f, rect.h * 0.5f});
    std::vector<SDL_FPoint> inner;
    std::vector<SDL_FPoint> outer;
    appendOutline(inner, rect, r, fade);
    appendOutline(outer, rect, r, -0.5f);
    const SDL_Color solid = withAlpha(c, std::min(1.0f, fade * 2.0f));
    fillPolygon(inner, solid);
    // SDL's software renderer blends each triangle through a scratch surface the size of the
    // triangle's bounds, and a fan's triangles each span much of the shape; an opaque inside
    // needs no blending, which makes it a plain fill.
    if (solid.a == 255) submit(true);
    fillBand(inner, solid, outer, withAlpha(c, 0.0f));
    submit();
}

void Renderer2D::strokeRoundedRect(const SDL_FRect& rect, float radius, float thickness,
                                   Color color) {
    if (rect.w <= 0.0f || rect.h <= 0.0f || thickness <= 0.0f) return;
    const float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    const float t = std::min(thickness, std::min(rect.w, rect.h) * 0.5f);
    const SDL_Color c = toSdl(color);
    const SDL_Color clear = withAlpha(c, 0.0f);
    const float solidIn = std::min(0.5f, t * 0.5f);
    const float solidOut = std::max(t - 0.5f, solidIn);
    const SDL_Color solid = withAlpha(c, std::min(1.0f, t));
    std::vector<SDL_FPoint> rings[4];
    appendOutline(rings[0], rect, r, -0.5f);
    appendOutline(rings[1], rect, r, solidIn);
    appendOutline(rings[2], rect, r, solidOut);
    appendOutline(rings[3], rect, r, t + 0.5f);
    fillBand(rings[1], solid, rings[0], clear);
    fillBand(rings[1], solid, rings[2], solid);
    fillBand(rings[2], solid, rings[3], clear);
    submit();
}

void Renderer2D::drawLetterbox(const Viewport& viewport, Color color) {
    for (const SDL_FRect& bar : viewport.letterboxBars()) fillRect(bar, color);
}

void Renderer2D::setClip(std::optional<SDL_FRect> rect) {
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int left = int(std::floor(rect->x));
    const int top = int(std::floor(rect->y));
    const SDL_Rect clip{left, top, int(std::ceil(rect->x + rect->w)) - left,
                        int(std::ceil(rect->y + rect->h)) - top};
    SDL_RenderSetClipRect(renderer_, &clip);
}

Image Renderer2D::readPixels() const {
    const SDL_Point size = outputSize();
    Image image(size.x, size.y);
    if (image.empty()) return image;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, image.data(),
                             image.pitch()) != 0) {
        throw RenderError(std::string("cannot read the screen's pixels: ") + SDL_GetError());
    }
    // What the screen shows is opaque, whatever the back buffer keeps in its alpha.
    std::uint32_t* pixels = image.data();
    for (std::size_t i = 0; i < std::size_t(size.x) * std::size_t(size.y); ++i) {
        pixels[i] |= 0xff000000u;
    }
    return image;
}

}  // namespace engine
