#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/render/Renderer2D.hpp"
#include "engine/render/SpriteCache.hpp"
#include "engine/render/TextLabelCache.hpp"
#include "engine/render/Viewport.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

class Component;
class RenderSystem;
class World;

struct UiDrawItem;

// Draws every active canvas over whatever is on screen, in draw order, inside the letterboxed
// 16:9 area, with scroll views clipped to their viewports. Call it after the world's sprites.
class UiRenderer {
public:
    void draw(World& world, Renderer2D& renderer, const Viewport& viewport, TextLabelCache& labels,
              SpriteCache& sprites);
    // As a RenderSystem overlay: draws with the world's UiSystem's renderer.
    static void draw(World& world, RenderSystem& render);

    // Canvas rectangle (y up) to the window's pixels.
    static SDL_FRect toPixels(const UiRect& rect, const Viewport& viewport);

private:
    void drawImage(const UiDrawItem& item, Renderer2D& renderer, const Viewport& viewport,
                   SpriteCache& sprites);
    void drawText(const UiDrawItem& item, Renderer2D& renderer, const Viewport& viewport,
                  TextLabelCache& labels);
    void forgetRemovedLabels(TextLabelCache& labels);

    // Labels this renderer put in the cache, so those of removed texts can be forgotten.
    std::unordered_map<TextLabelCache::LabelId, std::weak_ptr<const Component>> labels_;
    std::set<std::string> failedSprites_;
};

}  // namespace engine
