/*
 * Adds the UI component types to a reflection registry, each under a string equal to its class
 * name. The registry belongs to the caller and has to exist already; the function only fills it.
 */
#include "engine/ui/UiRegistration.hpp"

#include "engine/reflect/Registry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiImage.hpp"

namespace engine {

void registerUiComponents(Registry& registry) {
    registry.add<Canvas>("Canvas");
    registry.add<RectTransform>("RectTransform");
    registry.add<UiImage>("UiImage");
    registry.add<Text>("Text");
    registry.add<Button>("Button");
    registry.add<Slider>("Slider");
    registry.add<Scrollbar>("Scrollbar");
    registry.add<ScrollRect>("ScrollRect");
}

}  // namespace engine
