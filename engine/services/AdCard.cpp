/*
 * Turns the ad service's state into a repaint request and a painted card. update() compares a
 * snapshot of what the card would show with the previous one and reports the canvas area only when
 * they differ. draw() keeps no state and reads the service afresh. Both round the countdown up in
 * the same way, so a repaint is requested when the visible number changes, not on every frame.
 */
#include "engine/services/AdCard.hpp"

#include <cmath>
#include <string>

#include "engine/render/RenderSystem.hpp"
#include "engine/services/TestAdService.hpp"

namespace engine {

namespace {

// Label ids far from the UI's own, so the card's texts keep their cache entries.
constexpr TextLabelCache::LabelId kTitleLabel = 0xad000001;
constexpr TextLabelCache::LabelId kPlacementLabel = 0xad000002;
constexpr TextLabelCache::LabelId kCountdownLabel = 0xad000003;
constexpr TextLabelCache::LabelId kSkipLabel = 0xad000004;

const Color kShade{0.04f, 0.07f, 0.12f, 0.94f};
const Color kPanel{1.0f, 0.973f, 0.906f, 1.0f};      // #fff8e7
const Color kOutline{0.169f, 0.227f, 0.184f, 1.0f};  // #2b3a2f
const Color kPrimary{1.0f, 0.541f, 0.239f, 1.0f};    // #ff8a3d

// A canvas rectangle given from the bottom left, as the card's layout is written.
SDL_FRect canvasRect(const Viewport& viewport, float x, float y, float w, float h) {
    // Flips y, since the viewport measures from the top: the card at y 200, 680 high, has its top
    // edge at kCanvasHeight - 880.
    return viewport.canvasRectToPixels({x, Viewport::kCanvasHeight - y - h, w, h});
}

void label(RenderSystem& render, TextLabelCache::LabelId id, const std::string& text,
           const SDL_FRect& rect, int canvasPixels, bool bold, Color color) {
    TextStyle style;
    // At a canvas scale of 0.5 the 72-unit title is rasterised at 36 pixels; the minimum of 1
    // keeps a tiny window from asking for size zero.
    style.pixelSize = std::max(1, int(std::lround(canvasPixels * render.viewport().canvasScale())));
    style.bold = bold;
    style.color = color;
    style.horizontal = HorizontalAlign::Center;
    style.vertical = VerticalAlign::Middle;
    const auto placed = render.labels().get(id, text, style, rect);
    render.renderer().drawTexture(placed.texture, placed.dest);
}

}  // namespace

AdCard::Look AdCard::lookOf(const TestAdService& ads) {
    Look look;
    look.showing = ads.showing();
    // A hidden look keeps its default fields, so two hidden looks compare equal and nothing is
    // repainted between ads.
    if (!look.showing) return look;
    look.placement = ads.placement();
    // 4.2 seconds left shows as 5, and 0 appears only once no time is left.
    look.seconds = int(std::ceil(ads.secondsLeft()));
    look.canSkip = ads.canSkip();
    return look;
}

void AdCard::update(const TestAdService& ads, RenderSystem& render,
                    std::vector<SDL_Rect>& changed) {
    Look now = lookOf(ads);
    if (now == drawn_) return;
    // Recorded here and not in draw(), so the caller must repaint the reported area: the same
    // change is not reported again.
    drawn_ = std::move(now);
    const SDL_FRect area = render.viewport().contentRect();
    const int left = int(std::floor(area.x));
    const int top = int(std::floor(area.y));
    // Rounded outwards to cover partly filled edge pixels: x 10.5 and width 100 give left 10 and
    // width 101.
    changed.push_back(SDL_Rect{left, top, int(std::ceil(area.x + area.w)) - left,
                               int(std::ceil(area.y + area.h)) - top});
}

void AdCard::draw(const TestAdService& ads, RenderSystem& render) {
    if (!ads.showing()) return;
    const Viewport& viewport = render.viewport();
    Renderer2D& r = render.renderer();
    const float scale = viewport.canvasScale();
    r.fillRect(viewport.contentRect(), kShade);

    const SDL_FRect card = canvasRect(viewport, 360, 200, 1200, 680);
    r.fillRoundedRect(card, 24 * scale, kPanel);
    r.strokeRoundedRect(card, 24 * scale, 6 * scale, kOutline);
    label(render, kTitleLabel, "Advertisement", canvasRect(viewport, 360, 700, 1200, 120), 72, true,
          kOutline);
    label(render, kPlacementLabel, ads.placement(), canvasRect(viewport, 360, 560, 1200, 100), 44,
          false, kOutline);
    const int seconds = int(std::ceil(ads.secondsLeft()));
    label(render, kCountdownLabel, "Ends in " + std::to_string(seconds),
          canvasRect(viewport, 360, 380, 1200, 120), 60, true, kPrimary);

    if (ads.canSkip()) {
        // The button's place comes from the service's own constant, in the same bottom-left canvas
        // units as the rest of the card.
        const float* s = TestAdService::kSkipRect;
        const SDL_FRect skip = canvasRect(viewport, s[0], s[1], s[2], s[3]);
        r.fillRoundedRect(skip, 24 * scale, kPrimary);
        r.strokeRoundedRect(skip, 24 * scale, 4 * scale, kOutline);
        label(render, kSkipLabel, "Skip", skip, 44, true, kPanel);
    }
}

}  // namespace engine
