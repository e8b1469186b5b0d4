#pragma once

#include <functional>
#include <memory>
#include <optional>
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
struct Sprite;
class SpriteRenderer;
class Window;

// Draws the frame at the end of a world frame: the camera's background, the world's sprites by
// sorting order then scene order, then the overlays (user interface, ad card), letterboxed.
// The finished frame is handed to the window's renderer; presenting is left to the caller.
//
// A frame costs what it shows. Each frame the world's sprites are listed as they would be drawn
// and compared with the list last drawn, and each overlay tells which areas it changed: when
// nothing changed nothing is drawn (and nothing needs presenting); when only overlays changed,
// only their areas are drawn again, everything under them included, so the pixels are those of
// a whole frame.
class RenderSystem : public System {
public:
    enum class Schedule {
        // Draws what changed, as above (a window).
        WhenChanged,
        // Draws only frames asked for with requestFrame() (headless: screenshots).
        OnRequest,
        // Draws every frame whole, changed or not.
        EveryFrame,
    };

    // Brings an overlay up to date and adds the frame areas whose pixels it changed since it
    // was last drawn.
    using OverlayUpdate =
        std::function<void(World&, RenderSystem&, std::vector<SDL_Rect>& changed)>;
    // Draws on top of the world, in the canvas area, in the order added.
    using OverlayDraw = std::function<void(World&, RenderSystem&)>;

    explicit RenderSystem(Window& window);

    void endFrame(World& world) override;
    void addOverlay(OverlayUpdate update, OverlayDraw draw) {
        overlays_.push_back({std::move(update), std::move(draw)});
    }

    void setSchedule(Schedule schedule) { schedule_ = schedule; }
    Schedule schedule() const { return schedule_; }
    // On request: draw at the end of this frame.
    void requestFrame() { requested_ = true; }

    Renderer2D& renderer() { return renderer_; }
    TextRenderer& text() { return text_; }
    TextLabelCache& labels() { return labels_; }
    SpriteCache& sprites() { return sprites_; }
    const Viewport& viewport() const { return viewport_; }
    Window& window() { return window_; }
    // Frames in which anything was drawn.
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    // Whether the last frame drew anything, and where: the areas to present (empty: all of it).
    bool drewLastFrame() const { return drewLast_; }
    const std::vector<SDL_Rect>& changedAreas() const { return changed_; }

private:
    // One sprite as it is drawn: everything that decides its pixels.
    struct SpriteDraw {
        std::shared_ptr<const Sprite> sprite;
        SDL_FRect dest{};
        SDL_Point pixels{0, 0};
        TextureDraw how;

        bool operator==(const SpriteDraw& other) const;
    };
    struct Overlay {
        OverlayUpdate update;
        OverlayDraw draw;
    };
    struct Scene {
        bool hasCamera = false;
        Color background{};
        std::vector<SpriteDraw> sprites;
        bool operator==(const Scene& other) const = default;
    };

    void listWorld(World& world, Scene& scene);
    void addSprite(const SpriteRenderer& renderer, Vec2 cameraPosition, float cameraSize,
                   Scene& scene);
    // The whole frame, or only `area` of it.
    void compose(World& world, std::optional<SDL_Rect> area);

    Window& window_;
    Renderer2D renderer_;
    TextRenderer text_;
    TextLabelCache labels_;
    SpriteCache sprites_;
    Viewport viewport_;
    std::vector<Overlay> overlays_;
    Schedule schedule_ = Schedule::WhenChanged;
    bool requested_ = false;
    std::vector<const SpriteRenderer*> drawList_;
    Scene drawn_;
    Scene now_;
    bool everDrawn_ = false;
    std::vector<SDL_Rect> changed_;
    bool drewLast_ = false;
    std::uint64_t framesDrawn_ = 0;
    std::set<std::string> brokenSprites_;  // reported once each
    Log* log_ = nullptr;
};

}  // namespace engine
