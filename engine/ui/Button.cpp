/*
 * Turns pointer events into binding calls and the button's state into a ButtonLook. pointerDown
 * and pointerUp maintain pointers_, the ids now holding the button, which isPressed and so look()
 * read. Since bindings can change the button, pointerUp tests its state again between onRelease
 * and onClick.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/UiImage.hpp"

namespace engine {

void Button::reflect(ClassBuilder<Button>& c) {
    c.field("interactable", &Button::interactable)
        .field("selected", &Button::selected)
        .field("normalColor", &Button::normalColor)
        .field("pressedColor", &Button::pressedColor)
        .field("disabledColor", &Button::disabledColor)
        .field("selectedColor", &Button::selectedColor)
        .field("focusColor", &Button::focusColor)
        .field("pressedShift", &Button::pressedShift)
        .field("targetGraphic", &Button::targetGraphic)
        .field("onClick", &Button::onClick)
        .field("onPress", &Button::onPress)
        .field("onRelease", &Button::onRelease)
        .operation("click", &Button::click);
}

bool Button::isPressed() const {
    return interactable && !pointers_.empty() && isActiveAndEnabled();
}

UiImage* Button::graphic() const {
    if (UiImage* target = targetGraphic.get()) return target;
    return getComponent<UiImage>();
}

ButtonLook Button::look() const {
    ButtonLook out;
    out.selected = selected;
    out.selectedColor = selectedColor;
    out.focused = focused_;
    out.focusColor = focusColor;
    if (!interactable) {
        // The disabled alpha goes to the overall fade and not into the tint, or the graphic would
        // be faded twice: 0.4 would become 0.16.
        out.tint = Color{disabledColor.r, disabledColor.g, disabledColor.b, 1.0f};
        out.alpha = disabledColor.a;
    } else if (isPressed()) {
        out.tint = pressedColor;
        out.offset = {0.0f, -pressedShift};
    } else {
        out.tint = normalColor;
    }
    return out;
}

void Button::call(const std::vector<Binding>& bindings) {
    // A binding may remove this button (loading a scene, hiding a menu): copy first.
    const std::vector<Binding> calls = bindings;
    // Fetched before the loop so that the loop reads no member once bindings have started to run.
    World& w = world();
    for (const Binding& binding : calls) invokeBinding(w, binding);
}

void Button::click() {
    if (interactable && isActiveAndEnabled()) call(onClick);
}

void Button::pointerDown(const PointerPress& press) {
    if (!interactable || !isActiveAndEnabled()) return;
    // Each pointer's press calls onPress, also when another already holds the button; isPressed
    // stays true until the last id is erased.
    pointers_.insert(press.pointerId);
    call(onPress);
}

void Button::pointerUp(const PointerPress& press) {
    // The erase comes first so that an inactive button also forgets the pointer. An id not in the
    // set means the press was refused or began elsewhere, so nothing is called.
    if (pointers_.erase(press.pointerId) == 0 || !isActiveAndEnabled()) return;
    call(onRelease);
    if (press.releasedOver && interactable && isActiveAndEnabled()) call(onClick);
}

}  // namespace engine
