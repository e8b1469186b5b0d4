#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Layer.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteCache.hpp"
#include "engine/render/TextLabelCache.hpp"
#include "engine/render/TextStyle.hpp"
#include "engine/render/Viewport.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

class Component;
class RenderSystem;
class World;

struct UiDrawItem;

// Draws every active canvas over whatever is on screen, in draw order, inside the letterboxed
// 16:9 area, with scroll views clipped to their viewports. Call it after the world's sprites.
//
// The canvases are kept drawn in a layer of their own. Each frame the graphics are compared with
// what the layer holds, and only the areas of those that changed (where they were and where they
// are now) are drawn again, with everything else that overlaps them; the layer is then blended
// over the world. A still menu costs one blend of the layer.
class UiRenderer {
public:
    void draw(World& world, Renderer2D& renderer, const Viewport& viewport, TextLabelCache& labels,
              SpriteCache& sprites);
    // The two halves of draw(): brings the layer up to date with the canvases, adding the frame
    // areas whose pixels change to `changed` when given; then blends the layer over the frame.
    void update(World& world, Renderer2D& renderer, const Viewport& viewport,
                TextLabelCache& labels, SpriteCache& sprites,
                std::vector<SDL_Rect>* changed = nullptr);
    void composite(Renderer2D& renderer, const Viewport& viewport) const;
    // As a RenderSystem overlay: with the world's UiSystem's renderer.
    static void update(World& world, RenderSystem& render, std::vector<SDL_Rect>& changed);
    static void composite(World& world, RenderSystem& render);
    static void draw(World& world, RenderSystem& render);

    // Canvas rectangle (y up) to the window's pixels.
    static SDL_FRect toPixels(const UiRect& rect, const Viewport& viewport);

    // How many pixels were drawn again into the layer by the last draw(), for tests.
    std::uint64_t redrawnPixels() const { return redrawnPixels_; }

private:
    // What decides an item's pixels, and the pixels it may touch.
    struct Drawn {
        UiRect rect;
        Vec2 offset;
        float alpha = 1.0f;
        Color tint;
        bool selected = false;
        Color selectedColor;
        bool focused = false;
        Color focusColor;
        std::optional<UiRect> clip;
        bool hasImage = false;
        std::shared_ptr<const Sprite> sprite;
        Color color;
        float cornerRadius = 0.0f;
        Color outlineColor;
        float outlineThickness = 0.0f;
        Vec2 shadowOffset;
        Color shadowColor;
        bool preserveAspect = false;
        bool hasText = false;
        std::string text;
        TextStyle style;
        SDL_Rect bounds{0, 0, 0, 0};

        bool sameLook(const Drawn& other) const;
    };
    Drawn describe(const UiDrawItem& item, const Viewport& viewport, TextLabelCache& labels);
    void drawItem(const UiDrawItem& item, Renderer2D& renderer, const Viewport& viewport,
                  TextLabelCache& labels, SpriteCache& sprites);
    void drawImage(const UiDrawItem& item, Renderer2D& renderer, const Viewport& viewport,
                   SpriteCache& sprites);
    void drawText(const UiDrawItem& item, Renderer2D& renderer, const Viewport& viewport,
                  TextLabelCache& labels);
    void forgetRemovedLabels(TextLabelCache& labels);

    // Labels this renderer put in the cache, so those of removed texts can be forgotten.
    std::unordered_map<TextLabelCache::LabelId, std::weak_ptr<const Component>> labels_;
    std::set<std::string> failedSprites_;
    Layer layer_;
    std::vector<Drawn> drawn_;
    SDL_FRect layerArea_{0, 0, 0, 0};
    std::uint64_t redrawnPixels_ = 0;
};

}  // namespace engine
