#include "engine/render/RenderSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderError.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Window.hpp"

namespace engine {

RenderSystem::RenderSystem(Window& window)
    : window_(window), renderer_(window.renderer()), labels_(text_), viewport_(window.viewport()) {}

void RenderSystem::endFrame(World& world) {
    log_ = &world.log();
    viewport_ = window_.viewport();
    if (sprites_.resetIfResized(viewport_)) labels_.clear();
    // The camera's background (over black) is the first thing drawn, so it is the clear colour.
    const Camera* camera = world.findComponent<Camera>();
    const Color background = camera ? camera->backgroundColor : Color{0.0f, 0.0f, 0.0f, 0.0f};
    renderer_.clear(Color{background.r * background.a, background.g * background.a,
                          background.b * background.a, 1.0f});
    renderer_.setClip(viewport_.contentRect());
    if (camera != nullptr) drawWorld(world, *camera);
    for (const auto& overlay : overlays_) overlay(world, *this);
    renderer_.setClip(std::nullopt);
    renderer_.drawLetterbox(viewport_);
    // An offscreen window shows its frame to nobody: screenshots read the frame itself.
    if (!window_.headless()) renderer_.flush();
    ++framesDrawn_;
}

void RenderSystem::drawWorld(World& world, const Camera& camera) {
    const Vec2 cameraPosition = camera.transform().position();

    drawList_.clear();
    world.forEachObject([&](Object& o) {
        for (const auto& c : o.components()) {
            if (auto* r = dynamic_cast<const SpriteRenderer*>(c.get())) {
                if (r->sprite && r->color.a > 0.0f && r->isActiveAndEnabled())
                    drawList_.push_back(r);
            }
        }
    });
    std::stable_sort(drawList_.begin(), drawList_.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) {
                         return a->sortingOrder < b->sortingOrder;
                     });
    for (const SpriteRenderer* r : drawList_) drawSprite(*r, cameraPosition, camera.size);
}

void RenderSystem::drawSprite(const SpriteRenderer& r, Vec2 cameraPosition, float cameraSize) {
    const Transform& t = r.transform();
    const Vec2 scale = t.lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    const Sprite& sprite = *r.sprite;
    const Vec2 size{sprite.size.x * std::fabs(scale.x), sprite.size.y * std::fabs(scale.y)};
    const SDL_FRect dest =
        viewport_.worldBoxToPixels(t.position(), size, sprite.pivot, cameraPosition, cameraSize);
    // Off screen: skip the rasterising as well as the drawing.
    const SDL_FRect& view = viewport_.contentRect();
    if (dest.x > view.x + view.w || dest.y > view.y + view.h || dest.x + dest.w < view.x ||
        dest.y + dest.h < view.y) {
        return;
    }
    const float ppu = viewport_.pixelsPerWorldUnit(cameraSize);
    const SDL_Point pixels = SpriteCache::pixelSize(sprite, scale, ppu);
    TextureDraw how;
    how.angleDegrees = -t.rotation();
    how.pivot = Viewport::pivotInRect(dest, sprite.pivot);
    how.flipX = r.flipX != (scale.x < 0.0f);
    how.flipY = r.flipY != (scale.y < 0.0f);
    how.tint = r.color;
    try {
        renderer_.drawTexture(sprites_.texture(sprite, pixels.x, pixels.y), dest, how);
    } catch (const RenderError& e) {
        if (brokenSprites_.insert(sprite.name).second && log_ != nullptr) log_->error(e.what());
    }
}

}  // namespace engine
