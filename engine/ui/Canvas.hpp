#pragma once

#include "engine/core/Component.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

// The root of a screen UI: the reference resolution 1920x1080, letterboxed 16:9 in the window,
// with its centre at (960, 540) so that every element's world position is in canvas units.
// Canvases draw in sortingOrder, then in scene order; a canvas under another canvas is part of
// that one's tree.
class Canvas : public Component {
public:
    static constexpr float kWidth = 1920.0f;
    static constexpr float kHeight = 1080.0f;

    int sortingOrder = 0;

    // A root canvas puts its object at the canvas centre, unscaled and unrotated.
    void Awake() override;

    // A canvas on a root object spans the whole reference resolution.
    bool isRoot() const;
    static UiRect fullRect() { return {0.0f, 0.0f, kWidth, kHeight}; }

    static void reflect(ClassBuilder<Canvas>& c);
};

}  // namespace engine
