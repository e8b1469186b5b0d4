#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

class Object;
class World;

class UiImage;
class Text;

// One object's graphics as the canvas shows them, in canvas units.
struct UiDrawItem {
    Object* object = nullptr;
    // The active, enabled graphics on the object (either may be null).
    UiImage* image = nullptr;
    Text* text = nullptr;
    UiRect rect;
    // Shift of pressed buttons above it (drawn only; hits use `rect`).
    Vec2 offset;
    // Fade of disabled buttons above it.
    float alpha = 1.0f;
    // State colour when the image is a button's target graphic.
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    bool selected = false;
    Color selectedColor;
    bool focused = false;
    Color focusColor;
    // Intersection of the scroll views' viewports around it.
    std::optional<UiRect> clip;

    bool raycastTarget() const;
};

// Every active canvas's graphics in draw order: canvases by sortingOrder then scene order, each
// canvas depth-first with later siblings over earlier ones. Inactive objects and disabled
// components are left out. Drawing walks it forwards, hit testing backwards.
class UiDrawList {
public:
    static std::vector<UiDrawItem> build(const World& world);
    // The frontmost raycast target under a canvas point, or null.
    static Object* raycast(const std::vector<UiDrawItem>& items, Vec2 point);
};

}  // namespace engine
