/*
 * Draws rectangles, rounded shapes, textures and layers in software into 32-bit words with
 * premultiplied alpha. The frame is either the window's own surface or an image in memory, which
 * flush() uploads to a texture and copies to the SDL renderer. beginFrame() comes first, since it
 * finds the frame's current memory and size. Most drawing then goes to target_, which is the frame
 * or a layer set by setTarget(), and stays within clip_. That clip is worked out again whenever
 * the wanted clip, the frame area, the target or the frame changes.
 */
#include "engine/render/Renderer2D.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/render/PixelBlend.hpp"
#include "engine/render/RenderError.hpp"

namespace engine {
namespace {

// Pure red at alpha 128 becomes 0x80800000: the colour is scaled once here, so that blending needs
// just the one multiplication of the destination.
std::uint32_t premultipliedColour(Color c) {
    return pixel::premultiplied(c.r8(), c.g8(), c.b8(), c.a8());
}

// The added half rounds to nearest when the cast truncates: 0.5 gives 128 and 1.0 gives 255.
std::uint32_t coverageByte(float coverage) {
    return std::uint32_t(std::clamp(coverage, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A rounded rectangle as a signed distance: negative inside, in pixels.
struct RoundedBox {
    float cx = 0.0f;
    float cy = 0.0f;
    float halfW = 0.0f;
    float halfH = 0.0f;
    // The constructor computes the radius from halfW and halfH, so it has to stay declared after
    // them.
    float radius = 0.0f;

    // The radius is held to half the shorter side, so a larger one gives fully round ends instead
    // of corners that overlap.
    RoundedBox(const SDL_FRect& rect, float r)
        : cx(rect.x + rect.w * 0.5f),
          cy(rect.y + rect.h * 0.5f),
          halfW(rect.w * 0.5f),
          halfH(rect.h * 0.5f),
          radius(std::clamp(r, 0.0f, std::min(halfW, halfH))) {}

    // Measures from an inner box shrunk by the radius, then takes the radius off. For a 10 by 10
    // box at the origin with radius 2, the point (9.5, 5) has qx = 4.5 - 3 = 1.5 and qy = -3, so
    // the distance is 1.5 - 2 = -0.5: half a pixel inside.
    float distance(float px, float py) const {
        const float qx = std::fabs(px - cx) - (halfW - radius);
        const float qy = std::fabs(py - cy) - (halfH - radius);
        const float ox = std::max(qx, 0.0f);
        const float oy = std::max(qy, 0.0f);
        // The square root is needed only beyond a corner; elsewhere at least one term is zero and
        // the sum is already the length.
        const float outside = ox > 0.0f && oy > 0.0f ? std::sqrt(ox * ox + oy * oy) : ox + oy;
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    }
    // How much of the pixel whose centre is (px, py) the shape covers, 0..255: a one-pixel
    // fade across the edge. A shape thinner than a pixel is drawn faint rather than not at all.
    std::uint32_t coverage(float px, float py) const {
        // For a shape 0.4 pixels wide the result is capped at 0.4, or 102 of 255, even on its
        // centre line.
        const float thin = std::min({1.0f, 2.0f * halfW, 2.0f * halfH});
        return coverageByte(std::min(0.5f - distance(px, py), thin));
    }
};

// The pixel columns [left, right) and rows [top, bottom) a box touches, within `clip`.
struct PixelSpan {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
};

// Rounds outwards so that pixels touched only in part are included: 2.3 to 5.1 gives columns 2 to
// 5, with right = 6. A box outside the clip gives a span for which empty() is true.
PixelSpan spanOf(float x0, float y0, float x1, float y1, const SDL_Rect& clip) {
    PixelSpan s;
    s.left = std::max(int(std::floor(x0)), clip.x);
    s.top = std::max(int(std::floor(y0)), clip.y);
    s.right = std::min(int(std::ceil(x1)), clip.x + clip.w);
    s.bottom = std::min(int(std::ceil(y1)), clip.y + clip.h);
    return s;
}

// Texture pixels are premultiplied, so the tint's colour has to carry its alpha as well. White at
// alpha 128 gives 128 in all four factors, which blendRowTinted() handles by its shorter grey
// path.
pixel::Tint tintOf(Color c) {
    const std::uint32_t a = c.a8();
    return pixel::Tint{a, pixel::mul255(c.r8(), a), pixel::mul255(c.g8(), a),
                       pixel::mul255(c.b8(), a)};
}

// Bilinear sample of a premultiplied texture at texel coordinates (u, v) in 24.8 fixed point,
// with texels outside the texture taken from its nearest edge.
std::uint32_t sampleBilinear(const Texture& t, int u, int v) {
    // Arithmetic shifts floor negative coordinates, and the low byte is then the fraction.
    const int x0 = u >> 8;
    const int y0 = v >> 8;
    // For u = -64, a quarter texel left of texel 0, x0 is -1 and the fraction 192, or three
    // quarters of the way from -1 to 0.
    const std::uint32_t fx = std::uint32_t(u & 0xff);
    const std::uint32_t fy = std::uint32_t(v & 0xff);
    const auto texel = [&t](int x, int y) -> std::uint32_t {
        return t.row(std::clamp(y, 0, t.height() - 1))[std::clamp(x, 0, t.width() - 1)];
    };
    const std::uint32_t p00 = texel(x0, y0);
    const std::uint32_t p10 = texel(x0 + 1, y0);
    const std::uint32_t p01 = texel(x0, y0 + 1);
    const std::uint32_t p11 = texel(x0 + 1, y0 + 1);
    // Weights in 0..256 that sum to 256 keep every lane below 2^16.
    const std::uint32_t w00 = ((256 - fx) * (256 - fy)) >> 8;
    const std::uint32_t w10 = (fx * (256 - fy)) >> 8;
    const std::uint32_t w01 = ((256 - fx) * fy) >> 8;
    // The last weight takes what the shifts cut off, so that the sum is exactly 256 and a flat
    // colour stays unchanged. With fx = fy = 1 the weights are 254, 0, 0 and 2.
    const std::uint32_t w11 = 256 - w00 - w10 - w01;
    const std::uint32_t rb = ((p00 & 0x00ff00ffu) * w00 + (p10 & 0x00ff00ffu) * w10 +
                              (p01 & 0x00ff00ffu) * w01 + (p11 & 0x00ff00ffu) * w11) >>
                             8;
    // Alpha and green were moved down by 8 bits before the multiplication, and the weights add a
    // factor of 256, so the result is already in their own places and needs no shift.
    const std::uint32_t ag = (((p00 >> 8) & 0x00ff00ffu) * w00 + ((p10 >> 8) & 0x00ff00ffu) * w10 +
                              ((p01 >> 8) & 0x00ff00ffu) * w01 + ((p11 >> 8) & 0x00ff00ffu) * w11);
    return (rb & 0x00ff00ffu) | (ag & 0xff00ff00u);
}

}  // namespace

Renderer2D::Renderer2D(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!renderer_) throw RenderError("Renderer2D needs an SDL renderer");
    // The result is not checked: with an output of no size the frame stays empty and the drawing
    // calls return early.
    resizeToOutput();
}

Renderer2D::Renderer2D(SDL_Window* window) : window_(window) {
    if (!window_) throw RenderError("Renderer2D needs a window");
    // Without a window surface there is nowhere to compose, so this way of drawing fails at once
    // rather than at the first frame.
    if (!resizeToOutput()) {
        throw RenderError(std::string("cannot compose into the window's surface: ") +
                          SDL_GetError());
    }
}

Renderer2D::~Renderer2D() = default;

// Sizes are in pixels rather than window units; the two differ on high-density displays.
SDL_Point Renderer2D::outputSize() const {
    SDL_Point size{0, 0};
    if (window_ != nullptr) {
        SDL_GetWindowSizeInPixels(window_, &size.x, &size.y);
    } else {
        SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    }
    return size;
}

bool Renderer2D::resizeToOutput() {
    beginFrame();
    return !frame_.empty();
}

// Finds the frame's memory again and returns true when its address or size changed. A new frame
// starts out opaque black, so the caller then has to draw all of it.
bool Renderer2D::beginFrame() {
    const Pixels before = frame_;
    if (window_ != nullptr) {
        // SDL hands out the same surface until the window changes size; then it makes a new one.
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (surface == nullptr) {
            // Forgetting the surface makes the next valid one count as new, so its format is
            // checked and its memory taken up again.
            surface_ = nullptr;
            frame_ = Pixels{};
        } else if (surface != surface_ || surface->w != frame_.width ||
                   surface->h != frame_.height) {
            const SDL_PixelFormat* f = surface->format;
            // Pixels are written directly as 0xAARRGGBB words, so the channel masks have to match,
            // and the pitch has to be a whole number of words because the stride is counted in
            // words.
            if (f->BytesPerPixel != 4 || f->Rmask != 0x00ff0000u || f->Gmask != 0x0000ff00u ||
                f->Bmask != 0x000000ffu || surface->pitch % 4 != 0) {
                throw RenderError(std::string("the window's surface is ") +
                                  SDL_GetPixelFormatName(f->format) + ", not 32-bit XRGB");
            }
            surface_ = surface;
            frame_ = Pixels{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                            surface->pitch / 4};
            for (int y = 0; y < frame_.height; ++y) {
                pixel::fillSpan(frame_.data + std::size_t(y) * std::size_t(frame_.stride),
                                frame_.width, 0xff000000u);
            }
        }
    } else {
        const SDL_Point size = outputSize();
        if (size.x != ownFrame_.width() || size.y != ownFrame_.height()) {
            ownFrame_ = Image(std::max(size.x, 0), std::max(size.y, 0));
            std::fill(ownFrame_.data(),
                      ownFrame_.data() + std::size_t(ownFrame_.width()) * ownFrame_.height(),
                      0xff000000u);
            // frame_ points into ownFrame_ without owning it, so it has to be set again whenever
            // ownFrame_ is replaced.
            frame_ =
                Pixels{ownFrame_.data(), ownFrame_.width(), ownFrame_.height(), ownFrame_.width()};
        }
    }
    const bool renewed = before.data != frame_.data || before.width != frame_.width ||
                         before.height != frame_.height;
    if (renewed) {
        // The target follows the frame only if it was the frame; a layer chosen with setTarget()
        // stays the target.
        if (target_.data == before.data || target_.data == nullptr) target_ = frame_;
        applyClip();
    }
    return renewed;
}

// Fills the frame itself whatever the clip, the frame area or the target.
void Renderer2D::clear(Color color) {
    if (!resizeToOutput()) return;
    // The screen is opaque whatever the colour's alpha.
    const std::uint32_t c = premultipliedColour(Color{color.r, color.g, color.b, 1.0f});
    // Without padding between rows the frame is one block and can be filled in a single pass;
    // otherwise each row is filled on its own.
    if (frame_.stride == frame_.width) {
        pixel::fillFrame(frame_.data, std::size_t(frame_.width) * std::size_t(frame_.height), c);
        return;
    }
    for (int y = 0; y < frame_.height; ++y) {
        pixel::fillSpan(frame_.data + std::size_t(y) * std::size_t(frame_.stride), frame_.width, c);
    }
}

void Renderer2D::setClip(std::optional<SDL_FRect> rect) {
    // The request is kept as given, not cut to the target, so that it can be applied afresh when
    // the target or its size changes.
    wantedClip_ = rect;
    applyClip();
}

void Renderer2D::setFrameArea(std::optional<SDL_Rect> area) {
    frameArea_ = area;
    applyClip();
}

// Intersects the target's bounds with the wanted clip and then with the frame area. The result
// always lies inside the target, which is what lets the drawing loops write without checking each
// pixel.
void Renderer2D::applyClip() {
    const SDL_Rect all{0, 0, target_.width, target_.height};
    SDL_Rect clip = all;
    if (wantedClip_) {
        const SDL_FRect& rect = *wantedClip_;
        // Rounds outwards to whole pixels: x = 1.5 with width 3 covers columns 1 to 4.
        const int left = int(std::floor(rect.x));
        const int top = int(std::floor(rect.y));
        const SDL_Rect wanted{left, top, int(std::ceil(rect.x + rect.w)) - left,
                              int(std::ceil(rect.y + rect.h)) - top};
        if (!SDL_IntersectRect(&wanted, &all, &clip)) clip = SDL_Rect{0, 0, 0, 0};
    }
    // The frame area limits only what is drawn into the frame; drawing into a layer is not cut by
    // it.
    if (frameArea_ && target_.data == frame_.data) {
        const SDL_Rect within = clip;
        if (!SDL_IntersectRect(&within, &*frameArea_, &clip)) clip = SDL_Rect{0, 0, 0, 0};
    }
    clip_ = clip;
}

// Edges are rounded, not faded, so rectangles sharing an edge neither overlap nor leave a gap.
// With x = 1.4 and width 2.2 the columns are 1 to 3, since 3.6 rounds to an end of 4.
void Renderer2D::fillRect(const SDL_FRect& rect, Color color) {
    if (frame_.empty() || color.a <= 0.0f) return;
    // Pixels whose centres are inside: [round(x), round(x + w)).
    PixelSpan s = spanOf(std::round(rect.x), std::round(rect.y), std::round(rect.x + rect.w),
                         std::round(rect.y + rect.h), clip_);
    if (s.empty()) return;
    const std::uint32_t c = premultipliedColour(color);
    for (int y = s.top; y < s.bottom; ++y) pixel::paintSpan(row(y) + s.left, s.right - s.left, c);
}

void Renderer2D::fillRoundedRect(const SDL_FRect& rect, float radius, Color color) {
    if (frame_.empty() || rect.w <= 0.0f || rect.h <= 0.0f || color.a <= 0.0f) return;
    const RoundedBox box(rect, radius);
    // The span is widened by half a pixel because coverage fades to zero that far outside the
    // edge.
    const PixelSpan s =
        spanOf(rect.x - 0.5f, rect.y - 0.5f, rect.x + rect.w + 0.5f, rect.y + rect.h + 0.5f, clip_);
    if (s.empty()) return;
    const std::uint32_t c = premultipliedColour(color);
    for (int y = s.top; y < s.bottom; ++y) {
        std::uint32_t* line = row(y);
        const float py = float(y) + 0.5f;
        // The shape is convex: along a row the coverage rises from each end to a run of full
        // pixels, so only the ends need the distance.
        int left = s.left;
        for (; left < s.right; ++left) {
            const std::uint32_t k = box.coverage(float(left) + 0.5f, py);
            if (k == 255) break;
            if (k != 0) line[left] = pixel::over(line[left], pixel::scale(c, k));
        }
        int right = s.right - 1;
        // Stops at `left`, so a row without a full pixel, already drawn to its end by the first
        // loop, is not blended twice.
        for (; right >= left; --right) {
            const std::uint32_t k = box.coverage(float(right) + 0.5f, py);
            if (k == 255) break;
            if (k != 0) line[right] = pixel::over(line[right], pixel::scale(c, k));
        }
        // When no full pixel was found, right is left - 1, the count is 0 and paintSpan() does
        // nothing.
        pixel::paintSpan(line + left, right - left + 1, c);
    }
}

// Draws the border inwards from the rectangle's edge, as the outer shape less a smaller rounded
// hole. Only pixels near an edge of either shape need a distance; the rest are filled in runs or
// left alone.
void Renderer2D::strokeRoundedRect(const SDL_FRect& rect, float radius, float thickness,
                                   Color color) {
    if (frame_.empty() || rect.w <= 0.0f || rect.h <= 0.0f || thickness <= 0.0f ||
        color.a <= 0.0f) {
        return;
    }
    const float t = std::min(thickness, std::min(rect.w, rect.h) * 0.5f);
    const RoundedBox outer(rect, radius);
    const SDL_FRect holeRect{rect.x + t, rect.y + t, rect.w - 2.0f * t, rect.h - 2.0f * t};
    // A border at least half the shorter side thick leaves no hole, so the shape is simply filled.
    if (holeRect.w <= 0.0f || holeRect.h <= 0.0f) {
        fillRoundedRect(rect, radius, color);
        return;
    }
    // Taking the thickness off the radius gives both corners the same centre, so the border keeps
    // its width round the bend: radius 8 with thickness 3 gives a hole of radius 5.
    const RoundedBox hole(holeRect, std::max(outer.radius - t, 0.0f));
    const PixelSpan s =
        spanOf(rect.x - 0.5f, rect.y - 0.5f, rect.x + rect.w + 0.5f, rect.y + rect.h + 0.5f, clip_);
    if (s.empty()) return;
    const std::uint32_t c = premultipliedColour(color);
    const auto plot = [c](std::uint32_t& dst, std::uint32_t k) {
        if (k != 0) dst = pixel::over(dst, k == 255 ? c : pixel::scale(c, k));
    };
    const auto solid = [c](std::uint32_t* from, int count) { pixel::paintSpan(from, count, c); };
    // Rows the hole does not reach are drawn like a fill.
    const float holeTop = holeRect.y - 0.5f;
    const float holeBottom = holeRect.y + holeRect.h + 0.5f;
    // The first and last columns in which the hole can have any coverage, half a pixel of fade
    // included.
    const int holeLeft = int(std::floor(holeRect.x - 0.5f));
    const int holeRight = int(std::ceil(holeRect.x + holeRect.w + 0.5f)) - 1;
    for (int y = s.top; y < s.bottom; ++y) {
        std::uint32_t* line = row(y);
        const float py = float(y) + 0.5f;
        // The ring's coverage is the outer shape's less the hole's. Both shapes are convex, so
        // along a row each coverage rises from the ends: only the ends of the outer shape and
        // the ends of the hole need the distances.
        const auto ring = [&](int x) {
            const float px = float(x) + 0.5f;
            const std::uint32_t k = outer.coverage(px, py);
            const std::uint32_t inside = hole.coverage(px, py);
            // Both values are needed: the end loops stop where the outer shape is full, yet draw
            // what is left after the hole. The comparison keeps the unsigned subtraction from
            // wrapping below zero.
            return std::pair{k, k > inside ? k - inside : 0u};
        };
        int left = s.left;
        for (; left < s.right; ++left) {
            const auto [k, shown] = ring(left);
            if (k == 255) break;
            plot(line[left], shown);
        }
        int right = s.right - 1;
        for (; right >= left; --right) {
            const auto [k, shown] = ring(right);
            if (k == 255) break;
            plot(line[right], shown);
        }
        // No pixel of this row is fully inside the outer shape, so the two loops above have drawn
        // all of it.
        if (right < left) continue;
        // [left, right] is fully inside the outer shape.
        if (py <= holeTop || py >= holeBottom) {
            solid(line + left, right - left + 1);
            continue;
        }
        // The clamps split the row into three parts that neither overlap nor leave a gap, even
        // when the hole's columns are cut by the clip. With left 10, right 49 and a hole over 13
        // to 46, columns 10 to 12 and 47 to 49 are solid and the middle is handled below.
        const int from = std::clamp(holeLeft, left, right + 1);
        const int to = std::clamp(holeRight, from - 1, right);
        solid(line + left, from - left);
        solid(line + to + 1, right - to);
        int x = from;
        for (; x <= to; ++x) {
            const std::uint32_t inside = hole.coverage(float(x) + 0.5f, py);
            // From the first column fully inside the hole nothing is drawn, so what is under the
            // middle stays untouched.
            if (inside == 255) break;
            plot(line[x], 255 - inside);
        }
        // Comes in from the right and ends before x, where the first loop stopped. If that loop
        // never met a full hole pixel, x is to + 1 and nothing is drawn a second time.
        for (int back = to; back > x; --back) {
            const std::uint32_t inside = hole.coverage(float(back) + 0.5f, py);
            if (inside == 255) break;
            plot(line[back], 255 - inside);
        }
    }
}

// Copies texel to pixel when the texture is neither turned nor resized, and hands everything else
// to drawTextureTransformed(). The pivot plays no part in the direct copy, since it matters only
// for rotation.
void Renderer2D::drawTexture(const Texture& texture, const SDL_FRect& dest,
                             const TextureDraw& how) {
    if (texture.empty() || frame_.empty() || dest.w == 0.0f || dest.h == 0.0f) return;
    const pixel::Tint tint = tintOf(how.tint);
    if (tint.a == 0) return;
    // A difference of less than one pixel counts as the texture's own size, so a fractional
    // destination size does not force resampling.
    const bool ownSize = std::fabs(dest.w - float(texture.width())) < 1.0f &&
                         std::fabs(dest.h - float(texture.height())) < 1.0f;
    // Whole turns such as 360 or -720 degrees leave a remainder of zero and take the direct path.
    if (std::fmod(how.angleDegrees, 360.0) != 0.0 || !ownSize) {
        drawTextureTransformed(texture, dest, how, tint);
        return;
    }
    // A texture drawn at its own size maps texel to pixel on whole pixels; anywhere else
    // resampling would soften it.
    const int x0 = int(std::lround(dest.x));
    const int y0 = int(std::lround(dest.y));
    const PixelSpan s = spanOf(float(x0), float(y0), float(x0 + texture.width()),
                               float(y0 + texture.height()), clip_);
    if (s.empty()) return;
    for (int y = s.top; y < s.bottom; ++y) {
        const int ty = how.flipY ? texture.height() - 1 - (y - y0) : y - y0;
        const std::uint32_t* src = texture.row(ty);
        // Only the columns that hold anything, in screen pixels.
        const std::pair<int, int> visible = texture.visibleColumns(ty);
        // Mirroring swaps and reverses the bounds: in a texture 10 wide, visible columns [2, 5)
        // appear on screen at [5, 8).
        const int from = how.flipX ? texture.width() - visible.second : visible.first;
        const int to = how.flipX ? texture.width() - visible.first : visible.second;
        const int left = std::max(s.left, x0 + from);
        const int count = std::min(s.right, x0 + to) - left;
        if (count <= 0) continue;
        std::uint32_t* dst = row(y) + left;
        if (how.flipX) {
            // The texel shown at screen column `left`; the blend loops step down from it. In a
            // texture 10 wide with left = x0 + 5 it is texel 4.
            const std::uint32_t* rightmost = src + (texture.width() - 1 - (left - x0));
            if (tint.identity()) {
                pixel::blendRowReversed(dst, rightmost, count);
            } else {
                pixel::blendRowTinted(dst, rightmost, -1, count, tint);
            }
        } else if (tint.identity()) {
            pixel::blendRow(dst, src + (left - x0), count);
        } else {
            pixel::blendRowTinted(dst, src + (left - x0), 1, count, tint);
        }
    }
}

// Works backwards from the screen: each pixel in the bounds of the turned rectangle is mapped to a
// point in the texture and sampled there, so that enlarging or turning leaves no holes.
void Renderer2D::drawTextureTransformed(const Texture& texture, const SDL_FRect& dest,
                                        const TextureDraw& how, const pixel::Tint& tint) {
    // Screen = origin + R(angle) * (local - pivot), with local in the dest rect's own pixels and
    // the angle clockwise on screen (y down).
    const SDL_FPoint pivot = how.pivot ? *how.pivot : SDL_FPoint{dest.w * 0.5f, dest.h * 0.5f};
    const double radians = how.angleDegrees * std::numbers::pi / 180.0;
    const float cosA = float(std::cos(radians));
    const float sinA = float(std::sin(radians));
    const float ox = dest.x + pivot.x;
    const float oy = dest.y + pivot.y;
    float minX = ox;
    float minY = oy;
    float maxX = ox;
    float maxY = oy;
    // The bounds start at the pivot, which may lie outside the rectangle, so the first corner
    // replaces them instead of extending them.
    bool first = true;
    for (const SDL_FPoint corner : {SDL_FPoint{0.0f, 0.0f}, SDL_FPoint{dest.w, 0.0f},
                                    SDL_FPoint{0.0f, dest.h}, SDL_FPoint{dest.w, dest.h}}) {
        const float lx = corner.x - pivot.x;
        const float ly = corner.y - pivot.y;
        const float sx = ox + cosA * lx - sinA * ly;
        const float sy = oy + sinA * lx + cosA * ly;
        minX = first ? sx : std::min(minX, sx);
        minY = first ? sy : std::min(minY, sy);
        maxX = first ? sx : std::max(maxX, sx);
        maxY = first ? sy : std::max(maxY, sy);
        first = false;
    }
    // The margin makes room for the edge fade, which reaches half a pixel beyond the rectangle.
    const PixelSpan s = spanOf(minX - 1.0f, minY - 1.0f, maxX + 1.0f, maxY + 1.0f, clip_);
    if (s.empty()) return;
    const float texPerX = float(texture.width()) / dest.w;
    const float texPerY = float(texture.height()) / dest.h;
    const auto drawRun = [&](int y, int from, int to) {
        // local = pivot + R(-angle) * (screen - origin), in the dest rect's own pixels; one step
        // right on screen is (cos, -sin) there.
        const float rx = float(from) + 0.5f - ox;
        const float ry = float(y) + 0.5f - oy;
        float lx = pivot.x + cosA * rx + sinA * ry;
        float ly = pivot.y - sinA * rx + cosA * ry;
        std::uint32_t* line = row(y);
        // Stepping the local position by a constant avoids two products per coordinate at each
        // pixel.
        for (int x = from; x < to; ++x, lx += cosA, ly -= sinA) {
            // The edges fade over one screen pixel whatever the scale.
            const float edge =
                std::clamp(lx + 0.5f, 0.0f, 1.0f) * std::clamp(dest.w - lx + 0.5f, 0.0f, 1.0f) *
                std::clamp(ly + 0.5f, 0.0f, 1.0f) * std::clamp(dest.h - ly + 0.5f, 0.0f, 1.0f);
            if (edge <= 0.0f) continue;
            // Texel centres lie at halves, hence the -0.5. For a 64-wide texture drawn 32 wide, lx
            // = 0.5 gives 0.5 * 2 - 0.5 = 0.5, halfway between texels 0 and 1.
            const float tx = (how.flipX ? dest.w - lx : lx) * texPerX - 0.5f;
            const float ty = (how.flipY ? dest.h - ly : ly) * texPerY - 0.5f;
            std::uint32_t p =
                sampleBilinear(texture, int(std::floor(tx * 256.0f)), int(std::floor(ty * 256.0f)));
            // Scaling all four channels fades the pixel correctly because its colour is
            // premultiplied.
            if (edge < 1.0f) p = pixel::scale(p, coverageByte(edge));
            if (p == 0) continue;
            if (!tint.identity()) p = tint.apply(p);
            line[x] = pixel::over(line[x], p);
        }
    };
    for (int y = s.top; y < s.bottom; ++y) drawRun(y, s.left, s.right);
}

// Sends drawing to a layer, or back to the frame when given null. Only the layer's pixel pointer
// is kept, so the layer has to outlive its use as target and must not be resized meanwhile. Equal
// sizes let frame coordinates and clips hold for both.
void Renderer2D::setTarget(Image* layer) {
    if (layer != nullptr && (layer->width() != frame_.width || layer->height() != frame_.height)) {
        throw RenderError("a layer has to be as large as the frame");
    }
    target_ = layer != nullptr
                  ? Pixels{layer->data(), layer->width(), layer->height(), layer->width()}
                  : frame_;
    applyClip();
}

// Overwrites with fully clear pixels, since blending a clear colour would change nothing. It
// respects the clip, and a layer's rows need reindex() afterwards so that their runs match.
void Renderer2D::erase(const SDL_Rect& rect) {
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &clip_, &area)) return;
    for (int y = area.y; y < area.y + area.h; ++y) pixel::fillSpan(row(y) + area.x, area.w, 0u);
}

void Renderer2D::drawLayer(const Layer& layer) {
    // A layer of another size would be read out of step with the frame, and one that is itself the
    // target would be blended onto itself, so both are passed over without an error.
    if (layer.width() != frame_.width || layer.height() != frame_.height ||
        layer.pixels().data() == target_.data) {
        return;
    }
    for (int y = clip_.y; y < clip_.y + clip_.h; ++y) {
        const std::uint32_t* source =
            layer.pixels().data() + std::size_t(y) * std::size_t(layer.width());
        std::uint32_t* line = row(y);
        // Relies on the runs matching the pixels: anything drawn since the last reindex() outside
        // the recorded runs would not appear.
        for (const Layer::Run& run : layer.runs(y)) {
            // A run of 50 pixels from column 100 under a clip of columns 120 to 139 is cut to
            // [120, 140).
            const int left = std::max(run.start, clip_.x);
            const int right = std::min(run.start + run.length, clip_.x + clip_.w);
            if (left >= right) continue;
            if (run.solid) {
                std::copy(source + left, source + right, line + left);
            } else {
                pixel::blendRow(line + left, source + left, right - left);
            }
        }
    }
}

void Renderer2D::drawLetterbox(const Viewport& viewport, Color color) {
    for (const SDL_FRect& bar : viewport.letterboxBars()) fillRect(bar, color);
}

void Renderer2D::flush(const std::vector<SDL_Rect>& changed) {
    // A renderer built on a window has no SDL renderer and has already composed into the window's
    // surface, so there is nothing to upload.
    if (frame_.empty() || renderer_ == nullptr) return;
    bool all = changed.empty();
    // A new texture holds no earlier frame, so after a change of size everything is uploaded,
    // whatever `changed` lists.
    if (!upload_ || uploadSize_.x != frame_.width || uploadSize_.y != frame_.height) {
        upload_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, frame_.width, frame_.height));
        if (!upload_) {
            throw RenderError(std::string("cannot create the frame's texture: ") + SDL_GetError());
        }
        // The frame replaces what is on the output, so its alpha must not blend with it.
        SDL_SetTextureBlendMode(upload_.get(), SDL_BLENDMODE_NONE);
        uploadSize_ = SDL_Point{frame_.width, frame_.height};
        all = true;
    }
    const int pitch = frame_.stride * 4;
    if (all) {
        SDL_UpdateTexture(upload_.get(), nullptr, frame_.data, pitch);
    } else {
        // Each area has to lie inside the frame, since its corner becomes an offset: with a stride
        // of 800, the corner (10, 2) is word 1610. The pitch stays that of the whole frame so that
        // each next row is found.
        for (const SDL_Rect& r : changed) {
            SDL_UpdateTexture(
                upload_.get(), &r,
                frame_.data + std::size_t(r.y) * std::size_t(frame_.stride) + std::size_t(r.x),
                pitch);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The whole texture is copied even after a partial upload, because SDL does not promise to
    // keep the output's contents after presenting.
    SDL_RenderCopy(renderer_, upload_.get(), nullptr, nullptr);
}

// Reads the frame even while a layer is the target, and copies row by row to drop any padding.
Image Renderer2D::readPixels() const {
    Image image(std::max(frame_.width, 0), std::max(frame_.height, 0));
    for (int y = 0; y < frame_.height; ++y) {
        const std::uint32_t* from = frame_.data + std::size_t(y) * std::size_t(frame_.stride);
        std::copy(from, from + frame_.width,
                  image.data() + std::size_t(y) * std::size_t(frame_.width));
    }
    return image;
}

}  // namespace engine
