#pragma once

namespace engine {

class Registry;

// Canvas, RectTransform, UiImage, Text, Button, Slider, Scrollbar and ScrollRect.
void registerUiComponents(Registry& registry);

}  // namespace engine
