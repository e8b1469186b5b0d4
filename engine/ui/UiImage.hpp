#pragma once

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

// A UI graphic filling its RectTransform: a sprite tinted by `color`, or without a sprite a flat
// rectangle of `color` with rounded corners, an optional outline and an optional soft shade
// offset beneath it (drawn only while the shape is opaque, so a faded button casts none).
// Sizes are canvas units.
class UiImage : public Component {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float cornerRadius = 0.0f;
    Color outlineColor{0.169f, 0.227f, 0.184f, 1.0f};
    float outlineThickness = 0.0f;
    // The shade is drawn at this offset (y up) when it is not zero.
    Vec2 shadowOffset;
    Color shadowColor{0.169f, 0.227f, 0.184f, 0.3f};
    bool raycastTarget = true;
    // A sprite keeps its drawing's proportions, centred in the rectangle.
    bool preserveAspect = false;

    static void reflect(ClassBuilder<UiImage>& c);
};

}  // namespace engine
