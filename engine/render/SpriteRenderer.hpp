#pragma once

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

// Draws a sprite at its object's transform, tinted by `color` (its material colour). Sprites
// are drawn by sorting order, then scene order.
class SpriteRenderer : public Component {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;

    static void reflect(ClassBuilder<SpriteRenderer>& c) {
        c.field("sprite", &SpriteRenderer::sprite)
            .field("color", &SpriteRenderer::color)
            .field("sortingOrder", &SpriteRenderer::sortingOrder)
            .field("flipX", &SpriteRenderer::flipX)
            .field("flipY", &SpriteRenderer::flipY);
    }
};

}  // namespace engine
