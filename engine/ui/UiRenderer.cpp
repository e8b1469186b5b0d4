#include "engine/ui/UiRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/World.hpp"
#include "engine/render/RenderError.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiDrawList.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

namespace {

Color faded(Color c, Color tint, float alpha) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha};
}

SDL_FRect intersect(const SDL_FRect& a, const SDL_FRect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// The largest rectangle of the sprite's proportions centred in `rect`.
UiRect fitted(const UiRect& rect, Vec2 spriteSize) {
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.empty()) return rect;
    const float scale = std::min(rect.width / spriteSize.x, rect.height / spriteSize.y);
    const Vec2 size = spriteSize * scale;
    const Vec2 corner = rect.center() - size * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

SDL_FRect UiRenderer::toPixels(const UiRect& rect, const Viewport& viewport) {
    // The viewport's canvas units run downwards from the top.
    const SDL_FRect yDown{rect.x, Viewport::kCanvasHeight - (rect.y + rect.height), rect.width,
                          rect.height};
    return viewport.canvasRectToPixels(yDown);
}

void UiRenderer::draw(World& world, Renderer2D& renderer, const Viewport& viewport,
                      TextLabelCache& labels, SpriteCache& sprites) {
    forgetRemovedLabels(labels);
    const std::vector<UiDrawItem> items = UiDrawList::build(world);
    const SDL_FRect canvasArea = viewport.contentRect();
    std::optional<UiRect> currentClip;
    renderer.setClip(canvasArea);
    for (const UiDrawItem& item : items) {
        if (item.clip != currentClip) {
            currentClip = item.clip;
            renderer.setClip(currentClip ? intersect(canvasArea, toPixels(*currentClip, viewport))
                                         : canvasArea);
        }
        if (item.image != nullptr) drawImage(item, renderer, viewport, sprites);
        if (item.text != nullptr) drawText(item, renderer, viewport, labels);
    }
    renderer.setClip(std::nullopt);
}

void UiRenderer::draw(World& world, RenderSystem& render) {
    if (UiSystem* ui = world.system<UiSystem>()) {
        ui->renderer().draw(world, render.renderer(), render.viewport(), render.labels(),
                            render.sprites());
        return;
    }
    UiRenderer once;
    once.draw(world, render.renderer(), render.viewport(), render.labels(), render.sprites());
}

void UiRenderer::drawImage(const UiDrawItem& item, Renderer2D& renderer, const Viewport& viewport,
                           SpriteCache& sprites) {
    const UiImage& image = *item.image;
    const float scale = viewport.canvasScale();
    const UiRect rect = item.rect.translated(item.offset);
    const float radius = image.cornerRadius * scale;
    // A see-through shape would show its shade through itself, so only opaque ones cast one.
    const bool opaque = item.alpha * image.color.a * item.tint.a >= 1.0f;
    if (image.shadowOffset != Vec2{} && image.sprite == nullptr && opaque) {
        renderer.fillRoundedRect(toPixels(rect.translated(image.shadowOffset), viewport), radius,
                                 image.shadowColor);
    }
    if (image.sprite != nullptr) {
        const UiRect shown = image.preserveAspect ? fitted(rect, image.sprite->size) : rect;
        const SDL_FRect dest = toPixels(shown, viewport);
        try {
            const Texture& texture =
                sprites.texture(*image.sprite, int(std::lround(dest.w)), int(std::lround(dest.h)));
            TextureDraw how;
            how.tint = faded(image.color, item.tint, item.alpha);
            renderer.drawTexture(texture, dest, how);
        } catch (const RenderError& e) {
            if (failedSprites_.insert(image.sprite->name).second) {
                image.world().log().error(image.describe() + ": " + e.what());
            }
        }
    } else {
        renderer.fillRoundedRect(toPixels(rect, viewport), radius,
                                 faded(image.color, item.tint, item.alpha));
    }
    if (image.outlineThickness > 0.0f) {
        renderer.strokeRoundedRect(toPixels(rect, viewport), radius, image.outlineThickness * scale,
                                   faded(image.outlineColor, {1, 1, 1, 1}, item.alpha));
    }
    if (item.selected) {
        constexpr float kRing = 8.0f;
        const UiRect ring{rect.x - kRing, rect.y - kRing, rect.width + 2 * kRing,
                          rect.height + 2 * kRing};
        renderer.strokeRoundedRect(toPixels(ring, viewport), radius + kRing * scale,
                                   (kRing - 2.0f) * scale,
                                   faded(item.selectedColor, {1, 1, 1, 1}, item.alpha));
    }
}

void UiRenderer::drawText(const UiDrawItem& item, Renderer2D& renderer, const Viewport& viewport,
                          TextLabelCache& labels) {
    const Text& text = *item.text;
    if (text.text.empty()) return;
    const auto id = TextLabelCache::LabelId(reinterpret_cast<std::uintptr_t>(&text));
    labels_[id] = text.shared_from_this();
    const SDL_FRect rect = toPixels(item.rect.translated(item.offset), viewport);
    const TextLabelCache::Placed placed =
        labels.get(id, text.text, text.style(viewport.canvasScale()), rect);
    TextureDraw how;
    how.tint = Color{1.0f, 1.0f, 1.0f, item.alpha};
    renderer.drawTexture(placed.texture, placed.dest, how);
}

void UiRenderer::forgetRemovedLabels(TextLabelCache& labels) {
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (it->second.expired()) {
            labels.forget(it->first);
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
