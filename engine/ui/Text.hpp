#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/reflect/Registry.hpp"
#include "engine/render/TextStyle.hpp"
#include "engine/ui/TextAlignment.hpp"

namespace engine {

// A text label inside its RectTransform. The game reads and writes `text` and `color`
// directly; the label is rendered again only when the text, colour, size or weight differ
// from what was drawn last.
class Text : public Component {
public:
    std::string text;
    // Pixels at the reference resolution.
    int fontSize = 36;
    bool bold = false;
    Color color{0.169f, 0.227f, 0.184f, 1.0f};
    TextAlignment alignment;
    // Breaks lines at the rectangle's width; otherwise only at "\n".
    bool wrap = true;
    bool raycastTarget = false;

    // The style for drawing at `canvasScale` pixels per canvas unit.
    TextStyle style(float canvasScale) const;

    static void reflect(ClassBuilder<Text>& c);
};

}  // namespace engine
