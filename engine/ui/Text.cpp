/*
 * Registers a label's fields and turns them into a TextStyle for one canvas scale.
 */
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Text::reflect(ClassBuilder<Text>& c) {
    c.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("bold", &Text::bold)
        .field("color", &Text::color)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("raycastTarget", &Text::raycastTarget);
}

TextStyle Text::style(float canvasScale) const {
    TextStyle out;
    // Rounded to whole pixels but at least 1: size 36 at scale 0.5 gives 18, and a tiny scale does
    // not give 0.
    out.pixelSize = std::max(1, int(std::lround(float(fontSize) * canvasScale)));
    out.bold = bold;
    out.color = color;
    out.horizontal = alignment.horizontal;
    out.vertical = alignment.vertical;
    out.wrap = wrap;
    return out;
}

}  // namespace engine
