#pragma once

#include <set>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/input/PointerHandler.hpp"
#include "engine/reflect/Binding.hpp"
#include "engine/reflect/Registry.hpp"

namespace engine {

class UiImage;

// How a button draws now: a tint for its target graphic, a fade for everything under it and a
// shift while pressed.
struct ButtonLook {
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    float alpha = 1.0f;
    Vec2 offset;
    bool selected = false;
    Color selectedColor;
    bool focused = false;
    Color focusColor;
};

// A pressable control. A press calls onPress, a release onRelease; a press released over the
// same button also calls onClick (after onRelease). A release elsewhere still calls onRelease.
// While not interactable it takes presses (nothing behind it gets them) and does nothing.
// Pressed it darkens its target graphic and shifts 4 units down; not interactable it fades to
// 40 %; `selected` rings it in the primary colour, and the keyboard's focus rings it in the
// outline colour (outside the selected ring when it has both).
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    bool selected = false;
    // Multiply the target graphic's colour; the disabled alpha fades the whole button.
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{1.0f, 1.0f, 1.0f, 0.4f};
    Color selectedColor{1.0f, 0.541f, 0.239f, 1.0f};
    Color focusColor{0.169f, 0.227f, 0.184f, 1.0f};
    float pressedShift = 4.0f;
    // Empty: the UiImage on the button's own object.
    Ref<UiImage> targetGraphic;
    std::vector<Binding> onClick;
    std::vector<Binding> onPress;
    std::vector<Binding> onRelease;

    // Held by at least one pointer or key while active and interactable.
    bool isPressed() const;
    UiImage* graphic() const;
    ButtonLook look() const;
    // Calls the click bindings, as a click would.
    void click();
    // Set by the UI system's keyboard navigation.
    void setFocused(bool focused) { focused_ = focused; }
    bool focused() const { return focused_; }

    void pointerDown(const PointerPress& press) override;
    void pointerUp(const PointerPress& press) override;
    bool interactableNow() const override { return interactable; }

    static void reflect(ClassBuilder<Button>& c);

private:
    void call(const std::vector<Binding>& bindings);

    std::set<int> pointers_;
    bool focused_ = false;
};

}  // namespace engine
