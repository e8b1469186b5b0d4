/*
 * Registers the fields of the UI graphic with the reflection builder, each under the same name as
 * its member, so that code working through the registry can reach them by string.
 */
#include "engine/ui/UiImage.hpp"

#include "engine/render/Sprite.hpp"

namespace engine {

void UiImage::reflect(ClassBuilder<UiImage>& c) {
    c.field("sprite", &UiImage::sprite)
        .field("color", &UiImage::color)
        .field("cornerRadius", &UiImage::cornerRadius)
        .field("outlineColor", &UiImage::outlineColor)
        .field("outlineThickness", &UiImage::outlineThickness)
        .field("shadowOffset", &UiImage::shadowOffset)
        .field("shadowColor", &UiImage::shadowColor)
        .field("raycastTarget", &UiImage::raycastTarget)
        .field("preserveAspect", &UiImage::preserveAspect);
}

}  // namespace engine
