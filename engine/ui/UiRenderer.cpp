/*
 * Keeps the UI painted in an off-screen layer and repaints only the pixel areas where something
 * changed. update() builds the draw list, turns each item into a Drawn record with describe(),
 * compares the records by index with those of the last update, repaints the areas that differ and
 * stores the new records. composite() then blends the layer over the frame, so it shows whatever
 * the last update() left there. The static overloads use the renderer of the world's UiSystem, and
 * do without a stored layer when the world has none.
 */
#include "engine/ui/UiRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/World.hpp"
#include "engine/render/RenderError.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/mergeOverlappingAreas.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiDrawList.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

namespace {

// The fade touches alpha alone, while the tint multiplies every channel: colour alpha 0.8 with
// tint alpha 0.5 and fade 0.5 gives 0.2.
Color faded(Color c, Color tint, float alpha) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha};
}

// Works in pixels with y down, unlike UiRect::intersection(). Rectangles that do not meet give a
// zero size, never a negative one, which describe() tests for.
SDL_FRect intersect(const SDL_FRect& a, const SDL_FRect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// The largest rectangle of the sprite's proportions centred in `rect`.
UiRect fitted(const UiRect& rect, Vec2 spriteSize) {
    // Without an area there is no proportion to keep, and a zero sprite size would divide by zero
    // below, so the rectangle is returned unchanged.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.empty()) return rect;
    // The tighter axis decides: a 100x50 sprite in a 300x300 rectangle gets min(3, 6) = 3,
    // becoming 300x150 with 75 units free above and below.
    const float scale = std::min(rect.width / spriteSize.x, rect.height / spriteSize.y);
    const Vec2 size = spriteSize * scale;
    const Vec2 corner = rect.center() - size * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

// How far the ring of a selected control reaches outside it, in canvas units.
constexpr float kSelectionRing = 8.0f;

// How far out the keyboard's focus ring lies: in the selected ring's place, or around it.
float focusRingOffset(bool selected) {
    // Gives 16 units when selected and 8 otherwise. describe() and drawImage() both use it, which
    // keeps the ring inside the item's bounds.
    return selected ? 2.0f * kSelectionRing : kSelectionRing;
}

}  // namespace

// Flips y by measuring from the canvas top to the rectangle's top edge: on a canvas 1080 high, y
// 100 with height 50 becomes 930.
SDL_FRect UiRenderer::toPixels(const UiRect& rect, const Viewport& viewport) {
    // The viewport's canvas units run downwards from the top.
    const SDL_FRect yDown{rect.x, Viewport::kCanvasHeight - (rect.y + rect.height), rect.width,
                          rect.height};
    return viewport.canvasRectToPixels(yDown);
}

// Decides whether an item may keep its pixels. Whatever drawImage() and drawText() read from an
// item has to be copied in describe() and compared here, or a change to it would leave old pixels
// in the layer. Ring colours count only while their ring shows. The sprite is compared by pointer,
// so another Sprite object counts as a change even with equal contents.
bool UiRenderer::Drawn::sameLook(const Drawn& o) const {
    return rect == o.rect && offset == o.offset && alpha == o.alpha && tint == o.tint &&
           selected == o.selected && (!selected || selectedColor == o.selectedColor) &&
           focused == o.focused && (!focused || focusColor == o.focusColor) && clip == o.clip &&
           hasImage == o.hasImage && sprite == o.sprite && color == o.color &&
           cornerRadius == o.cornerRadius && outlineColor == o.outlineColor &&
           outlineThickness == o.outlineThickness && shadowOffset == o.shadowOffset &&
           shadowColor == o.shadowColor && preserveAspect == o.preserveAspect &&
           hasText == o.hasText && text == o.text && style == o.style &&
           SDL_RectEquals(&bounds, &o.bounds);
}

// Takes a snapshot of what decides the item's pixels and works out the bounds they may touch. The
// area starts as the shifted rectangle, grows to cover shade, rings and label, then shrinks to the
// canvas and the scroll clip. Bounds must not be smaller than what drawItem() paints, since
// update() erases and repaints by them.
UiRenderer::Drawn UiRenderer::describe(const UiDrawItem& item, const Viewport& viewport,
                                       TextLabelCache& labels) {
    Drawn d;
    d.rect = item.rect;
    d.offset = item.offset;
    d.alpha = item.alpha;
    d.tint = item.tint;
    d.selected = item.selected;
    d.selectedColor = item.selectedColor;
    d.focused = item.focused;
    d.focusColor = item.focusColor;
    d.clip = item.clip;
    const float scale = viewport.canvasScale();
    SDL_FRect area = toPixels(item.rect.translated(item.offset), viewport);
    // Grows the area to the union of both rectangles. The right and bottom edges are worked out
    // first because they need the old x and y.
    const auto include = [&area](const SDL_FRect& r) {
        const float right = std::max(area.x + area.w, r.x + r.w);
        const float bottom = std::max(area.y + area.h, r.y + r.h);
        area.x = std::min(area.x, r.x);
        area.y = std::min(area.y, r.y);
        area.w = right - area.x;
        area.h = bottom - area.y;
    };
    if (const UiImage* image = item.image) {
        d.hasImage = true;
        d.sprite = image->sprite;
        d.color = image->color;
        d.cornerRadius = image->cornerRadius;
        d.outlineColor = image->outlineColor;
        d.outlineThickness = image->outlineThickness;
        d.shadowOffset = image->shadowOffset;
        d.shadowColor = image->shadowColor;
        d.preserveAspect = image->preserveAspect;
        // Included even when no shade will be drawn. With a zero offset it is the item's own
        // rectangle and changes nothing.
        include(toPixels(item.rect.translated(item.offset + image->shadowOffset), viewport));
        if (item.selected || item.focused) {
            // With both states on, the focus ring is the outer one, so its reach covers the
            // selected ring as well.
            const float ring =
                (item.focused ? focusRingOffset(item.selected) : kSelectionRing) * scale;
            include({area.x - ring, area.y - ring, area.w + 2 * ring, area.h + 2 * ring});
        }
    }
    if (const Text* text = item.text) {
        d.hasText = true;
        d.text = text->text;
        d.style = text->style(scale);
        if (!d.text.empty()) {
            // The component's address is the label's key, and drawText() derives the same one. The
            // weak reference lets forgetRemovedLabels() notice later that the component is gone.
            const auto id = TextLabelCache::LabelId(reinterpret_cast<std::uintptr_t>(text));
            labels_[id] = text->shared_from_this();
            include(
                labels
                    .get(id, d.text, d.style, toPixels(item.rect.translated(item.offset), viewport))
                    .dest);
        }
    }
    // Edges fade over a pixel beyond the shapes.
    const SDL_FRect canvasArea = viewport.contentRect();
    SDL_FRect shown = intersect(canvasArea, {area.x - 2, area.y - 2, area.w + 4, area.h + 4});
    if (item.clip) shown = intersect(shown, toPixels(*item.clip, viewport));
    // Rounds outwards so that partly covered pixels count: x 10.3 with width 5 ends at 15.3,
    // giving left 10 and width 6.
    const int left = int(std::floor(shown.x));
    const int top = int(std::floor(shown.y));
    d.bounds = SDL_Rect{left, top, int(std::ceil(shown.x + shown.w)) - left,
                        int(std::ceil(shown.y + shown.h)) - top};
    // An empty area at x 10.3 would still round out to one pixel in width. An item that shows
    // nothing gets an empty rectangle instead, which update() skips.
    if (shown.w <= 0.0f || shown.h <= 0.0f) d.bounds = SDL_Rect{0, 0, 0, 0};
    return d;
}

void UiRenderer::draw(World& world, Renderer2D& renderer, const Viewport& viewport,
                      TextLabelCache& labels, SpriteCache& sprites) {
    update(world, renderer, viewport, labels, sprites);
    composite(renderer, viewport);
}

void UiRenderer::update(World& world, Renderer2D& renderer, const Viewport& viewport,
                        TextLabelCache& labels, SpriteCache& sprites,
                        std::vector<SDL_Rect>* changed) {
    // Has to come before describe(): a new text may have the address of a destroyed one, and
    // describe() would then overwrite the expired reference that tells the old label can go.
    forgetRemovedLabels(labels);
    const std::vector<UiDrawItem> items = UiDrawList::build(world);
    const SDL_FRect canvasArea = viewport.contentRect();
    std::vector<Drawn> now;
    now.reserve(items.size());
    // now[i] describes items[i]; the repaint loop below relies on both lists having the same order
    // and length.
    for (const UiDrawItem& item : items) now.push_back(describe(item, viewport, labels));

    // Areas to draw again: where a changed item was and where it is.
    std::vector<SDL_Rect> dirty;
    const SDL_Point size = renderer.frameSize();
    const auto whole = [&] {
        const int left = int(std::floor(canvasArea.x));
        const int top = int(std::floor(canvasArea.y));
        return SDL_Rect{left, top, int(std::ceil(canvasArea.x + canvasArea.w)) - left,
                        int(std::ceil(canvasArea.y + canvasArea.h)) - top};
    };
    // A new frame size or canvas area makes the stored pixels useless, so the layer is made anew
    // and the full canvas marked. Any difference in the area counts, however small.
    if (layer_.width() != size.x || layer_.height() != size.y ||
        std::memcmp(&layerArea_, &canvasArea, sizeof canvasArea) != 0) {
        layer_ = Layer(size.x, size.y);
        layerArea_ = canvasArea;
        drawn_.clear();
        dirty.push_back(whole());
    } else {
        const auto add = [&dirty](const SDL_Rect& r) {
            if (!SDL_RectEmpty(&r)) dirty.push_back(r);
        };
        // Items are matched by their place in the draw list. Inserting one shifts those after it,
        // which are then compared with different items; that costs extra repainting but stays
        // correct, because old and new bounds are both marked.
        for (std::size_t i = 0; i < std::max(now.size(), drawn_.size()); ++i) {
            if (i >= drawn_.size()) {
                add(now[i].bounds);
            } else if (i >= now.size()) {
                add(drawn_[i].bounds);
            } else if (!now[i].sameLook(drawn_[i])) {
                add(drawn_[i].bounds);
                add(now[i].bounds);
            }
        }
    }
    // Comes before the areas are painted, counted and reported, so that all three use the same
    // list.
    mergeOverlappingAreas(dirty);

    redrawnPixels_ = 0;
    renderer.setTarget(&layer_.pixels());
    for (const SDL_Rect& area : dirty) {
        const SDL_FRect areaF{float(area.x), float(area.y), float(area.w), float(area.h)};
        // Set anew for each area, because the item loop below leaves its own narrower clip behind.
        renderer.setClip(areaF);
        // Graphics are blended, so without erasing, a see-through one would add to its old pixels
        // and a removed one would stay visible.
        renderer.erase(area);
        redrawnPixels_ += std::uint64_t(area.w) * std::uint64_t(area.h);
        // Unchanged items that touch the area are painted again too, in draw order, because
        // erasing took their pixels as well. The clip protects everything outside the area, where
        // those items keep their old pixels.
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!SDL_HasIntersection(&now[i].bounds, &area)) continue;
            const SDL_FRect clip =
                items[i].clip ? intersect(areaF, toPixels(*items[i].clip, viewport)) : areaF;
            renderer.setClip(intersect(clip, canvasArea));
            drawItem(items[i], renderer, viewport, labels, sprites);
        }
    }
    // Hands the renderer back aimed at the frame and without a clip, for whatever draws next.
    renderer.setTarget(nullptr);
    renderer.setClip(std::nullopt);
    for (const SDL_Rect& area : dirty) layer_.reindex(area.y, area.y + area.h);
    // These records are what the next update compares with. They are moved last because the loops
    // above still read them.
    drawn_ = std::move(now);
    // Appended, so areas the caller has already collected are kept.
    if (changed != nullptr) changed->insert(changed->end(), dirty.begin(), dirty.end());
}

// Leaves the layer as it is; the clip keeps the blend inside the canvas area, off the letterbox
// bars.
void UiRenderer::composite(Renderer2D& renderer, const Viewport& viewport) const {
    renderer.setClip(viewport.contentRect());
    renderer.drawLayer(layer_);
    renderer.setClip(std::nullopt);
}

// The text is painted after the image, so a label on the same object lies on top of it.
void UiRenderer::drawItem(const UiDrawItem& item, Renderer2D& renderer, const Viewport& viewport,
                          TextLabelCache& labels, SpriteCache& sprites) {
    if (item.image != nullptr) drawImage(item, renderer, viewport, sprites);
    if (item.text != nullptr) drawText(item, renderer, viewport, labels);
}

void UiRenderer::update(World& world, RenderSystem& render, std::vector<SDL_Rect>& changed) {
    if (UiSystem* ui = world.system<UiSystem>()) {
        ui->renderer().update(world, render.renderer(), render.viewport(), render.labels(),
                              render.sprites(), &changed);
        return;
    }
    // Drawn afresh every frame (see composite): all of the canvas may change.
    const SDL_FRect area = render.viewport().contentRect();
    // The extra pixel makes up for a fractional start: x 0.5 with width 10 ends at 10.5, and 0 +
    // 10 + 1 = 11 covers it.
    changed.push_back(SDL_Rect{int(std::floor(area.x)), int(std::floor(area.y)),
                               int(std::ceil(area.w)) + 1, int(std::ceil(area.h)) + 1});
}

void UiRenderer::composite(World& world, RenderSystem& render) {
    if (UiSystem* ui = world.system<UiSystem>()) {
        ui->renderer().composite(render.renderer(), render.viewport());
        return;
    }
    // With no UiSystem there is no layer to reuse, so a temporary renderer paints the canvases in
    // full and its layer is dropped on return.
    UiRenderer once;
    once.draw(world, render.renderer(), render.viewport(), render.labels(), render.sprites());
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

// Paints from back to front: shade, sprite or flat shape, outline, selected ring, focus ring. Only
// the sprite or shape takes the state tint; outline and rings take just the fade.
void UiRenderer::drawImage(const UiDrawItem& item, Renderer2D& renderer, const Viewport& viewport,
                           SpriteCache& sprites) {
    const UiImage& image = *item.image;
    const float scale = viewport.canvasScale();
    const UiRect rect = item.rect.translated(item.offset);
    const float radius = image.cornerRadius * scale;
    // A see-through shape would show its shade through itself, so only opaque ones cast one.
    const bool opaque = item.alpha * image.color.a * item.tint.a >= 1.0f;
    // Opacity is the product of fade, colour and tint, so a state tint with alpha 0.9 is enough to
    // drop the shade. A sprite casts none, whatever its offset.
    if (image.shadowOffset != Vec2{} && image.sprite == nullptr && opaque) {
        renderer.fillRoundedRect(toPixels(rect.translated(image.shadowOffset), viewport), radius,
                                 image.shadowColor);
    }
    if (image.sprite != nullptr) {
        const UiRect shown = image.preserveAspect ? fitted(rect, image.sprite->size) : rect;
        const SDL_FRect dest = toPixels(shown, viewport);
        // The texture is asked for at the size it will have on screen, in whole pixels. If that
        // fails the sprite is left out, but outline and rings are still drawn.
        try {
            const Texture& texture =
                sprites.texture(*image.sprite, int(std::lround(dest.w)), int(std::lround(dest.h)));
            TextureDraw how;
            how.tint = faded(image.color, item.tint, item.alpha);
            renderer.drawTexture(texture, dest, how);
        } catch (const RenderError& e) {
            // insert() reports true only for a name not yet in the set, so a sprite that fails on
            // every repaint is logged once per renderer.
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
    // The corner radius grows by the same distance as the ring lies outside, keeping the ring
    // parallel to the shape: radius 10 at distance 8 gives 18. The stroke is 8 - 2 = 6 units wide.
    const auto drawRing = [&](float out, Color color) {
        const UiRect ring{rect.x - out, rect.y - out, rect.width + 2 * out, rect.height + 2 * out};
        renderer.strokeRoundedRect(toPixels(ring, viewport), radius + out * scale,
                                   (kSelectionRing - 2.0f) * scale,
                                   faded(color, {1, 1, 1, 1}, item.alpha));
    };
    if (item.selected) drawRing(kSelectionRing, item.selectedColor);
    if (item.focused) drawRing(focusRingOffset(item.selected), item.focusColor);
}

// Asks the cache with the same key, text, style and rectangle as describe(), so the label lands
// within the bounds worked out there.
void UiRenderer::drawText(const UiDrawItem& item, Renderer2D& renderer, const Viewport& viewport,
                          TextLabelCache& labels) {
    const Text& text = *item.text;
    if (text.text.empty()) return;
    const auto id = TextLabelCache::LabelId(reinterpret_cast<std::uintptr_t>(&text));
    const SDL_FRect rect = toPixels(item.rect.translated(item.offset), viewport);
    const TextLabelCache::Placed placed =
        labels.get(id, text.text, text.style(viewport.canvasScale()), rect);
    TextureDraw how;
    // White leaves the label's colours as they are; a button's state tint does not reach its text,
    // only the fade does.
    how.tint = Color{1.0f, 1.0f, 1.0f, item.alpha};
    renderer.drawTexture(placed.texture, placed.dest, how);
}

// The references do not keep components alive, and expiry is the only sign used, so a text that is
// merely inactive keeps its label.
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
