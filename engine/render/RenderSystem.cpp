/*
 * Decides each frame whether anything needs drawing and composes it. The world's visible sprites
 * are listed into now_, the overlays are updated, and the list is compared with drawn_, the one
 * behind the pixels already in the frame. A difference, a resize or an exposed window redraws
 * everything; otherwise just the areas reported by overlays are composed again. compose() works
 * from drawn_, so the two lists are swapped before it is called.
 */
#include "engine/render/RenderSystem.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderError.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Window.hpp"
#include "engine/render/mergeOverlappingAreas.hpp"

namespace engine {

namespace {

// With a window surface the renderer composes straight into the window's pixels; otherwise it
// composes into its own memory and uploads that through the SDL renderer.
Renderer2D makeRenderer(Window& window) {
    if (window.presentPath() == PresentPath::WindowSurface) return Renderer2D(window.sdl());
    return Renderer2D(window.renderer());
}

// Compared field by field because SDL's point type has no equality operator. An option added to
// TextureDraw has to be added here too, or a change in it alone would not cause a redraw.
bool sameDraw(const TextureDraw& a, const TextureDraw& b) {
    const bool samePivot = a.pivot.has_value() == b.pivot.has_value() &&
                           (!a.pivot || (a.pivot->x == b.pivot->x && a.pivot->y == b.pivot->y));
    return a.angleDegrees == b.angleDegrees && samePivot && a.flipX == b.flipX &&
           a.flipY == b.flipY && a.tint == b.tint;
}

}  // namespace

// The sprite is compared by pointer, not by content.
bool RenderSystem::SpriteDraw::operator==(const SpriteDraw& o) const {
    return sprite == o.sprite && dest.x == o.dest.x && dest.y == o.dest.y && dest.w == o.dest.w &&
           dest.h == o.dest.h && pixels.x == o.pixels.x && pixels.y == o.pixels.y &&
           sameDraw(how, o.how);
}

RenderSystem::RenderSystem(Window& window)
    : window_(window),
      renderer_(makeRenderer(window)),
      labels_(text_),
      viewport_(window.viewport()) {}

void RenderSystem::endFrame(World& world) {
    log_ = &world.log();
    drewLast_ = false;
    changed_.clear();
    // The request is used up here, so one request draws one frame. Returning after the resets
    // above makes drewLastFrame() false for a skipped frame.
    if (schedule_ == Schedule::OnRequest && !std::exchange(requested_, false)) return;

    viewport_ = window_.viewport();
    bool whole = renderer_.beginFrame();
    // Textures and labels were made for the old pixel scale, so both caches are dropped together.
    if (sprites_.resetIfResized(viewport_)) {
        labels_.clear();
        whole = true;
    }
    // takeExposed() stands first so that short-circuiting cannot skip the call.
    if (window_.takeExposed() || !everDrawn_ || schedule_ != Schedule::WhenChanged) whole = true;

    listWorld(world, now_);
    std::vector<SDL_Rect> overlayAreas;
    // Updates run even when the whole frame will be redrawn, so that every overlay is current
    // before compose() draws it.
    for (const Overlay& overlay : overlays_) overlay.update(world, *this, overlayAreas);
    const bool worldChanged = !(now_ == drawn_);
    // Swapping rather than copying keeps the old list's storage for the next frame.
    std::swap(drawn_, now_);

    if (whole || worldChanged) {
        // changed_ stays empty here, which flush() and changedAreas() take to mean the whole
        // frame.
        compose(world, std::nullopt);
    } else {
        const SDL_Point size = renderer_.frameSize();
        const SDL_Rect frame{0, 0, size.x, size.y};
        for (SDL_Rect& area : overlayAreas) {
            // Areas are cut to the frame because flush() turns their corners into memory offsets:
            // {-5, 0, 20, 10} becomes {0, 0, 15, 10}. Those wholly outside become empty and are
            // removed below.
            const SDL_Rect wanted = area;
            if (!SDL_IntersectRect(&wanted, &frame, &area)) area = SDL_Rect{0, 0, 0, 0};
        }
        std::erase_if(overlayAreas, [](const SDL_Rect& r) { return SDL_RectEmpty(&r); });
        // Nothing moved: nothing to draw, nothing to present.
        if (overlayAreas.empty()) return;
        mergeOverlappingAreas(overlayAreas);
        for (const SDL_Rect& area : overlayAreas) compose(world, area);
        changed_ = std::move(overlayAreas);
    }
    if (!window_.headless()) renderer_.flush(changed_);
    everDrawn_ = true;
    drewLast_ = true;
    ++framesDrawn_;
}

void RenderSystem::compose(World& world, std::optional<SDL_Rect> area) {
    // The camera's background (over black) is the first thing drawn, so it is the clear colour.
    const Color b = drawn_.background;
    const Color background{b.r * b.a, b.g * b.a, b.b * b.a, 1.0f};
    if (area) {
        // A partial redraw fills with fillRect() because clear() ignores the clip and would wipe
        // the rest of the frame.
        renderer_.setFrameArea(area);
        renderer_.setClip(std::nullopt);
        renderer_.fillRect(
            SDL_FRect{float(area->x), float(area->y), float(area->w), float(area->h)}, background);
    } else {
        renderer_.clear(background);
    }
    renderer_.setClip(viewport_.contentRect());
    for (const SpriteDraw& d : drawn_.sprites) {
        try {
            renderer_.drawTexture(sprites_.texture(*d.sprite, d.pixels.x, d.pixels.y), d.dest,
                                  d.how);
        } catch (const RenderError& e) {
            // insert() reports true only for a new name, so a broken sprite is logged once, while
            // the others are still drawn.
            if (brokenSprites_.insert(d.sprite->name).second && log_ != nullptr) {
                log_->error(e.what());
            }
        }
    }
    for (const Overlay& overlay : overlays_) overlay.draw(world, *this);
    // The clip is lifted because the bars are drawn outside the content area.
    renderer_.setClip(std::nullopt);
    renderer_.drawLetterbox(viewport_);
    renderer_.setFrameArea(std::nullopt);
}

void RenderSystem::listWorld(World& world, Scene& scene) {
    scene.sprites.clear();
    const Camera* camera = world.findComponent<Camera>();
    scene.hasCamera = camera != nullptr;
    scene.background = camera ? camera->backgroundColor : Color{0.0f, 0.0f, 0.0f, 0.0f};
    if (camera == nullptr) return;
    const Vec2 cameraPosition = camera->transform().position();

    drawList_.clear();
    world.forEachObject([&](Object& o) {
        for (const auto& c : o.components()) {
            if (auto* r = dynamic_cast<const SpriteRenderer*>(c.get())) {
                if (r->sprite && r->color.a > 0.0f && r->isActiveAndEnabled())
                    drawList_.push_back(r);
            }
        }
    });
    // A stable sort keeps scene order among sprites with equal sortingOrder.
    std::stable_sort(drawList_.begin(), drawList_.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) {
                         return a->sortingOrder < b->sortingOrder;
                     });
    for (const SpriteRenderer* r : drawList_) addSprite(*r, cameraPosition, camera->size, scene);
}

void RenderSystem::addSprite(const SpriteRenderer& r, Vec2 cameraPosition, float cameraSize,
                             Scene& scene) {
    const Transform& t = r.transform();
    const Vec2 scale = t.lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    const Sprite& sprite = *r.sprite;
    // The size takes the scale without its sign; a negative scale is turned into a flip below.
    const Vec2 size{sprite.size.x * std::fabs(scale.x), sprite.size.y * std::fabs(scale.y)};
    const SDL_FRect dest =
        viewport_.worldBoxToPixels(t.position(), size, sprite.pivot, cameraPosition, cameraSize);
    // Off screen: skip the rasterising as well as the drawing.
    const SDL_FRect& view = viewport_.contentRect();
    if (dest.x > view.x + view.w || dest.y > view.y + view.h || dest.x + dest.w < view.x ||
        dest.y + dest.h < view.y) {
        return;
    }
    SpriteDraw d;
    d.sprite = r.sprite;
    d.dest = dest;
    d.pixels = SpriteCache::pixelSize(sprite, scale, viewport_.pixelsPerWorldUnit(cameraSize));
    // The renderer's angles run clockwise on screen, so the sign is reversed.
    d.how.angleDegrees = -t.rotation();
    d.how.pivot = Viewport::pivotInRect(dest, sprite.pivot);
    // Two mirrorings cancel: flipX with a scale.x of -1 draws the sprite unflipped.
    d.how.flipX = r.flipX != (scale.x < 0.0f);
    d.how.flipY = r.flipY != (scale.y < 0.0f);
    d.how.tint = r.color;
    scene.sprites.push_back(std::move(d));
}

}  // namespace engine
