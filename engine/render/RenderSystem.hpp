#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/System.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/SpriteCache.hpp"
#include "engine/render/TextLabelCache.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/render/Viewport.hpp"

namespace engine {

class Camera;
class Log;
class SpriteRenderer;
class Window;

// Draws the frame at the end of every world frame: the camera's background, the world's sprites
// by sorting order then scene order, then the overlays (user interface, ad card), letterboxed.
// The finished frame is handed to the window's renderer; presenting is left to the caller.
class RenderSystem : public System {
public:
    // Draws on top of the world, in the canvas area, in the order added.
    using Overlay = std::function<void(World&, RenderSystem&)>;

    explicit RenderSystem(Window& window);

    void endFrame(World& world) override;
    void addOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }

    Renderer2D& renderer() { return renderer_; }
    TextRenderer& text() { return text_; }
    TextLabelCache& labels() { return labels_; }
    SpriteCache& sprites() { return sprites_; }
    const Viewport& viewport() const { return viewport_; }
    Window& window() { return window_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }

private:
    void drawWorld(World& world, const Camera& camera);
    void drawSprite(const SpriteRenderer& renderer, Vec2 cameraPosition, float cameraSize);

    Window& window_;
    Renderer2D renderer_;
    TextRenderer text_;
    TextLabelCache labels_;
    SpriteCache sprites_;
    Viewport viewport_;
    std::vector<Overlay> overlays_;
    std::vector<const SpriteRenderer*> drawList_;
    std::uint64_t framesDrawn_ = 0;
    std::set<std::string> brokenSprites_;  // reported once each
    Log* log_ = nullptr;
};

}  // namespace engine
